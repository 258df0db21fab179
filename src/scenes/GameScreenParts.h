#pragma once
// Pieces of the game screen's builder, one file each: the tile, the seats with their
// badges, the boneyard panel, and the look of the screen's labels.

#include "platform/engine.h"
#include "scenes/kit/ScreenKit.h"

class PlayerView;
class BoardRocksController;
class GameModuleController;
class GameController;

namespace scenes::game_screen {

inline constexpr const char* kTable = "Game";

// Bold labels with a soft drop shadow, never wrapped: plates, counters and badges.
inline kit::LabelStyle TableLabel(float size, engine::Color color = engine::Color::white()) {
  return kit::Body()
      .Size(size)
      .Fill(color)
      .Bold()
      .Wrap(false)
      .Outline(engine::Color::clear(), 0)
      .Shadow(engine::Color(0, 0, 0, 0.55f), {2, -3});
}

struct SeatPieces {
  PlayerView* seat = nullptr;
  engine::Text* name = nullptr;     // the badge's name label
  engine::Image* avatar = nullptr;  // the badge's picture
};

// The computer's seat across the top of the screen, and the bottom seat along the bottom
// (the human's, with the scroll arrows, unless every seat is a computer's). The four-seat
// table adds a computer seat at each side of the field. All are children of `root`;
// without `art` only what the components use is made, with no pictures.
SeatPieces BuildComputerSeat(engine::Scene& scene, engine::RectTransform* root, bool art);
SeatPieces BuildHumanSeat(engine::Scene& scene, engine::RectTransform* root, bool human, bool art);
SeatPieces BuildSideSeat(engine::Scene& scene, engine::RectTransform* root, bool right, bool art);

// The boneyard panel with its two rows of slots, shadow, pointer and counter; it starts
// shown, so the deal visibly fills it before it slides away.
BoardRocksController* BuildBoneyard(engine::Scene& scene, engine::RectTransform* root, bool art);

// What the table shows to help a player read it: the playable tiles and the end markers,
// taps that play, the boneyard's count, the turn display and the end-of-game reveal.
struct TableAids {
  GameModuleController* driver = nullptr;
  BoardRocksController* board = nullptr;  // none with four seats
  PlayerView* computer = nullptr;         // the seat across the table
  engine::RectTransform* yourTurn = nullptr;
  bool art = true;
};
void BuildTableAids(engine::Scene& scene, engine::RectTransform* root, const TableAids& aids);

// The scores of a game that scores its plays, over the top of the table, and the call of
// each scoring play; it hides itself in the other ways to play.
void BuildPointsBoard(engine::Scene& scene, engine::RectTransform* root, GameController& rules);

// The gameplay tutorial over the table: its steps, pop-ups, dimmers, blocker and hands.
void BuildGameTutorial(engine::Scene& scene, engine::RectTransform* root, GameModuleController& driver);

}  // namespace scenes::game_screen
