#pragma once
// Taking back plays in a free game: on the player's turn, the player's last play and what
// the computer did after it are undone. The tiles go back to the hands and the boneyard
// places they came from, the line and its open ends are as they were, and so are the turn,
// the counted line and the points of All Fives. Never in a streak game.
//
// The table is kept as each of the player's turns begins; a turn in which the player played
// becomes the point an undo goes back to. Several undos go back turn after turn.

#include <vector>

#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/TableController.h"
#include "platform/engine.h"

class GameModuleController;
class PlayerView;
class PlayableHints;
class PointsBoard;
class RockView;

class TurnUndo : public engine::Component {
 public:
  engine::Ref<GameModuleController> driver;
  engine::Ref<engine::Button> undoButton;     // shown in free games only
  engine::Ref<engine::CanvasGroup> undoLook;  // faded while there is nothing to take back
  engine::Ref<PlayableHints> hints;           // a hint asked before the undo is let go

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // The player's turn, in a free game, after a play of theirs that is not taken back yet.
  bool CanUndo() const;
  void Undo();

 private:
  struct Tile {
    engine::Ref<RockView> rock;
    engine::Ref<engine::RectTransform> parent;
    engine::Vector3 position, angles, scale;
    int siblingIndex = 0;
    int layer = 0;
    bool onTable = false, faceUp = false, pickable = false, active = true;
  };
  struct Seat {
    std::vector<engine::Ref<RockView>> rocks;
    bool pass = false;
    int rockViewIndex = 0;
    int score = 0;
  };
  struct Point {
    GameController::Saved rules;
    TableController::Saved line;
    BoardRocksController::Saved boneyard;
    std::vector<Seat> seats;
    std::vector<Tile> tiles;
  };

  void OnTurnBegins(PlayerView* seat);
  Point Take() const;
  void Put(const Point& point);

  std::vector<Point> points_;  // oldest first; the last is what an undo brings back
  Point turnStart_;
  bool turnStartKept_ = false;
};
