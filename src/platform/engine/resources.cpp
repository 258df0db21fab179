// Assets by path under one root folder, cached; pictures, texts, sounds, fonts, templates,
// and assets registered from code. Missing or unreadable assets give none and one warning.

#include "platform/engine/resources.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/debug.h"
#include "platform/engine/sound_length.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// All the state behind the static Resources functions. Loaded assets sit apart from the makers,
// texts and templates registered in code, so SetRoot can drop the first and keep the second.
struct Store {
  std::string root;
  bool rootSet = false;
  std::map<std::string, SpriteRef> sprites;
  std::map<std::string, std::function<SpriteRef()>> spriteMakers;
  std::map<std::string, std::shared_ptr<TextAsset>> texts;
  std::map<std::string, std::string> registeredTexts;
  std::map<std::string, AudioClipRef> clips;
  std::map<std::string, std::function<AudioClipRef()>> clipMakers;
  std::map<std::string, FontRef> fonts;
  std::map<std::string, Template> templates;
  // Keys carry the kind in front, such as "sprite:" or "clip:", so one path can warn once for each
  // kind.
  std::set<std::string> warned;
  Resources::ImageSizer sizer;
};

Store& S() {
  static Store store;
  // The environment is consulted on the first call only; an empty variable counts as unset. The
  // flag keeps later calls from overwriting a folder given to SetRoot.
  if (!store.rootSet) {
    const char* env = std::getenv("DOMINOES_ASSETS");
    store.root = (env && *env) ? env : "assets";
    store.rootSet = true;
  }
  return store;
}

void WarnOnce(const std::string& key, const std::string& message) {
  // insert reports true only for a key not yet in the set, which makes the message appear once
  // until the key is erased.
  if (S().warned.insert(key).second) Debug::LogWarning(message);
}

// Numbers start at 1 and are not repeated between textures, so a new texture at a freed one's
// address still differs in a cache keyed by address and version.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

// Drops the folders and the last extension: "Avatars/3.png" gives "3" and "a.b.png" gives "a.b". A
// name whose only dot comes first is kept whole.
std::string Stem(const std::string& path) {
  const std::string last = fs::path(path).filename().string();
  const auto dot = last.rfind('.');
  return dot == std::string::npos || dot == 0 ? last : last.substr(0, dot);
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  // The error_code form does not throw, so a path that cannot be examined simply counts as no
  // file.
  return fs::is_regular_file(p, ec);
}

// The first existing file among the path as given (when it names one of the extensions)
// and the path with each extension added.
std::optional<fs::path> FindAsset(const std::string& path, std::initializer_list<const char*> exts) {
  if (path.empty()) return std::nullopt;
  const fs::path given(path);
  // An absolute path is used as it is; others are taken under the root.
  const fs::path base = given.is_absolute() ? given : fs::path(S().root) / given;
  const std::string ext = Lower(given.extension().string());
  for (const char* e : exts)
    if (ext == e && IsFile(base)) return base;
  // The order of the extensions is their priority: with both 3.png and 3.svg present, the one
  // listed first by the caller wins.
  for (const char* e : exts) {
    fs::path candidate = base;
    // Appends to the name instead of replacing an extension, so "v1.2" becomes "v1.2.png" and not
    // "v1.png".
    candidate += e;
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

// Reads the whole file, or at most limit bytes from its start when a limit is given.
std::optional<std::string> ReadFile(const fs::path& p, std::size_t limit = SIZE_MAX) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  if (limit == SIZE_MAX) {
    std::ostringstream ss;
    ss << in.rdbuf();
    data = ss.str();
  } else {
    data.resize(limit);
    in.read(data.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit fills only part of the buffer; the rest is cut off so the size
    // tells what was really read.
    data.resize(static_cast<std::size_t>(in.gcount()));
  }
  return data;
}

// Big-endian, as PNG stores its numbers: bytes 0, 0, 1, 0 give 256. Widening before the shift
// keeps a high first byte out of int's sign bit.
std::uint32_t BE32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::optional<Vector2> PngSize(const std::string& head) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A PNG opens with an 8-byte signature and then the IHDR chunk: its name at byte 12, width at
  // 16, height at 20. The first 24 bytes are therefore enough.
  if (head.size() < 24 || std::memcmp(head.data(), sig, 8) != 0 || head.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(head.data());
  const std::uint32_t w = BE32(p + 16), h = BE32(p + 20);
  if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
  return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

// A length attribute in user units; units other than px are not sizes we can use.
std::optional<float> SvgLength(const std::string& v) {
  char* end = nullptr;
  const float f = std::strtof(v.c_str(), &end);
  // Written as !(f > 0) so that NaN is refused along with zero and negative lengths.
  if (end == v.c_str() || !(f > 0)) return std::nullopt;
  std::string unit(end);
  unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }), unit.end());
  // "24 px" passes once the space is gone, while "100%" or "2em" is refused and leaves the caller
  // to try the viewBox.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return f;
}

