#pragma once
// The front door: the splash "01 Splash Module/Splash" and the main menu
// "02 Main Module/MainMenu" with its strip of five panels under the tab bar.

#include "platform/engine.h"

namespace scenes {

void BuildSplash(engine::Scene& scene);
void BuildMainMenu(engine::Scene& scene);
// "04 Additive Menus/01 Main Menu/Free play/Free play", over the main menu.
void BuildFreePlaySheet(engine::Scene& scene);

// Where things sit, in reference units from the top left (1242 x 2208), for the screens and
// for scripts and tests that touch them.
namespace MainMenuLayout {
inline constexpr float kTabBarHeight = 250;
inline constexpr float kTabBarY = 2208 - kTabBarHeight / 2;  // centre of the tab row
inline constexpr float kTabWidth = 1242.0f / 5;
inline constexpr float TabX(int index) { return kTabWidth * (index + 0.5f); }
inline constexpr float kStripHeight = 2208 - kTabBarHeight;  // the panels stand above the bar
inline constexpr float kAvatarX = 150, kAvatarY = 165, kAvatarSize = 210;
inline constexpr float kPlayX = 621, kPlayY = 1445;
inline constexpr float kFreePlayX = 1112, kFreePlayY = kPlayY;  // beside Play, the free-play sheet
inline constexpr float kCoinsX = 840, kHeartsX = 1095, kCountersY = 130;
inline constexpr float kHeartsPlusX = 1190;
inline constexpr engine::Vector2 kCoinsPillSize{270, 92}, kHeartsPillSize{230, 92};
inline constexpr float kCoinsIconSize = 104, kHeartsIconSize = 84;
}  // namespace MainMenuLayout

// The free-play sheet: a row of three ways to play, a row of three strengths, start.
namespace FreePlayLayout {
inline constexpr float kCardY = 1104, kCardWidth = 1000, kCardHeight = 1120;
inline constexpr float kCardTop = kCardY - kCardHeight / 2;
inline constexpr float kCloseX = 1050, kCloseY = kCardTop + 56;
inline constexpr float ChoiceX(int index) { return 621 + 320.0f * static_cast<float>(index - 1); }
inline constexpr float kModesY = kCardTop + 360, kStrengthsY = kCardTop + 640, kStartY = kCardTop + 920;
}  // namespace FreePlayLayout

}  // namespace scenes
