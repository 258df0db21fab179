#pragma once
// The two-player game screen, "03 Game Module/TwoPlayerPortrait": the felt table and its
// line, the computer's seat at the top and the human's at the bottom, the boneyard panel,
// the your-turn badge, the pause button and the drop line, with every component's fields
// set and wired here.

#include "platform/engine.h"

namespace scenes {

void BuildGameScreen(engine::Scene& scene);

// One tile of the first theme, face up, its pips at their seven places per half; without
// art, only the tile with its layer and touch area. The application object's tile template
// builds with this.
engine::GameObject& BuildGameRock(engine::Scene& scene, engine::RectTransform* parent, bool art = true);

// Where things sit, in reference units from the top left (1242 x 2208), for the screen
// and for scripts and tests that touch it.
namespace GameScreenLayout {
inline constexpr float kRockWidth = 84;    // a tile on the table; hands scale it
inline constexpr float kRockHeight = 168;
inline constexpr float kHumanSlotSpacing = 110;
inline constexpr float kComputerSlotSpacing = 76;
inline constexpr float kHumanHandY = 1990;     // centre of the human's hand row
inline constexpr float kComputerHandY = 175;
inline constexpr float kBoundaryY = 1668;      // a hand tile released above it is played
// The marked field on the felt. The boneyard tray slides in below it, over the human's
// badge row, so it never covers the line.
inline constexpr float kTableCentreY = 960;
inline constexpr float kTableWidth = 1190;
inline constexpr float kTableHeight = 1140;
// The area whose bounds turn the line. A tile may pass a bound by half its length before
// the end turns, so the area is that much smaller than the field: the bounds lie at
// size / 2.1 from the centre, and a tile reaches at most H / 2 beyond them.
inline constexpr float kTableBoundsWidth = 1000;
inline constexpr float kTableBoundsHeight = 1000;
inline constexpr float kBoneyardY = 1725;      // centre of the boneyard panel when shown
inline constexpr float kBoneyardHeight = 280;
inline constexpr float kBoneyardSlotSpacing = 150;
inline constexpr float kBoneyardRowGap = 92;   // between the two rows' centres
inline constexpr float kPauseX = 1150, kPauseY = 105;
inline constexpr float kBadgeRowY = 1770;      // the human's badge, counter and your-turn badge
inline constexpr float kEndMarkerSize = 130;
// The computer's "thinking" cue, beside its badge (from the badge's top left).
inline constexpr engine::Vector2 kThinkingFromBadge{262, 110};   // the marker of an open end, tapped to choose it
// The boneyard's count beside the field, under the pause button.
inline constexpr float kBoneyardStackX = 1120, kBoneyardStackY = 285;
// The pip totals shown at the end of a game: the human's where the your-turn badge is, the
// computer's under its hand.
inline constexpr float kHumanPipsX = 952;
inline constexpr float kComputerPipsX = 700, kComputerPipsY = 310;
// The scores of a scoring game, between the computer's row and the field; the call of a
// scoring play rises over the seat that made it.
inline constexpr float kPointsY = 395;
inline constexpr float kHumanCallY = 1580, kComputerCallY = 520;
// The hint button of a free game, at the field's lower right corner.
inline constexpr float kHintX = 1110, kHintY = 1590;
// The undo button of a free game, just above the hint.
inline constexpr float kUndoX = kHintX, kUndoY = kHintY - 130;

// Reference units from the top left to the canvas (origin at the centre, y up).
inline engine::Vector2 FromTopLeft(float x, float y) { return {x - 621.f, 1104.f - y}; }
// The centre of slot k (1..7) of the human's hand, from the top left.
inline engine::Vector2 HumanSlot(int k) { return {621.f + (k - 4) * kHumanSlotSpacing, kHumanHandY}; }
}  // namespace GameScreenLayout

}  // namespace scenes
