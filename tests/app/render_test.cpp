// Software frames drawn through the renderer's caches (the layer of unchanged opening items,
// rotated pieces, textures) are the pictures a fresh renderer draws of the same frames, while
// pictures move, turn, fade, change their pixels or go.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/RotatedPieces.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TintedBlend.h"

using namespace engine;

namespace {

// The colour #FFFBEA stands here once, and the rasterising test below finds it by its text and
// swaps in another of the same seven characters. Change it here and that search finds nothing, so
// the replace throws.
const char* kTile =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='200' viewBox='0 0 100 200'>"
    "<rect x='2' y='2' width='96' height='196' rx='16' fill='#FFFBEA' stroke='#8F8570' stroke-width='3'/>"
    "<circle cx='50' cy='50' r='12' fill='#111'/></svg>";

// Rows follow each other without padding, and widening w before the multiplication keeps the count
// from overflowing int.
std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t rgba) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, rgba);
}

// Handles the scene builder fills in and the frame changes then use. The plain pointers own
// nothing: the scene's objects do, so a tile must not be touched once its object is destroyed.
struct Table {
  Image* felt = nullptr;
  std::vector<Image*> tiles;
  Text* label = nullptr;
  // Shared with the sprite of the last tile, so writing to it alters a picture already on the
  // screen.
  std::shared_ptr<Texture> pixels;
};

// Compares 32-bit pixels row by row, because a pitch may be wider than the row's w * 4 bytes and
// the padding holds nothing worth comparing.
bool SamePixels(const sdl::SurfacePtr& a, const sdl::SurfacePtr& b) {
  // A missing frame counts as different, so two failed reads cannot pass as equal pictures.
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

// A software renderer drawing into a surface of the textures' format.
struct SoftwareTarget {
  SoftwareTarget(int w, int h)
      : frame(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::kTextureFormat)),
        renderer(frame ? SDL_CreateSoftwareRenderer(frame) : nullptr) {}
  ~SoftwareTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  SDL_Surface* frame;
  SDL_Renderer* renderer;
};

}  // namespace

// One renderer lives through all the frames and keeps its caches, while a second is built anew for
// each frame. A cached piece that outlives the change that made it stale therefore shows as a
// difference in bytes on that very frame.
TEST(SoftwareFrames, CachedFramesAreTheFramesAFreshRendererDraws) {
  Debug::SetEcho(false);
  sdl::SdlSystem sdlSystem(false);
  ASSERT_TRUE(sdlSystem.ok());
  EngineCore core;
  Table table;
  // The builder holds the table by reference and fills it when the scene is loaded, so the
  // pointers are null until then.
  SceneRegistry::Register("Test/Frames", [&table](Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.transform().sizeDelta = {1242, 2208};
    root.AddComponent<Canvas>();
    GameObject& felt = scene.CreateObject("Felt", &root.transform());
    felt.transform().sizeDelta = {1242, 2208};
    table.felt = &felt.AddComponent<Image>();
    table.felt->sprite = Sprite::Create(Texture::FromPixels(4, 4, Solid(4, 4, 0xFF3A7D2Cu)), "felt");
    table.pixels = Texture::FromPixels(8, 8, Solid(8, 8, 0x80FFC000u));
    SpriteRef tile = Sprite::Create(Texture::FromSvg(kTile, 100, 200), "tile");
    for (int i = 0; i < 6; ++i) {
      GameObject& o = scene.CreateObject("Tile " + std::to_string(i), &root.transform());
      // The angles run 17, 46, 75, 104, 133 and 162 degrees, none a quarter turn, so each tile has
      // to be drawn rotated. Tile 3, which moves later, starts at (80, -30).
      o.transform().anchoredPosition = {-400.f + i * 160.f, -300.f + i * 90.f};
      o.transform().sizeDelta = {100, 200};
      o.transform().localEulerAngles = {0, 0, 17.f + i * 29.f};
      Image& img = o.AddComponent<Image>();
      // Only the last tile has its own texture; the other five share one, so that one picture is
      // wanted at several angles and once with a tint.
      img.sprite = i == 5 ? Sprite::Create(table.pixels, "pixels") : tile;
      if (i == 2) img.color = Color(0, 0, 0, 0.3f);  // a shadow: tinted and faded
      table.tiles.push_back(&img);
    }
    GameObject& label = scene.CreateObject("Label", &root.transform());
    label.transform().anchoredPosition = {0, 800};
    label.transform().sizeDelta = {900, 120};
    table.label = &label.AddComponent<Text>();
    table.label->text = "Player 2 plays the double six";
  });
  SceneManager::LoadScene("Test/Frames");
  core.Step(1.f / 60);

  sdl::SdlRenderer cached(nullptr, Screen::referenceSize());
  // What changes from frame to frame; each frame is also drawn by a renderer with no caches.
  const std::vector<std::function<void()>> changes = {
      [] {},
      [] {},
      [&] { table.tiles[3]->transform().anchoredPosition += Vector2{7.5f, -3.25f}; },  // moves, same angle
      [&] { table.tiles[3]->transform().anchoredPosition += Vector2{7.5f, -3.25f}; },
      [&] { table.tiles[1]->transform().localEulerAngles.z += 11; },                     // turns
      [&] { table.felt->color = Color(0.8f, 0.9f, 1, 1); },                                // the opening changes
      [&] {
        std::fill(table.pixels->pixels.begin(), table.pixels->pixels.end(), 0xFF2040FFu);  // new pixels
        // The pixels were overwritten in place, so the texture is still the same object of the
        // same size. Raising the version marks its contents as new.
        ++table.pixels->version;
      },
      [&] { table.label->text = "Round 2"; },
      [&] { Object::Destroy(&table.tiles[0]->gameObject()); },
      [] {},
      [] {},
  };
  // The two opening frames change nothing, as do the two after the tile is destroyed, so reuse of
  // an unchanged picture is tested as well as its renewal. The number in a failure message is the
  // index of the change.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    core.Step(1.f / 60);
    DrawList list;
    // The list is collected once and given to both renderers, so any difference comes from the
    // drawing and not from the scene.
    core.CollectDrawList(list);
    cached.DrawSoftware(list);
    sdl::SdlRenderer fresh(nullptr, Screen::referenceSize());
    fresh.DrawSoftware(list);
    EXPECT_TRUE(SamePixels(cached.ReadFrame(), fresh.ReadFrame())) << "frame " << i;
  }
}

