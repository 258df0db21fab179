#pragma once
// The arena road "04 Additive Menus/05 Game/Win screen/roads": where its pieces sit, in
// reference units from the top left (scripts and tests tap these).

#include "platform/engine.h"

namespace scenes {

void BuildRoadScreen(engine::Scene& scene);

namespace RoadLayout {
// The road's origin: the player's pin moves in local y above it.
inline constexpr float kOriginY = 1860;
inline constexpr float kPlateBelowPin = 70;  // the pin stands on the stage it has reached
inline constexpr float kGateBelowPin = 60;   // and at the arena's door
inline constexpr float kStageLocalY[6] = {130, 403.9f, 659.7f, 917.4f, 1176, 1436};  // stages 1-5, arena
inline constexpr float StagePinY(int stage) { return kOriginY - kStageLocalY[stage]; }
inline constexpr float StagePlateY(int stage) { return StagePinY(stage) + (stage == 5 ? kGateBelowPin : kPlateBelowPin); }
inline constexpr float kStageX = 621;
inline constexpr float kBackX = 100, kTopY = 110;
inline constexpr float kGearX = 1142;
inline constexpr float kCoinsX = 240, kInfoY = 240;
inline constexpr float kCountersX = 930;
inline constexpr float kCoinsPlusX = 395;
inline constexpr float kPlayX = 621, kPlayY = 2090;
// The tutorial's cards and their Next buttons.
inline constexpr float kTutorialY = 1104, kTutorialNextY = 1254;
// The older settings panel over the road.
inline constexpr float kPanelY = 1104;
inline constexpr float kPanelSoundY = 1060, kPanelMusicY = 1220, kPanelCoinsY = 1400;
inline constexpr float kPanelBoxX = 920;  // the tick boxes at the rows' right end (mirrored in Arabic)
inline constexpr float kPanelCloseX = 1020, kPanelCloseY = 690;
}  // namespace RoadLayout

}  // namespace scenes
