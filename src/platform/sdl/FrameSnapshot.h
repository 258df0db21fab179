#pragma once
// An owned copy of one frame's draw list. The engine's list points at live sprites and labels;
// screenshots and captures may be drawn after those have changed or gone, so the backend
// keeps what it needs by value (sprites share their texture, labels copy their settings).

#include <cstdint>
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
  // The version of each item's texture when the frame was taken (0 without one): a texture
  // may change its pixels in place.
  std::vector<std::uint64_t> versions;
  bool empty() const { return items.empty(); }
};

FrameSnapshot Snapshot(const DrawList& list);

// The texture version an item draws now (0 without one).
std::uint64_t VersionOf(const FrameItem& item);
// Whether two items draw the same, their textures' pixels aside.
bool SameItem(const FrameItem& a, const FrameItem& b);
// Whether two frames draw the same pixels: the same items from textures of the same versions.
bool SameFrame(const FrameSnapshot& a, const FrameSnapshot& b);

}  // namespace engine::sdl