// A tinted or faded picture blended from its premultiplied pixels is, byte for byte, what
// SDL's own blit of it gives, over frames of every alpha and over a window's RGB888 frame.
TEST(SoftwareFrames, TintedBlendIsSdlsOwnBlend) {
  // 37 is nine groups of four and one pixel over, so each row also goes through whatever handles
  // the remainder.
  constexpr int kW = 37, kH = 5;  // rows that do not split into groups of four
  std::vector<Uint32> src(kW * kH), frame(kW * kH);
  Uint32 seed = 12345;
  // Unsigned arithmetic wraps, which makes this a repeatable sequence: a failure shows up again
  // with the same pixels.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < kW * kH; ++i) {
    src[i] = next();
    frame[i] = next();
    // Only the alpha is cleared and the colour stays, so a blend that lets the colour of a clear
    // pixel through is caught. Where both rules apply, as at i = 35, the next line wins and the
    // pixel is opaque.
    if (i % 5 == 0) src[i] &= 0x00FFFFFFu;  // clear
    if (i % 7 == 0) src[i] |= 0xFF000000u;  // opaque
    if (i % 11 == 0) frame[i] &= 0x00FFFFFFu;
  }
  // The alphas include 1, 254 and 255, where rounding and shortcuts for full opacity are most
  // likely to differ by one.
  const SDL_Color tints[] = {{0, 0, 0, 77},   {255, 255, 255, 128}, {200, 120, 40, 255},
                             {10, 200, 255, 1}, {255, 255, 255, 254}, {0, 0, 0, 255}};
  for (const Uint32 frameFormat : {sdl::kTextureFormat, Uint32{SDL_PIXELFORMAT_RGB888}})
  for (const SDL_Color& tint : tints) {
    const bool opaqueFrame = frameFormat == SDL_PIXELFORMAT_RGB888;
    // The surface wraps the vector's memory without copying it, so the vector has to outlive it.
    // The pitch is in bytes: 37 * 4 = 148.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), kW, kH, 32, kW * 4, sdl::kTextureFormat);
    std::vector<Uint32> bySdl = frame, ours = frame;
    // RGB888 has no alpha and its top byte is unused. Both copies start with it zero, or the final
    // comparison would depend on leftover random bits.
    if (opaqueFrame)
      for (std::vector<Uint32>* f : {&bySdl, &ours})
        for (Uint32& px : *f) px &= 0x00FFFFFFu;
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(bySdl.data(), kW, kH, 32, kW * 4, frameFormat);
    ASSERT_TRUE(s && d);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(s, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(s, tint.a);
    ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0);
    // Freeing these leaves the pixels alone, since they belong to the vectors; SDL's result stays
    // in bySdl.
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    std::vector<Uint32> tinted(src.size());
    // The tint and its alpha are multiplied into the source first, and the blend then needs only
    // the result. Its row strides count pixels, 37, unlike SDL's pitch.
    sdl::PremultiplyTinted(src.data(), src.size(), tint, tinted.data());
    sdl::BlendPremultiplied(tinted.data(), kW, ours.data(), kW, kW, kH, opaqueFrame);
    EXPECT_EQ(ours, bySdl) << (opaqueFrame ? "RGB888 " : "ARGB8888 ") << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << "," << int(tint.a);
  }
}

