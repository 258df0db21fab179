/*
 * Keeps the unchanged leading items of a frame in a texture that can be copied in their place.
 * Track has to run first in a frame: it counts the unchanged items and drops a layer that holds
 * more than those. Begin and End enclose the drawing into the texture, and CopyTo puts it on the
 * current target. The item count is zero until End sets it, so a half-drawn layer is not taken as
 * usable.
 */
#include "platform/sdl/StaticLayer.h"

#include <cstring>

#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

// Floats are compared exactly here and below: the smallest change of a value counts as a change.
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool SameArea(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A label field that alters the picture has to be compared here or in Same, or the layer would go
// on showing the old text.
bool SameLabel(const LabelStyle& a, const LabelStyle& b) {
  return a.text == b.text && a.family == b.family && a.bold == b.bold && a.fontSize == b.fontSize &&
         a.alignment == b.alignment && a.rightToLeft == b.rightToLeft && a.wrap == b.wrap && a.bestFit == b.bestFit &&
         a.minFontSize == b.minFontSize && a.lineSpacing == b.lineSpacing && SameColor(a.outlineColor, b.outlineColor) &&
         a.outlineWidth == b.outlineWidth && SameColor(a.shadowColor, b.shadowColor) &&
         a.shadowOffset.x == b.shadowOffset.x && a.shadowOffset.y == b.shadowOffset.y && a.groupAlpha == b.groupAlpha;
}

// Tells new content in the same texture object, which comparing pointers would miss. Items without
// a texture give 0.
std::uint64_t VersionOf(const FrameItem& item) {
  return item.sprite && item.sprite->texture ? item.sprite->texture->version : 0;
}

}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

StaticLayer::~StaticLayer() { Drop(); }

void StaticLayer::Drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  items_ = 0;
}

// Text items are settled by their label alone; sprite and image shape are compared for the other
// kinds.
bool StaticLayer::Same(const FrameItem& a, const FrameItem& b) {
  if (a.kind != b.kind || !SameRect(a.rect, b.rect) || !SameColor(a.color, b.color) || a.margins != b.margins)
    return false;
  const Matrix2D &m = a.world, &n = b.world;
  if (m.a != n.a || m.b != n.b || m.c != n.c || m.d != n.d || m.tx != n.tx || m.ty != n.ty) return false;
  if (a.kind == DrawItem::Kind::Text) return SameLabel(a.label, b.label);
  // Both must have a sprite or both lack one before either is dereferenced.
  if (a.sprite.has_value() != b.sprite.has_value()) return false;
  if (a.sprite) {
    const Sprite &s = *a.sprite, &t = *b.sprite;
    if (s.texture != t.texture || !SameRect(s.rect, t.rect) || s.borderLeft != t.borderLeft ||
        s.borderBottom != t.borderBottom || s.borderRight != t.borderRight || s.borderTop != t.borderTop)
      return false;
  }
  const ImageShape &p = a.image, &q = b.image;
  return p.type == q.type && p.fillMethod == q.fillMethod && p.fillOrigin == q.fillOrigin &&
         p.fillAmount == q.fillAmount && p.fillClockwise == q.fillClockwise && p.preserveAspect == q.preserveAspect;
}

std::size_t StaticLayer::Track(const FrameSnapshot& frame, const SDL_Rect& area) {
  std::size_t stable = 0;
  // Another area or clear colour changes the whole picture, so the count stays 0.
  if (SameArea(area, previousArea_) && SameColor(frame.clearColor, previousClear_)) {
    const std::size_t n = std::min(frame.items.size(), previous_.size());
    // Stops at the first difference: A B X D after A B C D gives 2, although D is unchanged.
    while (stable < n && Same(frame.items[stable], previous_[stable]) &&
           VersionOf(frame.items[stable]) == previousVersions_[stable])
      ++stable;
  }
  // A layer of 3 items goes when only 2 are stable, and stays when 5 are.
  if (items_ > stable) Drop();
  // Must come before previous_ is replaced. With counts 0, 5, 5 the third call leaves 5 here,
  // equal to the new count, which is what Worth looks for.
  previousStable_ = previous_.empty() ? 0 : lastStable_;
  lastStable_ = stable;
  previous_ = frame.items;
  previousVersions_.resize(frame.items.size());
  // Versions are stored as numbers because reading them later through the old items would give the
  // textures' current versions.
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
