/*
 * Copies a draw list into a snapshot that can be drawn later without the live sprites and labels.
 * Items keep their order, images take their sprite and shape, and labels take the text settings
 * that the drawer needs.
 */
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
      // Labels with nothing to show are left out, so the snapshot may hold fewer items than the
      // list.
      if (!d.text || d.text->text.empty()) continue;
      const Text& t = *d.text;
      LabelStyle& s = f.label;
      s.text = t.text;
      // Without a font the family keeps LabelStyle's default, "Sans".
      if (t.font) {
        s.family = t.font->family;
        s.bold = t.font->bold;
      }
      // Either the font or the label can ask for bold.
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
  return out;
}

}  // namespace engine::sdl