// Pictures a new screen asks for are rasterised together on several threads; each is the
// picture rasterised alone, at each size it is asked for (a window's exact sizes too).
TEST(SoftwareFrames, PicturesRasterisedTogetherAreThoseRasterisedAlone) {
  sdl::SdlSystem sdlSystem(false);
  ASSERT_TRUE(sdlSystem.ok());
  SoftwareTarget software(400, 400);
  SDL_Surface* target = software.frame;
  SDL_Renderer* renderer = software.renderer;
  ASSERT_TRUE(renderer);
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const char* fill : {"#FFFBEA", "#3A7D2C", "#C02040", "#2040FF"})
    pictures.push_back(Texture::FromSvg(std::string(kTile).replace(std::string(kTile).find("#FFFBEA"), 7, fill), 100, 200));
  const std::vector<std::pair<const Texture*, float>> wanted = {
      {pictures[0].get(), 1.f}, {pictures[1].get(), 0.6f}, {pictures[2].get(), 1.7f},
      {pictures[3].get(), 0.33f}, {pictures[1].get(), 1.2f}};
  auto draw = [&](const sdl::CachedTexture& tex) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, tex.texture, nullptr, nullptr);
    return std::vector<Uint8>(static_cast<Uint8*>(target->pixels), static_cast<Uint8*>(target->pixels) + target->pitch * target->h);
  };
  for (bool exact : {false, true}) {
    sdl::TextureCache together(renderer, exact), alone(renderer, exact);
    for (int frame = 0; frame < 2; ++frame) {
      together.Prepare(wanted);
      for (const auto& [tex, scale] : wanted) {
        const auto& picture = *std::find_if(pictures.begin(), pictures.end(), [&tex = tex](auto& p) { return p.get() == tex; });
        const sdl::CachedTexture a = together.Get(picture, scale), b = alone.Get(picture, scale);
        ASSERT_TRUE(a.texture && b.texture);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(draw(a), draw(b)) << "scale " << scale << (exact ? " exact" : "") << " frame " << frame;
      }
      together.EndFrame();
      alone.EndFrame();
    }
  }
}

