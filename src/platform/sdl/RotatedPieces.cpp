#include "platform/sdl/RotatedPieces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TintedBlend.h"

namespace engine::sdl {

namespace {
constexpr int kLargestPiece = 512;  // larger ones are drawn straight, not kept
constexpr long long kKeepFrames = 180;
// Without a budget given, the kept pieces may hold three frames' worth of pixels: a table's
// tiles at their angles take a fraction of that.
constexpr std::size_t kFramesOfPieces = 3;
constexpr std::size_t kLeastBudget = std::size_t{4} << 20;
}  // namespace

RotatedPieces::RotatedPieces(SDL_Renderer* renderer, SDL_Surface* frame, std::size_t budgetBytes)
    : renderer_(renderer), frameSurface_(frame), budget_(budgetBytes) {
  SDL_RendererInfo info{};
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
              std::strcmp(info.name, "software") == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
  if (budget_ == 0) budget_ = FramesOfPixels(renderer, kFramesOfPieces, kLeastBudget);
}

RotatedPieces::~RotatedPieces() { Clear(); }

void RotatedPieces::Clear() {
  for (auto& [key, p] : pieces_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  pieces_.clear();
  asked_.clear();
  bytes_ = 0;
}

std::size_t RotatedPieces::BytesOf(const Piece& p) {
  const std::size_t texture = p.texture ? static_cast<std::size_t>(p.width) * p.height * 4 : 0;
  return texture + (p.pixels.capacity() + p.tinted.capacity()) * sizeof(Uint32);
}

std::map<RotatedPieces::Key, RotatedPieces::Piece>::iterator RotatedPieces::Drop(std::map<Key, Piece>::iterator it) {
  bytes_ -= std::min(bytes_, BytesOf(it->second));
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  return pieces_.erase(it);
}

bool RotatedPieces::MakeRoom(std::size_t more) {
  if (more > budget_) return false;
  while (bytes_ + more > budget_) {
    auto oldest = pieces_.end();
    for (auto it = pieces_.begin(); it != pieces_.end(); ++it)
      if (it->second.lastUsed < frame_ && (oldest == pieces_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == pieces_.end()) return false;
    Drop(oldest);
  }
  return true;
}

void RotatedPieces::Forget(SDL_Texture* tex) {
  // Keys start with the texture, so its pieces lie together.
  constexpr int kLeast = std::numeric_limits<int>::lowest();
  constexpr float kLeastF = std::numeric_limits<float>::lowest();
  const Key least{tex, kLeast, kLeast, kLeast, kLeast, kLeastF, kLeastF, kLeastF, false};
  auto it = pieces_.lower_bound(least);
  while (it != pieces_.end() && std::get<0>(it->first) == tex) it = Drop(it);
  auto asked = asked_.lower_bound(least);
  while (asked != asked_.end() && std::get<0>(asked->first) == tex) asked = asked_.erase(asked);
}

void RotatedPieces::EndFrame() {
  // Keys drawn this frame stay candidates for the next one; older ones turned on.
  std::erase_if(asked_, [this](const auto& a) { return a.second < frame_; });
  ++frame_;
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames)
      it = Drop(it);
    else
      ++it;
  }
}

// Keeps only the part with any coverage: the clear corners would be blended for nothing.
void RotatedPieces::Crop(Piece& p) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(p.size) * p.size);
  if (SDL_RenderReadPixels(renderer_, nullptr, kTextureFormat, pixels.data(), p.size * 4) != 0) return;
  int x0 = p.size, y0 = p.size, x1 = -1, y1 = -1;
  for (int y = 0; y < p.size; ++y)
    for (int x = 0; x < p.size; ++x)
      if (pixels[static_cast<std::size_t>(y) * p.size + x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  SDL_Texture* cropped = nullptr;
  if (x1 >= x0 && y1 >= y0) {
    cropped = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, x1 - x0 + 1, y1 - y0 + 1);
    if (!cropped) return;
    SDL_UpdateTexture(cropped, nullptr, pixels.data() + static_cast<std::size_t>(y0) * p.size + x0, p.size * 4);
    SDL_SetTextureBlendMode(cropped, SDL_BLENDMODE_BLEND);
    // The kept part stays for tinted draws, gathered in the read-back buffer itself.
    const int w = x1 - x0 + 1;
    for (int y = y0; y <= y1; ++y)
      std::memmove(pixels.data() + static_cast<std::size_t>(y - y0) * w,
                   pixels.data() + static_cast<std::size_t>(y) * p.size + x0, static_cast<std::size_t>(w) * 4);
    pixels.resize(static_cast<std::size_t>(w) * (y1 - y0 + 1));
    pixels.shrink_to_fit();
    p.pixels = std::move(pixels);
  }
  SDL_DestroyTexture(p.texture);
  p.texture = cropped;
  p.left -= x0;
  p.top -= y0;
  p.width = x1 - x0 + 1;
  p.height = y1 - y0 + 1;
}

