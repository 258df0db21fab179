#pragma once
// The fortune wheel's screen: a free spin, the top-10 bonus and the payout by advert.

#include "platform/engine.h"

namespace scenes {

void BuildSpinTheWheel(engine::Scene& scene);

// Where things sit, in reference units from the top left, for scripts and tests.
namespace WheelLayout {
inline constexpr float kWheelX = 621, kWheelY = 1130;   // the wheel's centre
inline constexpr float kRimSize = 1040;                 // the wheel with its rim
inline constexpr float kFaceSize = kRimSize * 1000 / 1120;  // the turning face (art 1000 in 1120)
inline constexpr float kSpinX = 621, kSpinY = 1775;     // the spin button
inline constexpr float kCloseX = 1150, kCloseY = 345;   // the close button
// The top-10 panel and its collect button.
inline constexpr float kPanelX = 621, kPanelY = 1430, kPanelWidth = 1040, kPanelHeight = 900;
inline constexpr float kCollectX = 621, kCollectY = 1730;
inline constexpr int kSortingOrder = 75;  // over the menus and the stores, under the reward scenes
}  // namespace WheelLayout

}  // namespace scenes
