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
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TintedBlend.h"

using namespace engine;

namespace {

const char* kTile =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='200' viewBox='0 0 100 200'>"
    "<rect x='2' y='2' width='96' height='196' rx='16' fill='#FFFBEA' stroke='#8F8570' stroke-width='3'/>"
    "<circle cx='50' cy='50' r='12' fill='#111'/></svg>";

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t rgba) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, rgba);
}

struct Table {
  Image* felt = nullptr;
  std::vector<Image*> tiles;
  Text* label = nullptr;
  std::shared_ptr<Texture> pixels;
};

bool SamePixels(const sdl::SurfacePtr& a, const sdl::SurfacePtr& b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST(SoftwareFrames, CachedFramesAreTheFramesAFreshRendererDraws) {
  Debug::SetEcho(false);
  sdl::SdlSystem sdlSystem(false);
  ASSERT_TRUE(sdlSystem.ok());
  EngineCore core;
  Table table;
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
      o.transform().anchoredPosition = {-400.f + i * 160.f, -300.f + i * 90.f};
      o.transform().sizeDelta = {100, 200};
      o.transform().localEulerAngles = {0, 0, 17.f + i * 29.f};
      Image& img = o.AddComponent<Image>();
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
        ++table.pixels->version;
      },
      [&] { table.label->text = "Round 2"; },
      [&] { Object::Destroy(&table.tiles[0]->gameObject()); },
      [] {},
      [] {},
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    core.Step(1.f / 60);
    DrawList list;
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
  constexpr int kW = 37, kH = 5;  // rows that do not split into groups of four
  std::vector<Uint32> src(kW * kH), frame(kW * kH);
  Uint32 seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < kW * kH; ++i) {
    src[i] = next();
    frame[i] = next();
    if (i % 5 == 0) src[i] &= 0x00FFFFFFu;  // clear
    if (i % 7 == 0) src[i] |= 0xFF000000u;  // opaque
    if (i % 11 == 0) frame[i] &= 0x00FFFFFFu;
  }
  const SDL_Color tints[] = {{0, 0, 0, 77},   {255, 255, 255, 128}, {200, 120, 40, 255},
                             {10, 200, 255, 1}, {255, 255, 255, 254}, {0, 0, 0, 255}};
  for (const Uint32 frameFormat : {sdl::kTextureFormat, Uint32{SDL_PIXELFORMAT_RGB888}})
  for (const SDL_Color& tint : tints) {
    const bool opaqueFrame = frameFormat == SDL_PIXELFORMAT_RGB888;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), kW, kH, 32, kW * 4, sdl::kTextureFormat);
    std::vector<Uint32> bySdl = frame, ours = frame;
    if (opaqueFrame)
      for (std::vector<Uint32>* f : {&bySdl, &ours})
        for (Uint32& px : *f) px &= 0x00FFFFFFu;
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(bySdl.data(), kW, kH, 32, kW * 4, frameFormat);
    ASSERT_TRUE(s && d);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(s, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(s, tint.a);
    ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    std::vector<Uint32> tinted(src.size());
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
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, sdl::kTextureFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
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
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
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
      for (int k = 0; k < 2; ++k) {
        frames[k] = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        Uint32 seed = 99;
        auto* px = static_cast<Uint32*>(frames[k]->pixels);
        for (int i = 0; i < kW * kH; ++i) px[i] = (seed = seed * 1664525u + 1013904223u) & (format == sdl::kTextureFormat ? ~0u : 0x00FFFFFFu);
        renderers[k] = SDL_CreateSoftwareRenderer(frames[k]);
        ASSERT_TRUE(renderers[k]);
        const SDL_Rect clip{3, 2, 50, 33};
        SDL_RenderSetClipRect(renderers[k], &clip);
      }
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
      SDL_RenderFlush(renderers[0]);
      {
        sdl::RotatedPieces direct(renderers[1], frames[1]);
        EXPECT_FALSE(direct.FillIntoFrame(place, {255, 255, 255, 255}));
        EXPECT_TRUE(direct.FillIntoFrame(place, tint));
      }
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
