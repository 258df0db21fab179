#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"

namespace engine::sdl {

namespace {

constexpr int kUnsizedBucket = 1 << 20;  // bitmaps: one texture at their own size
constexpr int kExactBucket = 0;          // SVG drawn at its own size
constexpr int kStepsPerOctave = 8;
constexpr long long kKeepFrames = 180;
constexpr int kMaxSide = 4096;
constexpr int kExactKeys = -1000;  // exact sizes are kept under kExactKeys - width

bool IsSvgPath(const std::string& path) {
  return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 || path.compare(path.size() - 4, 4, ".SVG") == 0);
}

// Steps of an eighth of an octave, rounding up so pictures are shrunk, not blown up. Within
// half a percent of the texture's own size the texture is made at exactly that size.
int BucketFor(float scale) {
  if (!(scale > 0)) return kExactBucket;
  if (std::fabs(scale - 1.f) < 0.005f) return kExactBucket;
  int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-4));
  step = std::clamp(step, -4 * kStepsPerOctave, 2 * kStepsPerOctave);
  return step == 0 ? kExactBucket : step;
}

float ScaleOf(int bucket) { return bucket == kExactBucket ? 1.f : std::exp2(static_cast<float>(bucket) / kStepsPerOctave); }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool exactSizes) : renderer_(renderer), exact_(exactSizes) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  entries_.clear();
  if (white_) SDL_DestroyTexture(white_);
  white_ = nullptr;
}

namespace {

bool AllOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

SDL_Texture* TextureCache::Upload(SDL_Surface* surface, bool* opaque) {
  if (!surface) return nullptr;
  SDL_Surface* converted = nullptr;
  if (surface->format->format != kTextureFormat) {
    converted = SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
    if (!converted) return nullptr;
    surface = converted;
  }
  if (opaque) *opaque = AllOpaque(surface);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  if (converted) SDL_FreeSurface(converted);
  return t;
}

CachedTexture TextureCache::White() {
  if (!white_) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
      white_ = Upload(s);
      SDL_FreeSurface(s);
    }
  }
  return {white_, 4, 4, 1, true};
}

CachedTexture TextureCache::Make(const Texture& tex, float scale) {
  CachedTexture out;
  SDL_Surface* surface = nullptr;
  const int w = std::clamp(static_cast<int>(std::ceil(tex.width * scale - 1e-3f)), 1, kMaxSide);
  const int h = std::clamp(static_cast<int>(std::ceil(tex.height * scale - 1e-3f)), 1, kMaxSide);
  switch (tex.source) {
    case Texture::Source::File:
      if (IsSvgPath(tex.path)) {
        if (SDL_RWops* rw = SDL_RWFromFile(tex.path.c_str(), "rb")) {
          surface = IMG_LoadSizedSVG_RW(rw, tex.width > 0 ? w : 0, tex.height > 0 ? h : 0);
          SDL_RWclose(rw);
        }
      } else {
        surface = IMG_Load(tex.path.c_str());
      }
      break;
    case Texture::Source::SvgText:
      if (SDL_RWops* rw = SDL_RWFromConstMem(tex.svg.data(), static_cast<int>(tex.svg.size()))) {
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
      }
      break;
    case Texture::Source::Pixels:
    case Texture::Source::RenderTarget: {
      const std::size_t need = static_cast<std::size_t>(std::max(0, tex.width)) * std::max(0, tex.height);
      if (need == 0 || tex.pixels.size() < need) return out;  // nothing captured yet
      SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(tex.pixels.data()), tex.width,
                                                             tex.height, 32, tex.width * 4, SDL_PIXELFORMAT_RGBA32);
      if (!view) return out;
      bool opaque = false;
      SDL_Texture* t = Upload(view, &opaque);
      SDL_FreeSurface(view);
      if (!t) return out;
      return {t, tex.width, tex.height, 1, opaque};
    }
  }
  if (!surface) {
    const std::string what = tex.source == Texture::Source::SvgText ? std::string("SVG made in code") : tex.path;
    if (!failedLogged_[what]) {
      failedLogged_[what] = true;
      Debug::LogWarning("Render: cannot load picture " + what + ": " + IMG_GetError());
    }
    return out;
  }
  out.texture = Upload(surface, &out.opaque);
  out.width = surface->w;
  out.height = surface->h;
  out.texelScale = tex.width > 0 ? static_cast<float>(surface->w) / static_cast<float>(tex.width) : 1.f;
  SDL_FreeSurface(surface);
  return out;
}

CachedTexture TextureCache::Get(const std::shared_ptr<Texture>& tex, float scale) {
  if (!tex) return {};
  const bool sized = tex->source == Texture::Source::SvgText ||
                     (tex->source == Texture::Source::File && IsSvgPath(tex->path));
  int bucket = sized ? BucketFor(scale) : kUnsizedBucket;
  float made = sized ? ScaleOf(bucket) : 1.f;
  if (sized && exact_ && scale > 0) {
    // The exact size once it has held for a frame, so a scale tween does not rasterise anew
    // each frame: it draws from the step above meanwhile.
    const int width = std::clamp(static_cast<int>(std::lround(tex->width * scale)), 1, kMaxSide);
    const int exactKey = kExactKeys - width;
    long long& seen = lastAsked_[std::make_pair(tex.get(), exactKey)];
    if (seen >= frame_ - 1 || entries_.count(std::make_pair(tex.get(), exactKey))) {
      bucket = exactKey;
      made = static_cast<float>(width) / static_cast<float>(std::max(1, tex->width));
    }
    seen = frame_;
  }
  const auto key = std::make_pair(tex.get(), bucket);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    Entry& e = it->second;
    if (e.source.lock() == tex && e.version == tex->version) {
      e.lastUsed = frame_;
      return e.tex;
    }
    Release(e.tex.texture);
    entries_.erase(it);
  }
  Entry e;
  e.source = tex;
  e.version = tex->version;
  e.tex = Make(*tex, made);
  e.lastUsed = frame_;
  entries_[key] = e;
  return e.tex;
}

void TextureCache::Release(SDL_Texture* texture) {
  if (!texture) return;
  if (onRelease_) onRelease_(texture);
  SDL_DestroyTexture(texture);
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(lastAsked_, [this](const auto& asked) { return asked.second < frame_ - 2; });
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
      Release(it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