// Returns the text between the quotes, single or double, of the first match that is a whole name
// followed by an equals sign. Other matches are passed over; an unclosed quote gives none.
std::optional<std::string> SvgAttribute(const std::string& tag, const std::string& name) {
  for (std::size_t pos = tag.find(name); pos != std::string::npos; pos = tag.find(name, pos + 1)) {
    // Whole attribute names only ("width", not "stroke-width").
    if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
    std::size_t i = pos + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i];
    const std::size_t close = tag.find(quote, i + 1);
    if (close == std::string::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

std::optional<Vector2> SvgSize(const std::string& doc) {
  const std::size_t open = doc.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const std::size_t close = doc.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  // The added space gives a name at the very start of the text the whitespace that SvgAttribute
  // demands before it.
  const std::string tag = " " + doc.substr(open + 4, close - open - 4);
  auto w = SvgAttribute(tag, "width"), h = SvgAttribute(tag, "height");
  // From here 0 means that the side is missing or unusable.
  const float wf = w ? SvgLength(*w).value_or(0.f) : 0.f;
  const float hf = h ? SvgLength(*h).value_or(0.f) : 0.f;
  if (wf > 0 && hf > 0) return Vector2{wf, hf};
  if (auto vb = SvgAttribute(tag, "viewBox")) {
    std::string s = *vb;
    // The four viewBox numbers may be parted by commas or spaces; after this the stream reads both
    // alike.
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    float x, y, vw, vh;
    if (in >> x >> y >> vw >> vh && vw > 0 && vh > 0) {
      // One given side scales the other by the view box's aspect.
      if (wf > 0) return Vector2{wf, wf * vh / vw};
      if (hf > 0) return Vector2{hf * vw / vh, hf};
      return Vector2{vw, vh};
    }
  }
  return std::nullopt;
}

// Headers first: decoding a picture only to learn its size made start-up slow. The sizer
// answers for the files whose headers say nothing usable.
std::optional<Vector2> ImageSize(const fs::path& p) {
  std::optional<Vector2> size;
  if (Lower(p.extension().string()) == ".svg") {
    // Only the first 64 KB are searched, so the opening svg tag must end within them.
    if (auto doc = ReadFile(p, 64 * 1024)) size = SvgSize(*doc);
  } else if (auto head = ReadFile(p, 64)) {
    size = PngSize(*head);
  }
  // Reached with no size when the file could not be read or its header did not tell; without a
  // sizer the result stays empty.
  if (!size && S().sizer) size = S().sizer(p.string());
  return size;
}

// Natural order: "2" before "10".
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      // Both sides are at a digit, so the whole runs of digits are compared as numbers.
      std::size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
      // Leading zeros do not count: "007" becomes "7". For a run of zeros only, the search finds
      // nothing and min turns that into erasing it all.
      na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
      nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
      // Without leading zeros the longer run is the larger number, and runs of equal length
      // compare as text. Nothing is converted, so long runs cannot overflow.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One name has run out: the one with less left comes first, so "a" goes before "a1". "2" and
  // "02" count as equal.
  return a.size() - i < b.size() - j;
}

}  // namespace

