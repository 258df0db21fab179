#pragma once
// The named looks of the game's labels. Start from one and adjust what a screen needs:
//   kit::Title().Size(150).Colors(gold, brown)   kit::Body().Fill(cream).Bold()

#include <string>

#include "platform/engine.h"

namespace scenes::kit {

struct LabelStyle {
  float size = 48;
  bool bold = false;
  engine::Color color = engine::Color::white();
  engine::Color outline = engine::Color::clear();
  float outlineWidth = 0;
  engine::Color shadow = engine::Color(0, 0, 0, 0.35f);
  engine::Vector2 shadowOffset{0, -5};
  bool wrap = true;
  bool bestFit = true;  // shrinks to fit, down to 60 % of the size
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  std::string font = "Interface";  // entry of the font table: the face per locale

  LabelStyle& Size(float s) { size = s; return *this; }
  LabelStyle& Bold(bool b = true) { bold = b; return *this; }
  LabelStyle& Fill(engine::Color c) { color = c; return *this; }
  LabelStyle& Colors(engine::Color fill, engine::Color outlineColour) {
    color = fill;
    outline = outlineColour;
    return *this;
  }
  LabelStyle& Outline(engine::Color c, float width) { outline = c; outlineWidth = width; return *this; }
  LabelStyle& Shadow(engine::Color c, engine::Vector2 offset) { shadow = c; shadowOffset = offset; return *this; }
  LabelStyle& Wrap(bool w) { wrap = w; return *this; }
  LabelStyle& BestFit(bool b) { bestFit = b; return *this; }
};

// Big outlined headings of cards and screens.
LabelStyle Title();
// Sentences and captions.
LabelStyle Body();
// Numbers: counters, streaks, stocks.
LabelStyle Counter();
// Text across a button.
LabelStyle ButtonText();

// The table of fonts per locale ("Localization/Fonts").
inline constexpr const char* kFontTable = "Fonts";

}  // namespace scenes::kit
