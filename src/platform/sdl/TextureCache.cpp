#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "platform/engine/debug.h"
#include "platform/engine/threads.h"

namespace engine::sdl {

namespace {

constexpr int kUnsizedBucket = 1 << 20;  // bitmaps: one texture at their own size
constexpr int kExactBucket = 0;          // SVG drawn at its own size
constexpr int kStepsPerOctave = 8;
constexpr long long kKeepFrames = 180;
constexpr int kMaxSide = 4096;
constexpr int kExactKeys = -1000;  // exact sizes are kept under kExactKeys - width
constexpr std::size_t kMaxDeclined = 4096;
// Without a budget given: six frames' worth of pixels, which a screen's pictures at the size
// they are drawn fit in.
constexpr std::size_t kFramesOfTextures = 6;
constexpr std::size_t kLeastBudget = std::size_t{8} << 20;

bool IsSvgPath(const std::string& path) {
  return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 || path.compare(path.size() - 4, 4, ".SVG") == 0);
}

// Steps of an eighth of an octave, rounding up so pictures are shrunk, not blown up. Within
// half a percent of the texture's own size the texture is made at exactly that size.
int BucketFor(float scale) {
  // Zero, negative and NaN scales end here, before the logarithm.
  if (!(scale > 0)) return kExactBucket;
  if (std::fabs(scale - 1.f) < 0.005f) return kExactBucket;
  // A scale of 0.7 gives 8 * log2(0.7) = -4.12, rounded up to -4, which is drawn at 0.707. The
  // small subtraction keeps rounding error from pushing a scale that lies on a step to the next
  // one.
  int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-4));
  // Limits the raster scale to between 1/16 and 4.
  step = std::clamp(step, -4 * kStepsPerOctave, 2 * kStepsPerOctave);
  return step == 0 ? kExactBucket : step;
}

float ScaleOf(int bucket) { return bucket == kExactBucket ? 1.f : std::exp2(static_cast<float>(bucket) / kStepsPerOctave); }

// Only SVG sources can be made at a chosen size; bitmaps and pixel buffers have one texture,
// stretched when drawn.
bool IsSized(const Texture& tex) {
  return tex.source == Texture::Source::SvgText || (tex.source == Texture::Source::File && IsSvgPath(tex.path));
}

// An SVG source rasterised at `scale`; safe on any thread.
SDL_Surface* Rasterise(const Texture& tex, float scale) {
  // Rounds up to whole pixels, less a little for float error: 100 wide at 0.707 becomes 71.
  const int w = std::clamp(static_cast<int>(std::ceil(tex.width * scale - 1e-3f)), 1, kMaxSide);
  const int h = std::clamp(static_cast<int>(std::ceil(tex.height * scale - 1e-3f)), 1, kMaxSide);
  SDL_Surface* surface = nullptr;
  if (tex.source == Texture::Source::SvgText) {
    // The stream reads the SVG text in place, so the text must not change until loading is done.
    if (SDL_RWops* rw = SDL_RWFromConstMem(tex.svg.data(), static_cast<int>(tex.svg.size()))) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else if (SDL_RWops* rw = SDL_RWFromFile(tex.path.c_str(), "rb")) {
    // A side of 0 leaves that size to SDL_image, for files whose size is not known. The loader
    // does not close the stream.
    surface = IMG_LoadSizedSVG_RW(rw, tex.width > 0 ? w : 0, tex.height > 0 ? h : 0);
    SDL_RWclose(rw);
  }
  return surface;
}

}  // namespace

std::size_t FramesOfPixels(SDL_Renderer* renderer, std::size_t frames, std::size_t least) {
  int w = 0, h = 0;
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  return std::max(least, frames * static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4);
}

TextureCache::TextureCache(SDL_Renderer* renderer, bool exactSizes, std::size_t budgetBytes)
    : renderer_(renderer),
      exact_(exactSizes),
      budget_(budgetBytes ? budgetBytes : FramesOfPixels(renderer, kFramesOfTextures, kLeastBudget)) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [key, p] : prepared_) SDL_FreeSurface(p.surface);
  prepared_.clear();
  for (auto& [key, e] : entries_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  entries_.clear();
  bytes_ = 0;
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

// The surface stays the caller's; only the converted copy is freed here.
SDL_Texture* TextureCache::Upload(SDL_Surface* surface, bool* opaque) {
  if (!surface) return nullptr;
  SDL_Surface* converted = nullptr;
  if (surface->format->format != kTextureFormat) {
    converted = SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
    if (!converted) return nullptr;
    surface = converted;
  }
  // Checked after conversion because AllOpaque expects 32-bit pixels with alpha in the top byte.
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
      // With all bits set, the colour is opaque white in any byte order.
      SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
      white_ = Upload(s);
      SDL_FreeSurface(s);
    }
  }
  return {white_, 4, 4, 1, true};
}

