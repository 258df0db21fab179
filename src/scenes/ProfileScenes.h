#pragma once
// The player profile "04 Additive Menus/01 Main Menu/Player Profile/Scene/Player Profile" and
// its editor ".../Profile Edit", both overlays over the main menu.

#include "platform/engine.h"

namespace scenes {

void BuildPlayerProfile(engine::Scene& scene);
void BuildProfileEdit(engine::Scene& scene);

// Where things sit, from the top left of the 1242 x 2208 reference area.
namespace ProfileLayout {
inline constexpr float kCloseX = 1066, kCloseY = 250;
inline constexpr float kAvatarX = 621, kAvatarY = 445, kAvatarSize = 230;
inline constexpr float kIdY = 715;
inline constexpr float kRankY = 1260;  // the rank ladder's box
inline constexpr float kEditX = 621, kEditY = 1905;
inline constexpr float kEditGap = 240;  // the editor's button and the games page's, either side of kEditX
// The editor: avatar i (1 to 11) of the grid, the name field and Done.
inline constexpr int kGridColumns = 4;
inline constexpr float kGridX = 621, kGridTop = 1130, kGridPitch = 225;
inline constexpr float GridX(int avatar) { return kGridX + ((avatar - 1) % kGridColumns - 1.5f) * kGridPitch; }
inline constexpr float GridY(int avatar) { return kGridTop + static_cast<float>((avatar - 1) / kGridColumns) * kGridPitch; }
inline constexpr float kNameX = 621, kNameY = 860;
inline constexpr float kDoneX = 621, kDoneY = 1770;
}  // namespace ProfileLayout

}  // namespace scenes
