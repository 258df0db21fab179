// Resources: lookups by path in a temporary asset folder, caching, registered assets, and
// sizes and lengths read from file headers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <sndfile.h>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a test loads it. Binary mode keeps header bytes from being changed as line
// ends.
void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Highest byte first, as PNG stores its numbers: 64 becomes 00 00 00 40.
std::string BE32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// Lowest byte first, as RIFF files store theirs.
std::string LE32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string LE16(std::uint16_t v) { return {char(v), char(v >> 8)}; }

// The start of a PNG: signature and header chunk are all a size reader needs.
std::string Png(std::uint32_t w, std::uint32_t h) {
  // Strings with zero bytes need their length given, or they would stop at the first zero. The 13
  // is the size of the header data: two 4-byte sides and 5 more bytes. The checksum is written as
  // 0, so a reader that verified it would reject this file.
  return std::string("\x89PNG\r\n\x1a\n", 8) + BE32(13) + "IHDR" + BE32(w) + BE32(h) + std::string("\x08\x06\0\0\0", 5) + BE32(0);
}

std::string Wav(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes) {
  const std::uint16_t bits = 16;
  // Format 1 is plain PCM. The byte rate is what turns the data size into seconds: 22050 Hz in
  // 16-bit stereo is 88200 bytes per second.
  std::string fmt = LE16(1) + LE16(channels) + LE32(rate) + LE32(rate * channels * bits / 8) + LE16(channels * bits / 8) + LE16(bits);
  // A chunk the reader must step over.
  std::string list = "LIST" + LE32(3) + std::string("abc\0", 4);
  // The LIST chunk says 3 bytes but takes up 4, since RIFF pads chunks to an even size; a reader
  // that skips just 3 would miss "fmt " or "data" after it. The outer RIFF size is left at 0, so
  // the length has to come from the data chunk.
  return "RIFF" + LE32(0) + "WAVE" + "fmt " + LE32(16) + fmt + list + "data" + LE32(dataBytes) + std::string(dataBytes, '\0');
}

// A real Ogg file of silence, Vorbis or Opus.
void WriteOgg(const fs::path& path, int rate, int frames, int codec = SF_FORMAT_VORBIS) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | codec;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  const std::vector<float> silence(static_cast<std::size_t>(frames), 0.f);
  sf_writef_float(file, silence.data(), frames);
  sf_close(file);
}

}  // namespace

// Gives each test its own asset folder and points Resources at it. Process id and test name are
// both in the folder's name, so tests running side by side don't touch each other's files.
class UIResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dominoes-res-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run that ended before TearDown may have left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Resources::SetRoot(dir_.string());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(UIResourcesTest, SpritesByPathPngBeforeSvgCachedWithSizesFromTheHeaders) {
  // The PNG is 64 by 32 and the SVG of the same name 10 by 10, so the size shows which one was
  // read.
  Write(dir_ / "Avatars/3.png", Png(64, 32));
  Write(dir_ / "Avatars/3.svg", "<svg width=\"10\" height=\"10\"/>");
  // A plain search for "width" would find stroke-width first and read 4. The px suffix and the
  // single quotes must be handled as well.
  Write(dir_ / "Avatars/10.svg",
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"4\"\n"
        "     width=\"120px\" height='80'><rect/></svg>");
  // There is no height, so it comes from the view box: 60 * 150 / 300 = 30.
  Write(dir_ / "Avatars/2.svg", "<svg viewBox=\"0 0 300 150\" width=\"60\"></svg>");

  SpriteRef three = Resources::LoadSprite("Avatars/3");
  ASSERT_TRUE(three);
  EXPECT_EQ(three->texture->source, Texture::Source::File);
  EXPECT_EQ(fs::path(three->texture->path).extension(), ".png");
  EXPECT_EQ(three->size(), (Vector2{64, 32}));
  EXPECT_EQ(three->name, "3");
  // Compares pointers, so the second call must return the same sprite and not an equal copy.
  EXPECT_EQ(Resources::LoadSprite("Avatars/3"), three) << "cached";

  SpriteRef ten = Resources::LoadSprite("Avatars/10");
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->size(), (Vector2{120, 80}));
  SpriteRef two = Resources::LoadSprite("Avatars/2");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->size(), (Vector2{60, 30})) << "one side and the view box's aspect";

  std::vector<std::string> names;
  for (const auto& s : Resources::LoadAllSprites("Avatars")) names.push_back(s->name);
  // Sorted as numbers; as text, "10" would come first. Avatar 3 is listed once although it has two
  // files.
  EXPECT_EQ(names, (std::vector<std::string>{"2", "3", "10"}));
}

TEST_F(UIResourcesTest, MissingOrUnreadableAssetsGiveNoneWithOneWarningEach) {
  Write(dir_ / "Broken.png", "not a picture");
  Write(dir_ / "Sounds/Bad.wav", "RIFF....WAVEjunk");
  EXPECT_EQ(Resources::LoadSprite("Nope/1"), nullptr);
  // Asked for a second time on purpose: the miss has to be remembered, so that code polling for an
  // absent asset doesn't flood the log.
  EXPECT_EQ(Resources::LoadSprite("Nope/1"), nullptr);
  EXPECT_EQ(CountLogged("Nope/1"), 1);
  EXPECT_EQ(Resources::LoadSprite("Broken"), nullptr);
  EXPECT_TRUE(Logged("Broken.png"));
  EXPECT_EQ(Resources::LoadText("avatarsData"), nullptr);
  EXPECT_EQ(Resources::LoadAudioClip("Sounds/None"), nullptr);
  EXPECT_EQ(Resources::LoadFont("Comic"), nullptr);
  EXPECT_TRUE(Resources::LoadAllSprites("Empty").empty());
  // A sound whose header can't be read still plays; its length is unknown.
  AudioClipRef bad = Resources::LoadAudioClip("Sounds/Bad");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->length, 0);
}