// ---- textures and sprites ----

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, int width, int height) {
  // Records the path and the size it is told; the file is not opened here.
  auto t = std::make_shared<Texture>();
  t->source = Source::File;
  t->path = path;
  t->width = std::max(0, width);
  t->height = std::max(0, height);
  t->version = NextVersion();
  return t;
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->source = Source::SvgText;
  t->svg = std::move(svg);
  t->width = std::max(0, width);
  t->height = std::max(0, height);
  t->version = NextVersion();
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint32_t> rgba) {
  auto t = std::make_shared<Texture>();
  t->source = Source::Pixels;
  t->width = std::max(0, width);
  t->height = std::max(0, height);
  // Multiplied as size_t because 50000 x 50000 exceeds what a 32-bit int can hold.
  const std::size_t want = static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height);
  if (rgba.size() != want) {
    Debug::LogWarning("Texture::FromPixels: " + std::to_string(rgba.size()) + " pixels given for " +
                      std::to_string(t->width) + "x" + std::to_string(t->height));
    // Keeps the rule that pixels holds width x height entries: missing ones become transparent,
    // extra ones are cut.
    rgba.resize(want, 0);
  }
  t->pixels = std::move(rgba);
  t->version = NextVersion();
  return t;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto t = std::make_shared<Texture>();
  t->source = Source::RenderTarget;
  t->width = std::max(0, width);
  t->height = std::max(0, height);
  // Starts out fully transparent at its final size.
  t->pixels.assign(static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height), 0);
  t->version = NextVersion();
  return t;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, std::string name) {
  if (!tex) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  // Must come before the move below, which leaves tex empty. The sprite covers the whole texture,
  // and its borders stay at 0.
  s->rect = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
  s->texture = std::move(tex);
  return s;
}

// ---- resources ----

void Resources::SetRoot(const std::string& dir) {
  Store& s = S();
  // Naming the current folder again keeps the caches.
  if (s.root == dir) return;
  s.root = dir;
  // Cached files came from the old folder; registrations stay.
  s.sprites.clear();
  s.texts.clear();
  s.clips.clear();
  // What was missing in the old folder may be reported again for the new one.
  s.warned.clear();
}

const std::string& Resources::Root() { return S().root; }

// Looks in the cache, then among the makers, then on disk. A registered maker hides a file of the
// same path even when it yields nothing. Failures are not cached, so a later call tries again,
// though the warning is not repeated.
SpriteRef Resources::LoadSprite(const std::string& path) {
  Store& s = S();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  SpriteRef sprite;
  if (auto maker = s.spriteMakers.find(path); maker != s.spriteMakers.end()) {
    sprite = maker->second ? maker->second() : nullptr;
    if (sprite && sprite->name.empty()) sprite->name = Stem(path);
  } else if (auto file = FindAsset(path, {".png", ".svg"})) {
    const auto size = ImageSize(*file);
    if (!size) {
      WarnOnce("sprite:" + path, "Resources: cannot read the picture '" + file->string() + "'");
      return nullptr;
    }
    // Whole pixels only: an SVG width of 24.5 is cut to 24.
    auto tex = Texture::FromFile(file->string(), static_cast<int>(size->x), static_cast<int>(size->y));
    sprite = Sprite::Create(tex, Stem(path));
  }
  if (!sprite) {
    WarnOnce("sprite:" + path, "Resources: no picture '" + path + "' under " + s.root);
    return nullptr;
  }
  // Keyed by the path as asked, so "Avatars/3" and "Avatars/3.png" are cached as two sprites.
  s.sprites[path] = sprite;
  return sprite;
}