// A plain rectangle (a dimmer, a bar) blended straight into the frame is, byte for byte,
// SDL's own stretch of its tinted white texture, clipped, over frames of both formats.
TEST(SoftwareFrames, PlainRectanglesAreSdlsStretchedWhite) {
  sdl::SdlSystem sdlSystem(false);
  ASSERT_TRUE(sdlSystem.ok());
  constexpr int kW = 61, kH = 40;
  // Opaque white is SDL's plain copy, left to it.
  const SDL_Color tints[] = {{0, 0, 0, 128}, {74, 43, 8, 255}, {255, 255, 255, 254}, {200, 30, 90, 3}};
  for (const Uint32 format : {sdl::kTextureFormat, Uint32{SDL_PIXELFORMAT_RGB888}})
    for (const SDL_Color& tint : tints) {
      SDL_Surface* frames[2];
      SDL_Renderer* renderers[2];
      // Frame 0 is drawn by SDL and frame 1 by the direct fill. Both restart from seed 99, so they
      // begin with identical pixels.
      for (int k = 0; k < 2; ++k) {
        frames[k] = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        Uint32 seed = 99;
        auto* px = static_cast<Uint32*>(frames[k]->pixels);
        for (int i = 0; i < kW * kH; ++i) px[i] = (seed = seed * 1664525u + 1013904223u) & (format == sdl::kTextureFormat ? ~0u : 0x00FFFFFFu);
        renderers[k] = SDL_CreateSoftwareRenderer(frames[k]);
        ASSERT_TRUE(renderers[k]);
        const SDL_Rect clip{3, 2, 50, 33};
        // The direct fill is passed no clip of its own, so it has to honour the one set on its
        // renderer.
        SDL_RenderSetClipRect(renderers[k], &clip);
      }
      // The clip covers columns 3 to 52 and rows 2 to 34, the rectangle columns -20 to 49 and rows
      // 5 to 64. What may change is columns 3 to 49 and rows 5 to 34.
      const SDL_Rect place{-20, 5, 70, 60};  // past the clip on three sides
      SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, sdl::kTextureFormat);
      SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
      SDL_Texture* tex = SDL_CreateTextureFromSurface(renderers[0], white);
      SDL_FreeSurface(white);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(tex, tint.a);
      const SDL_FRect dst{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.w),
                          static_cast<float>(place.h)};
      SDL_RenderCopyF(renderers[0], tex, nullptr, &dst);
      // Carries out any queued drawing before the frame's pixels are read directly.
      SDL_RenderFlush(renderers[0]);
      {
        sdl::RotatedPieces direct(renderers[1], frames[1]);
        // Opaque white must be refused without painting: this call comes first, so anything it
        // left would show through the translucent tints in the comparison.
        EXPECT_FALSE(direct.FillIntoFrame(place, {255, 255, 255, 255}));
        EXPECT_TRUE(direct.FillIntoFrame(place, tint));
      }
      // The whole frame is compared, so pixels outside the clip must be untouched too.
      EXPECT_EQ(std::memcmp(frames[0]->pixels, frames[1]->pixels, static_cast<std::size_t>(frames[0]->pitch) * kH), 0)
          << (format == sdl::kTextureFormat ? "ARGB8888 " : "RGB888 ") << "tint " << int(tint.r) << "," << int(tint.g) << ","
          << int(tint.b) << "," << int(tint.a);
      SDL_DestroyTexture(tex);
      for (int k = 0; k < 2; ++k) {
        SDL_DestroyRenderer(renderers[k]);
        SDL_FreeSurface(frames[k]);
      }
    }
}