TEST_F(UIResourcesTest, TextsSoundsAndFontsByPath) {
  Write(dir_ / "avatarsData.json", "{\"avatarsArray\":[]}");
  Write(dir_ / "Strings/en.txt", "hello");
  Write(dir_ / "Sounds/Click.wav", Wav(22050, 2, 22050 * 2 * 2 / 2));  // half a second
  fs::create_directories(dir_ / "Music");
  WriteOgg(dir_ / "Music/Song.ogg", 44100, 44100 * 3);
  WriteOgg(dir_ / "Music/Voice.ogg", 48000, 48000 * 2, SF_FORMAT_OPUS);

  auto data = Resources::LoadText("avatarsData");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->text, "{\"avatarsArray\":[]}");
  EXPECT_EQ(Resources::LoadText("avatarsData"), data);
  ASSERT_TRUE(Resources::LoadText("Strings/en"));
  EXPECT_EQ(Resources::LoadText("Strings/en.txt")->text, "hello");

  AudioClipRef click = Resources::LoadAudioClip("Sounds/Click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name, "Click");
  EXPECT_NEAR(click->length, 0.5f, 1e-4);
  AudioClipRef song = Resources::LoadAudioClip("Music/Song");
  ASSERT_TRUE(song);
  EXPECT_NEAR(song->length, 3.0f, 1e-4);
  AudioClipRef voice = Resources::LoadAudioClip("Music/Voice");
  ASSERT_TRUE(voice);
  EXPECT_NEAR(voice->length, 2.0f, 1e-3);

  FontRef bold = Resources::LoadFont("ArabicBold");
  ASSERT_TRUE(bold);
  EXPECT_TRUE(bold->bold);
  EXPECT_EQ(Resources::LoadFont("ArabicBold"), bold);
  EXPECT_FALSE(Resources::LoadFont("Sans")->bold);
}

TEST_F(UIResourcesTest, RegisteredAssetsAndTemplates) {
  int made = 0;
  // The factory runs at the first load and not at registration, and its result is cached: two
  // loads below, but made stays at 1.
  Resources::RegisterSprite("Avatars/7", [&] {
    ++made;
    return Sprite::Create(Texture::FromSvg("<svg/>", 128, 128));
  });
  Write(dir_ / "Avatars/1.png", Png(8, 8));
  SpriteRef seven = Resources::LoadSprite("Avatars/7");
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->name, "7");
  EXPECT_EQ(Resources::LoadSprite("Avatars/7"), seven);
  EXPECT_EQ(made, 1);
  // One registered sprite and one file, so listing a folder has to merge both sources.
  EXPECT_EQ(Resources::LoadAllSprites("Avatars").size(), 2u);

  Resources::RegisterText("avatarsData", "{}");
  EXPECT_EQ(Resources::LoadText("avatarsData")->text, "{}");
  // Sets samples but no length, so the length is worked out on loading: 22050 samples for 0.5 s
  // means 44100 per second.
  Resources::RegisterAudioClip("Beep", [] {
    auto c = std::make_shared<AudioClip>();
    c->samples.assign(22050, 0);
    return c;
  });
  EXPECT_NEAR(Resources::LoadAudioClip("Beep")->length, 0.5f, 1e-4);

  EXPECT_EQ(Resources::LoadTemplate("Row"), nullptr);
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // return a copy instead of the scene's own object.
  Resources::RegisterTemplate("Row", Template([](Scene& s, RectTransform* parent) -> GameObject& {
                                return s.CreateObject("Row", parent);
                              }));
  ASSERT_NE(Resources::LoadTemplate("Row"), nullptr);

  // Drops registrations as well as cached assets. No file exists for Avatars/7, so nothing is left
  // to load it from.
  Resources::UnloadAll();
  EXPECT_EQ(Resources::LoadTemplate("Row"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("Avatars/7"), nullptr);
}

// Uses plain TEST, as building textures and sprites here needs no scene or asset folder.
TEST(UITextures, FactoriesFillTheirSourceAndNewTexturesNeverShareAVersion) {
  auto px = Texture::FromPixels(2, 2, {1, 2, 3});  // one short: padded, with a warning
  EXPECT_EQ(px->pixels.size(), 4u);
  auto rt = Texture::RenderTarget(3, 2);
  EXPECT_EQ(rt->source, Texture::Source::RenderTarget);
  EXPECT_EQ(rt->pixels.size(), 6u);
  // Versions differ between textures as well as between changes to one, so a version number alone
  // can tell two textures apart.
  EXPECT_NE(px->version, rt->version);
  auto sprite = Sprite::Create(rt, "shot");
  // With no rect given, the sprite covers the whole texture.
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 3, 2}));
  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}
