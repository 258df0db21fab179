#include "scenes/kit/LabelStyles.h"

namespace scenes::kit {

using engine::Color;

namespace {

// Bold white with a dark ink outline, readable over any art.
LabelStyle Outlined(float size, float outlineWidth) {
  LabelStyle s;
  s.size = size;
  s.bold = true;
  s.outline = Color(0.05f, 0.06f, 0.15f, 0.85f);
  s.outlineWidth = outlineWidth;
  return s;
}

}  // namespace

LabelStyle Title() { return Outlined(92, 6); }
LabelStyle Counter() { return Outlined(56, 4); }
LabelStyle ButtonText() { return Outlined(60, 4); }

LabelStyle Body() {
  LabelStyle s = Outlined(48, 4);
  s.bold = false;
  s.color = Color::FromHex(0xD9DEF5);
  return s;
}

}  // namespace scenes::kit