// Takes over the prepared surface and frees it after the upload. A result without a texture means
// failure or no content yet.
CachedTexture TextureCache::Make(const Texture& tex, float scale, SDL_Surface* prepared) {
  CachedTexture out;
  SDL_Surface* surface = prepared;
  switch (tex.source) {
    case Texture::Source::File:
      if (!surface) surface = IsSvgPath(tex.path) ? Rasterise(tex, scale) : IMG_Load(tex.path.c_str());
      break;
    case Texture::Source::SvgText:
      if (!surface) surface = Rasterise(tex, scale);
      break;
    case Texture::Source::Pixels:
    case Texture::Source::RenderTarget: {
      // Widened before multiplying, so large sizes do not overflow an int.
      const std::size_t need = static_cast<std::size_t>(std::max(0, tex.width)) * std::max(0, tex.height);
      if (need == 0 || tex.pixels.size() < need) return out;  // nothing captured yet
      // The surface borrows the pixels instead of copying them, and freeing it leaves them in
      // place. The cast is needed only for SDL's signature.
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
    // SVGs made in code share one name here, so only the first failure among them is logged.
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
  // Uses the width really made, after rounding and limits: 71 pixels for a picture 100 wide gives
  // 0.71.
  out.texelScale = tex.width > 0 ? static_cast<float>(surface->w) / static_cast<float>(tex.width) : 1.f;
  SDL_FreeSurface(surface);
  return out;
}

// Scales that round to the same pixel width share a key: 0.7 and 0.704 of a picture 100 wide both
// give -1070.
TextureCache::Key TextureCache::ExactKey(const Texture& tex, float scale) {
  return {&tex, kExactKeys - std::clamp(static_cast<int>(std::lround(tex.width * scale)), 1, kMaxSide)};
}

std::pair<TextureCache::Key, float> TextureCache::KeyFor(const Texture& tex, float scale, const bool* askedEarlier) {
  const bool sized = IsSized(tex);
  int bucket = sized ? BucketFor(scale) : kUnsizedBucket;
  float made = sized ? ScaleOf(bucket) : 1.f;
  if (sized && exact_ && scale > 0) {
    // The exact size once it has held for a frame, so a scale tween does not rasterise anew
    // each frame: it draws from the step above meanwhile.
    const Key exactKey = ExactKey(tex, scale);
    long long seen = 0;
    if (!askedEarlier) {
      long long& noted = lastAsked_[exactKey];
      seen = noted;
      noted = frame_;
    } else if (*askedEarlier) {
      seen = frame_;
    } else if (auto it = lastAsked_.find(exactKey); it != lastAsked_.end()) {
      seen = it->second;
    }
    // A picture seen for the first time is made at its exact size at once: a screen that
    // opens still would otherwise make each of its pictures twice.
    const auto any = entries_.lower_bound(Key{&tex, std::numeric_limits<int>::lowest()});
    const bool firstSight = any == entries_.end() || any->first.first != &tex;
    if (seen >= frame_ - 1 || firstSight || entries_.count(exactKey)) {
      bucket = exactKey.second;
      made = static_cast<float>(kExactKeys - exactKey.second) / static_cast<float>(std::max(1, tex.width));
    }
  }
  return {Key{&tex, bucket}, made};
}

void TextureCache::Prepare(const std::vector<std::pair<const Texture*, float>>& wanted) {
  struct Job {
    Key key;
    const Texture* tex;
    float made;
    SDL_Surface* surface = nullptr;
  };
  // Get takes an exact size at once when it was asked for earlier in the frame: mark the
  // repeated asks (sorted by size, then place, each but the first of a run repeats).
  std::vector<std::pair<Key, std::size_t>>& asks = exactAsks_;
  std::vector<char>& repeated = repeatedAsk_;
  asks.clear();
  repeated.assign(wanted.size(), 0);
  if (exact_)
    for (std::size_t i = 0; i < wanted.size(); ++i)
      if (wanted[i].first && wanted[i].second > 0) asks.emplace_back(ExactKey(*wanted[i].first, wanted[i].second), i);
  std::sort(asks.begin(), asks.end());
  for (std::size_t k = 1; k < asks.size(); ++k)
    if (asks[k].first == asks[k - 1].first) repeated[asks[k].second] = 1;
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const auto [tex, scale] = wanted[i];
    if (!tex || !IsSized(*tex)) continue;
    const bool askedEarlier = repeated[i] != 0;
    // Not a structured binding: the lambda below captures the key, which clang 14 (the web
    // build's compiler) does not allow of a binding.
    const std::pair<Key, float> keyed = KeyFor(*tex, scale, &askedEarlier);
    const Key& key = keyed.first;
    const float made = keyed.second;
    if (auto it = entries_.find(key);
        it != entries_.end() && it->second.source.lock().get() == tex && it->second.version == tex->version)
      continue;
    if (prepared_.count(key) || declined_.count(key) ||
        std::any_of(jobs.begin(), jobs.end(), [&key = key](const Job& j) { return j.key == key; }))
      continue;
    jobs.push_back({key, tex, made});
  }
  if (jobs.size() < 2) return;  // one picture gains nothing from threads
  // The biggest first, so the last to finish is a small one.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    return static_cast<double>(a.tex->width) * a.tex->height * a.made * a.made >
           static_cast<double>(b.tex->width) * b.tex->height * b.made * b.made;
  });
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i].surface = Rasterise(*jobs[i].tex, jobs[i].made);
  };
  // At most four: more threads open a screen a little sooner but raise the peak of memory.
  const unsigned cores = std::max(kThreadsAvailable ? 2u : 1u, WorkerThreads(4));
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < cores && t < jobs.size(); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  for (Job& j : jobs)
    if (j.surface) prepared_[j.key] = {j.surface, j.tex->version};
}

