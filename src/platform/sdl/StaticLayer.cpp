#include "platform/sdl/StaticLayer.h"

#include <cstring>

#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

bool SameArea(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

StaticLayer::~StaticLayer() { Drop(); }

void StaticLayer::Drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  items_ = 0;
}

std::size_t StaticLayer::Track(const FrameSnapshot& frame, const SDL_Rect& area) {
  std::size_t stable = 0;
  if (SameArea(area, previousArea_) && SameColor(frame.clearColor, previousClear_)) {
    const std::size_t n = std::min(frame.items.size(), previous_.size());
    while (stable < n && SameItem(frame.items[stable], previous_[stable]) &&
           VersionOf(frame.items[stable]) == previousVersions_[stable])
      ++stable;
  }
  if (items_ > stable) Drop();
  previousStable_ = previous_.empty() ? 0 : lastStable_;
  lastStable_ = stable;
  previous_ = frame.items;
  previousVersions_.resize(frame.items.size());
  for (std::size_t i = 0; i < frame.items.size(); ++i) previousVersions_[i] = VersionOf(frame.items[i]);
  previousArea_ = area;
  previousClear_ = frame.clearColor;
  return stable;
}

bool StaticLayer::Covers(std::size_t stable, const SDL_Rect& area) const {
  // The layer may hold fewer items than are stable; the rest still have to be drawn after it.
  return texture_ && items_ > 0 && items_ <= stable && SameArea(area, area_);
}

bool StaticLayer::Begin(const SDL_Rect& area) {
  if (area.w <= 0 || area.h <= 0) return false;
  // A layer is tied to position as well as size, so a moved area needs a new one.
  if (texture_ && !SameArea(area, area_)) Drop();
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!texture_) return false;
    // The copy replaces what lies beneath it, without blending.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    Drop();
    return false;
  }
  area_ = area;
  // A reused texture still has its old picture; a count of 0 keeps Covers false until End.
  items_ = 0;
  return true;
}

void StaticLayer::End(std::size_t items) {
  // A null target is the renderer's default one.
  SDL_SetRenderTarget(renderer_, nullptr);
  items_ = items;
}

void StaticLayer::CopyTo(const SDL_Rect& area) {
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &area);
}

}  // namespace engine::sdl
