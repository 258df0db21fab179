#pragma once
// GPU textures for engine textures, made lazily and kept per renderer. Keyed by the engine
// texture and its version; SVG pictures are rasterised at the size they are drawn (in
// steps), so they stay crisp at any window size. Textures not drawn for a while go, and the
// kept ones hold no more than a byte budget: past it, the least recently drawn go first
// (never one the frame drew).

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/engine/resources.h"

namespace engine::sdl {

// Textures are kept in ARGB8888, the format of window surfaces and of the software frame,
// so SDL blends them with its fast same-format blitters.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// `frames` frames' worth of pixels of what `renderer` draws into, and at least `least` bytes:
// the caches' budgets follow the size they draw at.
std::size_t FramesOfPixels(SDL_Renderer* renderer, std::size_t frames, std::size_t least);

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels of the GPU texture
  float texelScale = 1;       // GPU pixels per engine texture pixel
  bool opaque = false;        // every pixel fully opaque: may be copied without blending
};

class TextureCache {
 public:
  // `exactSizes`: SVG pictures are rasterised at exactly the size they are drawn at (at
  // once the first time, else once that size has held for a frame), not at the step of sizes
  // above it.
  // `budgetBytes`: 0 picks one from the target's size.
  explicit TextureCache(SDL_Renderer* renderer, bool exactSizes = false, std::size_t budgetBytes = 0);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for `tex`, rasterised for drawing at `scale` GPU pixels per texture pixel
  // (only SVG sources honour it). Null texture when the source cannot be loaded.
  CachedTexture Get(const std::shared_ptr<Texture>& tex, float scale);
  // Rasterises now, on several threads at once, the SVG pictures among `wanted` (each asked
  // for at a scale, as Get will be, in drawing order) that are not made yet; Get takes them
  // from here. A new screen's pictures then cost the slowest of them, not their sum.
  void Prepare(const std::vector<std::pair<const Texture*, float>>& wanted);
  // A small opaque white texture for plain coloured rectangles.
  CachedTexture White();
  // Drops textures not used for a while and those of engine textures that are gone.
  void EndFrame();
  void Clear();
  // Told of each texture before it goes, while the cache runs (not on Clear).
  void SetOnRelease(std::function<void(SDL_Texture*)> fn) { onRelease_ = std::move(fn); }
  // The pixels the kept textures hold, and what they may hold.
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    std::uint64_t version = 0;
    CachedTexture tex;
    long long lastUsed = 0;
  };
  using Key = std::pair<const Texture*, int>;
  // The key Get files `tex` under when asked at `scale`, and the scale it is made at.
  // `askedEarlier`: whether the same exact size was asked for earlier in this frame, for a
  // prediction; none: Get's own ask, noted.
  std::pair<Key, float> KeyFor(const Texture& tex, float scale, const bool* askedEarlier);
  static Key ExactKey(const Texture& tex, float scale);  // the key of its exact size
  // Uploads in kTextureFormat; `opaque` tells whether every pixel has full alpha.
  SDL_Texture* Upload(SDL_Surface* surface, bool* opaque = nullptr);
  // Made from `prepared` when Prepare rasterised it (the surface is taken), else loaded now.
  CachedTexture Make(const Texture& tex, float scale, SDL_Surface* prepared);
  void Release(SDL_Texture* texture);
  static std::size_t BytesOf(const CachedTexture& t) { return static_cast<std::size_t>(t.width) * t.height * 4; }

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, int>, Entry> entries_;
  std::map<std::string, bool> failedLogged_;
  SDL_Texture* white_ = nullptr;
  bool exact_ = false;
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
  std::function<void(SDL_Texture*)> onRelease_;
  std::map<std::pair<const Texture*, int>, long long> lastAsked_;  // exact sizes: last frame asked
  long long frame_ = 0;
  struct Prepared {
    SDL_Surface* surface = nullptr;
    std::uint64_t version = 0;
  };
  std::map<Key, Prepared> prepared_;  // rasterised this frame, not yet asked for
  std::set<Key> declined_;            // prepared once and then not asked for
  std::vector<std::pair<Key, std::size_t>> exactAsks_;  // reused by Prepare
  std::vector<char> repeatedAsk_;
  std::vector<std::map<Key, Entry>::iterator> evictable_;  // reused by EndFrame
};

}  // namespace engine::sdl
