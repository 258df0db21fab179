#pragma once
// The small screens around the menus and the game: settings, pause, about and the two
// dialogs. Layout constants are the places scripts and tests tap (reference units from the
// top left).

#include "platform/engine.h"

namespace scenes {

namespace SettingsLayout {
inline constexpr float kCardX = 621, kCardY = 1064, kCardWidth = 1000, kCardHeight = 1420;
inline constexpr float kCloseX = 1050, kCloseY = 410;
inline constexpr float kRowX = 621, kFirstRowY = 640, kRowStep = 165;
inline constexpr float kSwitchX = 930;  // the switches sit at the far end of their rows
inline constexpr float SwitchX(bool rightToLeft) { return rightToLeft ? 1242 - kSwitchX : kSwitchX; }
inline constexpr float RowY(int row) { return kFirstRowY + kRowStep * row; }
// Rows: 0 sound, 1 music, 2 language, 3 about, 4 privacy, 5 support, 6 pace.
inline constexpr float kGearX = 1160, kGearY = 300;  // the main menu's settings button
}  // namespace SettingsLayout

namespace PauseLayout {
inline constexpr float kCardY = 1104, kCardHeight = 1100;
inline constexpr float kResumeY = 880, kQuitY = 1060;
inline constexpr float kSoundY = 1260, kMusicY = 1420;
inline constexpr float kSwitchX = SettingsLayout::kSwitchX;
}  // namespace PauseLayout

namespace DialogLayout {
inline constexpr float kCardY = 1104, kCardHeight = 820;
inline constexpr float kYesX = 400, kNoX = 842, kButtonsY = 1330;  // no sits on the right, as on phones
}  // namespace DialogLayout

namespace AboutLayout {
inline constexpr float kCardY = 1104, kCardHeight = 1300;
inline constexpr float kMoreGamesY = 1400, kWebsiteY = 1570;
inline constexpr float kCloseX = 1050, kCloseY = 510;
}  // namespace AboutLayout

namespace RateUsLayout {
inline constexpr float kCardY = 1104, kCardHeight = 1100;
inline constexpr float kYesY = 1250, kOthersY = 1430;  // maybe later on the left, no on the right
}  // namespace RateUsLayout

void BuildSettingsScreen(engine::Scene& scene);
void BuildRateUs(engine::Scene& scene);
void BuildInternetAlert(engine::Scene& scene);
void BuildPauseScreen(engine::Scene& scene);
void BuildAboutScreen(engine::Scene& scene);
void BuildYesNoAlert(engine::Scene& scene);
void BuildExitDialog(engine::Scene& scene);

}  // namespace scenes