RotatedPieces::Piece RotatedPieces::Make(SDL_Texture* tex, const SDL_Rect& src, float w, float h, float angle,
                                         bool mirrored) {
  Piece p;
  p.size = static_cast<int>(std::ceil(std::hypot(w, h))) + 4;
  if (p.size > kLargestPiece) return p;
  p.texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, p.size, p.size);
  if (!p.texture) return p;
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);

  // Switching targets resets the clip: it is put back for the target being drawn.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(tex, &r, &g, &b);
  SDL_GetTextureAlphaMod(tex, &a);
  SDL_GetTextureBlendMode(tex, &mode);

  SDL_SetRenderTarget(renderer_, p.texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Without blending SDL copies its rotated pixels, alpha and all, into the clear layer;
  // colour and alpha are applied when the piece is blended, as SDL applies them after
  // rotating.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  p.left = (p.size - static_cast<int>(std::ceil(w))) / 2;
  p.top = (p.size - static_cast<int>(std::ceil(h))) / 2;
  const SDL_FRect at{static_cast<float>(p.left), static_cast<float>(p.top), w, h};
  SDL_RenderCopyExF(renderer_, tex, &src, &at, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  Crop(p);

  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureColorMod(tex, r, g, b);
  SDL_SetTextureAlphaMod(tex, a);
  SDL_SetTextureBlendMode(tex, mode);
  return p;
}

bool RotatedPieces::Draw(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, float angle, bool mirrored) {
  if (!software_) return false;
  const Key key{tex, src.x, src.y, src.w, src.h, dst.w, dst.h, angle, mirrored};
  auto it = pieces_.find(key);
  if (it == pieces_.end()) {
    // A piece is worth making when it is drawn again as it was on the frame before.
    auto asked = asked_.find(key);
    if (asked == asked_.end() || asked->second != frame_ - 1) {
      asked_[key] = frame_;
      return false;
    }
    asked_.erase(asked);
    const int side = static_cast<int>(std::ceil(std::hypot(dst.w, dst.h))) + 4;
    // Kept, it holds at most three copies of a layer `side` square: texture, pixels, tinted.
    if (side > kLargestPiece || !MakeRoom(static_cast<std::size_t>(side) * side * 4 * 3)) return false;
    Piece made = Make(tex, src, dst.w, dst.h, angle, mirrored);
    if (!made.texture) return false;
    bytes_ += BytesOf(made);
    it = pieces_.emplace(key, std::move(made)).first;
  }
  Piece& p = it->second;
  if (!p.texture) return false;
  p.lastUsed = frame_;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(tex, &r, &g, &b);
  SDL_GetTextureAlphaMod(tex, &a);
  SDL_SetTextureColorMod(p.texture, r, g, b);
  SDL_SetTextureAlphaMod(p.texture, a);
  // SDL places a rotated copy at the whole pixel its rectangle's corner truncates to.
  const SDL_Rect place{static_cast<int>(dst.x) - p.left, static_cast<int>(dst.y) - p.top, p.width, p.height};
  const SDL_Color tint{r, g, b, a};
  if (Modulates(tint) && BlendIntoFrame(p, place, tint)) return true;
  SDL_RenderCopy(renderer_, p.texture, nullptr, &place);
  return true;
}

SDL_Surface* RotatedPieces::Frame() const {
  if (SDL_GetRenderTarget(renderer_)) return nullptr;  // drawing into a layer
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* s = frameSurface_ ? frameSurface_ : window ? SDL_GetWindowSurface(window) : nullptr;
  if (!s || !s->format || (s->format->format != kTextureFormat && s->format->format != SDL_PIXELFORMAT_RGB888))
    return nullptr;
  // Only where renderer pixels are frame pixels.
  int w = 0, h = 0;
  SDL_Rect view{};
  float sx = 0, sy = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RenderGetViewport(renderer_, &view);
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (w != s->w || h != s->h || view.x != 0 || view.y != 0 || view.w != w || view.h != h || sx != 1 || sy != 1)
    return nullptr;
  return s;
}

namespace {

// The part of `place` inside the frame and the renderer's clip; false when none is.
bool Reachable(SDL_Renderer* renderer, const SDL_Surface* frame, const SDL_Rect& place, SDL_Rect& at) {
  SDL_Rect bounds{0, 0, frame->w, frame->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
  }
  return SDL_IntersectRect(&place, &bounds, &at);
}

// Blends into the frame at `at`, through `blend(pixels, pitch)` (in pixels, from `at`).
template <class Blend>
bool BlendInto(SDL_Renderer* renderer, SDL_Surface* frame, const SDL_Rect& at, Blend blend) {
  // What the renderer still holds lands first, so the order of draws stays.
  SDL_RenderFlush(renderer);
  if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) != 0) return false;
  const int pitch = frame->pitch / 4;
  blend(static_cast<Uint32*>(frame->pixels) + static_cast<std::ptrdiff_t>(at.y) * pitch + at.x, pitch,
        frame->format->format == SDL_PIXELFORMAT_RGB888);
  if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
  return true;
}

}  // namespace