std::vector<SpriteRef> Resources::LoadAllSprites(const std::string& folder) {
  Store& s = S();
  std::string dir = folder;
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  // A set, so 3.png, 3.svg and a sprite registered as 3 make one entry.
  std::set<std::string> names;
  std::error_code ec;
  const fs::path base = fs::path(s.root) / dir;
  if (fs::is_directory(base, ec))
    for (const auto& entry : fs::directory_iterator(base, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      const std::string ext = Lower(entry.path().extension().string());
      if (ext == ".png" || ext == ".svg") names.insert(Stem(entry.path().filename().string()));
    }
  // The slash at the end keeps folder "Av" from matching "Avatars/1"; below, any further slash
  // marks a deeper folder and is left out.
  const std::string prefix = dir.empty() ? "" : dir + "/";
  for (const auto& [path, make] : s.spriteMakers)
    if (path.compare(0, prefix.size(), prefix) == 0 && path.find('/', prefix.size()) == std::string::npos)
      names.insert(path.substr(prefix.size()));
  std::vector<std::string> sorted(names.begin(), names.end());
  // The set's own order puts "10" before "2", so the names are sorted again.
  std::sort(sorted.begin(), sorted.end(), NaturalLess);
  std::vector<SpriteRef> out;
  // Going through LoadSprite shares its cache and its choice between maker and file; pictures that
  // fail to load are left out.
  for (const auto& n : sorted)
    if (SpriteRef sp = LoadSprite(prefix + n)) out.push_back(sp);
  if (out.empty()) WarnOnce("folder:" + folder, "Resources: no pictures in '" + folder + "'");
  return out;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
  Store& s = S();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  std::shared_ptr<TextAsset> asset;
  if (auto reg = s.registeredTexts.find(path); reg != s.registeredTexts.end()) {
    // The text is copied, not moved, so the registration can serve again after SetRoot clears the
    // cache.
    asset = std::make_shared<TextAsset>(TextAsset{Stem(path), reg->second});
  } else if (auto file = FindAsset(path, {".json", ".txt"})) {
    if (auto data = ReadFile(*file)) asset = std::make_shared<TextAsset>(TextAsset{Stem(path), std::move(*data)});
  }
  if (!asset) {
    WarnOnce("text:" + path, "Resources: no text '" + path + "' under " + s.root);
    return nullptr;
  }
  s.texts[path] = asset;
  return asset;
}

AudioClipRef Resources::LoadAudioClip(const std::string& path) {
  Store& s = S();
  if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
  AudioClipRef clip;
  if (auto maker = s.clipMakers.find(path); maker != s.clipMakers.end()) {
    clip = maker->second ? maker->second() : nullptr;
    if (clip && clip->name.empty()) clip->name = Stem(path);
    if (clip && clip->length <= 0 && !clip->samples.empty()) clip->length = static_cast<float>(clip->samples.size()) / 44100.f;
  } else if (auto file = FindAsset(path, {".ogg", ".wav"})) {
    clip = std::make_shared<AudioClip>();
    clip->name = Stem(path);
    clip->path = file->string();
    float length = SoundFileLength(file->string());
    if (length < 0) {
      Debug::LogWarning("Resources: cannot read the length of '" + file->string() + "'; it plays as long as the device says");
      length = 0;
    }
    clip->length = length;
  }
  if (!clip) {
    WarnOnce("clip:" + path, "Resources: no sound '" + path + "' under " + s.root);
    return nullptr;
  }
  s.clips[path] = clip;
  return clip;
}

FontRef Resources::LoadFont(const std::string& family) {
  static const std::set<std::string> known = {"Sans", "SansBold", "Arabic", "ArabicBold", "Display"};
  Store& s = S();
  if (auto it = s.fonts.find(family); it != s.fonts.end()) return it->second;
  if (!known.count(family)) {
    WarnOnce("font:" + family, "Resources: no font family '" + family + "'");
    return nullptr;
  }
  auto font = std::make_shared<Font>();
  font->family = family;
  // The size is tested first because size() - 4 would wrap round for a shorter name and compare
  // would throw.
  font->bold = family.size() >= 4 && family.compare(family.size() - 4, 4, "Bold") == 0;
  s.fonts[family] = font;
  return font;
}

// The maker is not run here but at the next LoadSprite. Dropping the cached sprite and the warning
// mark lets a new registration take effect at once; holders of the old sprite keep it.
void Resources::RegisterSprite(const std::string& path, std::function<SpriteRef()> make) {
  Store& s = S();
  s.spriteMakers[path] = std::move(make);
  s.sprites.erase(path);
  s.warned.erase("sprite:" + path);
}

void Resources::RegisterText(const std::string& path, std::string text) {
  Store& s = S();
  s.registeredTexts[path] = std::move(text);
  s.texts.erase(path);
  s.warned.erase("text:" + path);
}

void Resources::RegisterAudioClip(const std::string& path, std::function<AudioClipRef()> make) {
  Store& s = S();
  s.clipMakers[path] = std::move(make);
  s.clips.erase(path);
  s.warned.erase("clip:" + path);
}

void Resources::RegisterTemplate(const std::string& name, Template t) { S().templates[name] = std::move(t); }

// The pointer leads into the map and outlives the adding of other templates, but not UnloadAll.
// Registering the name again changes what it points to. A missing or empty template gives null,
// without a warning.
const Template* Resources::LoadTemplate(const std::string& name) {
  auto& t = S().templates;
  auto it = t.find(name);
  return it != t.end() && it->second ? &it->second : nullptr;
}

// Serves loads from now on; sprites already cached keep their sizes. An empty function switches
// the fallback off.
void Resources::SetImageSizer(ImageSizer sizer) { S().sizer = std::move(sizer); }

// The root folder and the image sizer stay set. Assets already handed out live on through their
// shared pointers.
void Resources::UnloadAll() {
  Store& s = S();
  s.sprites.clear();
  s.spriteMakers.clear();
  s.texts.clear();
  s.registeredTexts.clear();
  s.clips.clear();
  s.clipMakers.clear();
  s.fonts.clear();
  s.templates.clear();
  s.warned.clear();
}

}  // namespace engine
