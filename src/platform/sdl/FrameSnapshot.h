#pragma once
// An owned copy of one frame's draw list. The engine's list points at live sprites and labels;
// screenshots and captures may be drawn after those have changed or gone, so the backend
// keeps what it needs by value (sprites share their texture, labels copy their settings).

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render.h"

namespace engine::sdl {

struct LabelStyle {
  std::string text;
  std::string family = "Sans";
  bool bold = false;
  float fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool rightToLeft = false;
  bool wrap = true;
  bool bestFit = false;
  float minFontSize = 10;
  float lineSpacing = 1;
  Color outlineColor = Color::clear();
  float outlineWidth = 0;
  Color shadowColor = Color::clear();
  Vector2 shadowOffset{3, -3};
  float groupAlpha = 1;  // the canvas groups' share of the item's alpha, for outline and shadow
};

struct FrameItem {
  DrawItem::Kind kind = DrawItem::Kind::Image;
  Matrix2D world;
  Rect rect;
  Color color;
  Graphic::Margins margins = Graphic::Margins::Inside;
  std::optional<Sprite> sprite;  // none: a plain coloured rectangle
  ImageShape image;
  LabelStyle label;
};

struct FrameSnapshot {
  Color clearColor{0.06f, 0.09f, 0.12f, 1};
  std::vector<FrameItem> items;
  bool empty() const { return items.empty(); }
};

FrameSnapshot Snapshot(const DrawList& list);

}  // namespace engine::sdl