CachedTexture TextureCache::Get(const std::shared_ptr<Texture>& tex, float scale) {
  if (!tex) return {};
  const auto [key, made] = KeyFor(*tex, scale, nullptr);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    Entry& e = it->second;
    if (e.source.lock() == tex && e.version == tex->version) {
      e.lastUsed = frame_;
      return e.tex;
    }
    bytes_ -= std::min(bytes_, BytesOf(e.tex));
    Release(e.tex.texture);
    entries_.erase(it);
  }
  SDL_Surface* prepared = nullptr;
  if (auto p = prepared_.find(key); p != prepared_.end()) {
    if (p->second.version == tex->version) prepared = p->second.surface;
    else SDL_FreeSurface(p->second.surface);
    prepared_.erase(p);
  }
  Entry e;
  e.source = tex;
  e.version = tex->version;
  e.tex = Make(*tex, made, prepared);
  e.lastUsed = frame_;
  entries_[key] = e;
  bytes_ += BytesOf(e.tex);
  return e.tex;
}

void TextureCache::Release(SDL_Texture* texture) {
  if (!texture) return;
  // Called before the texture is destroyed, while the pointer is still valid.
  if (onRelease_) onRelease_(texture);
  SDL_DestroyTexture(texture);
}

void TextureCache::EndFrame() {
  // Prepared for an item that was not drawn after all: not prepared again, so a picture the
  // frame only seems to need is never rasterised at every frame.
  if (declined_.size() > kMaxDeclined) declined_.clear();
  for (auto& [key, p] : prepared_) {
    SDL_FreeSurface(p.surface);
    declined_.insert(key);
  }
  prepared_.clear();
  ++frame_;
  std::erase_if(lastAsked_, [this](const auto& asked) { return asked.second < frame_ - 2; });
  std::vector<std::map<Key, Entry>::iterator>& older = evictable_;
  older.clear();
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
      bytes_ -= std::min(bytes_, BytesOf(it->second.tex));
      Release(it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      if (it->second.lastUsed < frame_ - 1) older.push_back(it);  // not drawn by the frame just ended
      ++it;
    }
  }
  if (bytes_ <= budget_) return;
  std::sort(older.begin(), older.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : older) {
    if (bytes_ <= budget_) break;
    bytes_ -= std::min(bytes_, BytesOf(it->second.tex));
    Release(it->second.tex.texture);
    entries_.erase(it);
  }
}

}  // namespace engine::sdl
