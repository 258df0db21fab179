#pragma once
// The house advertisement overlay.

#include "platform/engine.h"

namespace scenes {

void BuildHouseAd(engine::Scene& scene);

// Where things sit, in reference units from the top left, for scripts and tests.
namespace HouseAdLayout {
inline constexpr float kCloseX = 1110, kCloseY = 150;  // the close button, once the reward is earned
inline constexpr float kSeconds = 6;                   // how long until it is earned
}  // namespace HouseAdLayout

}  // namespace scenes
