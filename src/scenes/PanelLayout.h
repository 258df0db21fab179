#pragma once
// What the main menu's panels of this folder share: the title banner with its line, and the
// room they leave at the bottom for the tab bar's shadow.

#include "kit/ScrollRectContentController.h"
#include "kit/VerticalListLayout.h"
#include "platform/engine.h"
#include "platform/localization.h"

namespace scenes {

namespace PanelLayout {
inline constexpr float kBannerY = 150;
inline constexpr float kSubtitleY = 262;
inline constexpr float kBottomMargin = 16;
inline constexpr float kRoadButtonX = 110;  // the arenas panel's road button, from the panel's side
}  // namespace PanelLayout

// The gold banner with the panel's title across it and a line under it, centred at the top.
void BuildPanelTitle(engine::Scene& scene, engine::RectTransform* panel, engine::LocalizedString title,
                     engine::LocalizedString line);

// A vertical scroll list on `list`: drags caught across it, rows fading at its edges, a
// layout of rows `pitch` apart from the top, and a controller telling rows when they are in
// sight (`ahead` units beyond both edges count as in sight).
struct PanelScrollList {
  engine::ScrollRect& scroll;
  engine::RectTransform& rows;
  ZelboHelpers::VerticalListLayout& layout;
  ZelboHelpers::ScrollRectContentController& controller;
};
// `ahead`: how far past the view's top and bottom edges rows count as in sight (negative: only
// once that far inside).
PanelScrollList BuildPanelScrollList(engine::Scene& scene, engine::GameObject& list, float pitch, float ahead);

}  // namespace scenes