bool RotatedPieces::BlendIntoFrame(Piece& p, const SDL_Rect& place, SDL_Color tint) {
  if (p.pixels.size() != static_cast<std::size_t>(p.width) * p.height) return false;
  SDL_Surface* frame = Frame();
  if (!frame) return false;
  SDL_Rect at{};
  if (!Reachable(renderer_, frame, place, at)) return true;
  if (p.tinted.empty() || p.tint.r != tint.r || p.tint.g != tint.g || p.tint.b != tint.b || p.tint.a != tint.a) {
    const std::size_t before = p.tinted.capacity();
    p.tinted.resize(p.pixels.size());
    bytes_ += (p.tinted.capacity() - before) * sizeof(Uint32);
    PremultiplyTinted(p.pixels.data(), p.pixels.size(), tint, p.tinted.data());
    p.tint = tint;
  }
  const Uint32* src = p.tinted.data() + static_cast<std::size_t>(at.y - place.y) * p.width + (at.x - place.x);
  return BlendInto(renderer_, frame, at, [&](Uint32* dst, int pitch, bool rgb) {
    BlendPremultiplied(src, p.width, dst, pitch, at.w, at.h, rgb);
  });
}

bool RotatedPieces::FillIntoFrame(const SDL_Rect& place, SDL_Color tint) {
  // Untinted white is SDL's plain copy, which sets a window frame's unused byte as well.
  if (!Modulates(tint)) return false;
  SDL_Surface* frame = Frame();
  if (!frame) return false;
  SDL_Rect at{};
  if (!Reachable(renderer_, frame, place, at)) return true;
  const Uint32 white = 0xFFFFFFFFu;
  Uint32 pixel = 0;
  PremultiplyTinted(&white, 1, tint, &pixel);
  return BlendInto(renderer_, frame, at, [&](Uint32* dst, int pitch, bool rgb) { BlendSolid(pixel, dst, pitch, at.w, at.h, rgb); });
}

}  // namespace engine::sdl
