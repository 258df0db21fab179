#pragma once
// The games history's screens: the profile's games page
// "04 Additive Menus/01 Main Menu/Player Profile/Scene/Games" and a game's hands and moves
// "04 Additive Menus/05 Game/Result screen/Hands", both overlays.

#include "platform/engine.h"

namespace scenes {

void BuildGamesPage(engine::Scene& scene);
void BuildGameHands(engine::Scene& scene);

// Where things sit, from the top left of the 1242 x 2208 reference area.
namespace HistoryLayout {
inline constexpr float kCardY = 1104, kCardWidth = 1080, kCardHeight = 1880;
inline constexpr float kTop = kCardY - kCardHeight / 2;
inline constexpr float kCloseX = 1080, kCloseY = kTop + 86;
inline constexpr float kListTop = kTop + 200;  // the games page's list
inline constexpr float kRowPitch = 200;
// The hands screen: the two hands, then the moves.
inline constexpr float kSummaryY = kTop + 175;
inline constexpr float kPlayerHandY = kTop + 390, kComputerHandY = kTop + 690;
inline constexpr float kMovesTop = kTop + 900;
inline constexpr float kMovePitch = 120;
}  // namespace HistoryLayout

}  // namespace scenes