// A picture that turns on every frame (the result screen's rays) never fills the cache of
// rotated pieces: it stays within its budget while tiles that keep their angle stay kept.
TEST(SoftwareFrames, RotatedPiecesStayWithinTheirBudgetOverATurningPicture) {
  sdl::SdlSystem sdlSystem(false);
  ASSERT_TRUE(sdlSystem.ok());
  SoftwareTarget software(300, 300);
  SDL_Renderer* renderer = software.renderer;
  ASSERT_TRUE(renderer);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 120, 60, 32, sdl::kTextureFormat);
  SDL_FillRect(picture, nullptr, 0xFFC08020u);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_FreeSurface(picture);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  constexpr std::size_t kBudget = 600 * 1024;
  sdl::RotatedPieces pieces(renderer, software.frame, kBudget);
  const SDL_Rect src{0, 0, 120, 60};
  std::size_t most = 0;
  for (int f = 0; f < 400; ++f) {
    // Tiles at rest at their own angles, kept from their second frame on.
    SDL_SetTextureAlphaMod(tex, 255);
    for (int t = 0; t < 3; ++t)
      EXPECT_EQ(pieces.Draw(tex, src, {20.f + t * 30, 40, 60, 30}, 15.f + 30 * t, false), f > 0) << "frame " << f;
    // The rays, twice (plain and mirrored, faded), a little further round each frame.
    for (const bool mirrored : {false, true}) {
      SDL_SetTextureAlphaMod(tex, mirrored ? 128 : 255);
      const SDL_FRect rays{100, 100, 180, 90};
      if (!pieces.Draw(tex, src, rays, 0.37f * f, mirrored))
        SDL_RenderCopyExF(renderer, tex, &src, &rays, 0.37f * f, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    pieces.EndFrame();
    ASSERT_LE(pieces.bytes(), kBudget) << "frame " << f;
    most = std::max(most, pieces.pieces());
  }
  EXPECT_LE(most, 3u);  // the tiles alone: no ray was ever kept
  EXPECT_GE(pieces.pieces(), 3u);  // the tiles at rest
  // A budget too small for a piece keeps none and leaves each draw to SDL.
  sdl::RotatedPieces none(renderer, software.frame, 1024);
  for (int f = 0; f < 3; ++f) {
    EXPECT_FALSE(none.Draw(tex, src, {20, 40, 60, 30}, 15.f, false));
    none.EndFrame();
  }
  EXPECT_EQ(none.bytes(), 0u);
  SDL_DestroyTexture(tex);
}

// A window whose frame has not changed is left as it is: nothing is drawn or presented
// again, until something moves, the window changes size or the system asks for its picture.
TEST(WindowFrames, AnUnchangedFrameIsNeitherDrawnNorPresented) {
  Debug::SetEcho(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  sdl::SdlSystem sdlSystem(true);
  ASSERT_TRUE(sdlSystem.ok());
  EngineCore core;
  Image* dot = nullptr;
  SceneRegistry::Register("Test/Still", [&dot](Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.transform().sizeDelta = {1242, 2208};
    root.AddComponent<Canvas>();
    GameObject& o = scene.CreateObject("Dot", &root.transform());
    o.transform().sizeDelta = {200, 200};
    o.transform().localEulerAngles = {0, 0, 30};
    dot = &o.AddComponent<Image>();
    GameObject& label = scene.CreateObject("Label", &root.transform());
    label.transform().anchoredPosition = {0, 600};
    label.transform().sizeDelta = {900, 120};
    label.AddComponent<Text>().text = "Waiting for you";
  });
  auto window = sdl::SdlWindow::OpenSized(Screen::referenceSize(), 207, 368, "Still", sdl::RendererChoice::Software);
  ASSERT_TRUE(window);
  sdl::SdlRenderer renderer(window.get(), Screen::referenceSize());
  core.SetRenderer(&renderer);
  SceneManager::LoadScene("Test/Still");
  auto frames = [&](int n) {
    const long long before = renderer.framesPresented();
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      core.Step(1.f / 60);
    }
    return renderer.framesPresented() - before;
  };
  frames(3);
  EXPECT_EQ(frames(30), 0) << "a still frame was drawn again";
  dot->color = Color(0.2f, 0.4f, 0.9f, 1);
  const long long moved = frames(30);
  EXPECT_GE(moved, 1);
  EXPECT_LE(moved, 2);  // the change, and at most one draw that settles its pictures
  dot->transform().localEulerAngles.z += 1;
  EXPECT_GE(frames(1), 1) << "a turn was not shown";
  frames(3);
  SDL_SetWindowSize(window->window(), 300, 500);
  EXPECT_GE(frames(3), 1) << "a new window size was not drawn";
  EXPECT_EQ(frames(30), 0);
  EXPECT_GE(renderer.framesRendered(), 100);  // the engine still stepped every frame
  // What the window still shows is the frame as drawn afresh.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window->renderer(), &w, &h);
  sdl::SurfacePtr shown(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown->pixels, shown->pitch), 0);
  sdl::SurfacePtr drawn = renderer.ReadWindowFrame();
  ASSERT_TRUE(drawn);
  // The window's frame has no alpha of its own: compare colours.
  int differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto at = [&](const sdl::SurfacePtr& s) {
        return *reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4) & 0x00FFFFFFu;
      };
      differ += at(shown) != at(drawn);
    }
  EXPECT_EQ(differ, 0);
  core.SetRenderer(nullptr);
}

// A picture growing on every frame (a pop-in, a pulse) is made at many sizes; the textures
// kept never hold more than the budget beyond what the frame itself draws.
TEST(SoftwareFrames, TexturesStayWithinTheirBudgetOverAGrowingPicture) {
  sdl::SdlSystem sdlSystem(false);
  ASSERT_TRUE(sdlSystem.ok());
  SoftwareTarget software(400, 400);
  ASSERT_TRUE(software.renderer);
  const auto tile = Texture::FromSvg(kTile, 100, 200);
  const auto felt = Texture::FromPixels(64, 64, Solid(64, 64, 0xFF3A7D2Cu));
  for (const bool exact : {false, true}) {
    constexpr std::size_t kBudget = 400 * 1024;
    sdl::TextureCache cache(software.renderer, exact, kBudget);
    std::size_t most = 0;
    for (int f = 0; f < 240; ++f) {
      const float scale = 0.25f + 0.0125f * f;  // a quarter of its size to over three times it
      const sdl::CachedTexture grown = cache.Get(tile, scale);
      const sdl::CachedTexture still = cache.Get(felt, 1);
      ASSERT_TRUE(grown.texture && still.texture);
      cache.EndFrame();
      const std::size_t drawn = static_cast<std::size_t>(grown.width) * grown.height * 4 + 64 * 64 * 4;
      ASSERT_LE(cache.bytes(), std::max(kBudget, drawn)) << "frame " << f << (exact ? " exact" : "");
      most = std::max(most, cache.bytes());
    }
    EXPECT_GT(most, kBudget / 2);  // the budget, not time alone, held it
  }
}
