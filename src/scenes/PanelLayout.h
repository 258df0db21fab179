#pragma once
// What the main menu's panels of this folder share: the title banner with its line, and the
// room they leave at the bottom for the tab bar's shadow.

#include "platform/engine.h"
#include "platform/localization.h"

namespace scenes {

namespace PanelLayout {
inline constexpr float kBannerY = 150;
inline constexpr float kSubtitleY = 262;
inline constexpr float kBottomMargin = 16;
}  // namespace PanelLayout

// The gold banner with the panel's title across it and a line under it, centred at the top.
void BuildPanelTitle(engine::Scene& scene, engine::RectTransform* panel, engine::LocalizedString title,
                     engine::LocalizedString line);

}  // namespace scenes
