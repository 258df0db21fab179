#include "platform/sdl/FrameSnapshot.h"

namespace engine::sdl {

FrameSnapshot Snapshot(const DrawList& list) {
  FrameSnapshot out;
  out.clearColor = list.clearColor;
  out.items.reserve(list.items.size());
  for (const DrawItem& d : list.items) {
    FrameItem f;
    f.kind = d.kind;
    f.world = d.world;
    f.rect = d.rect;
    f.color = d.color;
    f.margins = d.margins;
    if (d.kind == DrawItem::Kind::Image) {
      if (d.sprite) f.sprite = *d.sprite;
      f.image = d.image;
    } else {
      if (!d.text || d.text->text.empty()) continue;
      const Text& t = *d.text;
      LabelStyle& s = f.label;
      s.text = t.text;
      if (t.font) {
        s.family = t.font->family;
        s.bold = t.font->bold;
      }
      s.bold = s.bold || t.bold;
      s.fontSize = t.fontSize;
      s.alignment = t.alignment;
      s.rightToLeft = t.rightToLeft;
      s.wrap = t.wrap;
      s.bestFit = t.bestFit;
      s.minFontSize = t.minFontSize;
      s.lineSpacing = t.lineSpacing;
      s.outlineColor = t.outlineColor;
      s.outlineWidth = t.outlineWidth;
      s.shadowColor = t.shadowColor;
      s.shadowOffset = t.shadowOffset;
      // The item's alpha is the label's own times its groups'; outline and shadow get the
      // groups' part only.
      s.groupAlpha = t.color.a > 0.0001f ? Mathf::Clamp01(d.color.a / t.color.a) : 0.f;
    }
    out.items.push_back(std::move(f));
  }
  out.versions.reserve(out.items.size());
  for (const FrameItem& f : out.items) out.versions.push_back(VersionOf(f));
  return out;
}

namespace {

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameLabel(const LabelStyle& a, const LabelStyle& b) {
  return a.text == b.text && a.family == b.family && a.bold == b.bold && a.fontSize == b.fontSize &&
         a.alignment == b.alignment && a.rightToLeft == b.rightToLeft && a.wrap == b.wrap && a.bestFit == b.bestFit &&
         a.minFontSize == b.minFontSize && a.lineSpacing == b.lineSpacing && SameColor(a.outlineColor, b.outlineColor) &&
         a.outlineWidth == b.outlineWidth && SameColor(a.shadowColor, b.shadowColor) &&
         a.shadowOffset.x == b.shadowOffset.x && a.shadowOffset.y == b.shadowOffset.y && a.groupAlpha == b.groupAlpha;
}

}  // namespace

std::uint64_t VersionOf(const FrameItem& item) {
  return item.sprite && item.sprite->texture ? item.sprite->texture->version : 0;
}

bool SameItem(const FrameItem& a, const FrameItem& b) {
  if (a.kind != b.kind || !SameRect(a.rect, b.rect) || !SameColor(a.color, b.color) || a.margins != b.margins)
    return false;
  const Matrix2D &m = a.world, &n = b.world;
  if (m.a != n.a || m.b != n.b || m.c != n.c || m.d != n.d || m.tx != n.tx || m.ty != n.ty) return false;
  if (a.kind == DrawItem::Kind::Text) return SameLabel(a.label, b.label);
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

bool SameFrame(const FrameSnapshot& a, const FrameSnapshot& b) {
  if (!SameColor(a.clearColor, b.clearColor) || a.items.size() != b.items.size() || a.versions != b.versions)
    return false;
  for (std::size_t i = 0; i < a.items.size(); ++i)
    if (!SameItem(a.items[i], b.items[i])) return false;
  return true;
}

}  // namespace engine::sdl
