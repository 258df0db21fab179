#pragma once
// A developer scene that hosts the arenas and leaderboard panels over the arena background,
// with plain tabs and a way to the profile, to see them without the main menu.

#include "platform/engine.h"

namespace scenes {

inline constexpr const char* kPanelsShowcaseScene = "00 Showcase/Panels";
void BuildPanelsShowcase(engine::Scene& scene);
// Every arena's large picture side by side, grey ones under them.
inline constexpr const char* kArenaPicturesScene = "00 Showcase/Arena Pictures";
void BuildArenaPictures(engine::Scene& scene);

// The developer tabs, from the top left.
namespace PanelsShowcaseLayout {
inline constexpr float kTabsY = 2090;
inline constexpr float kArenasX = 230, kProfileX = 621, kLeaderboardX = 1012;
inline constexpr float kLanguageX = 1160, kLanguageY = 56, kStreakX = 82;
}  // namespace PanelsShowcaseLayout

}  // namespace scenes
