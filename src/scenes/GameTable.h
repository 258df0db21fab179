#pragma once
// The game screen's table: the marked field with the line and the shuffle area, the match
// components wired to each other and to the touches, the seats, the boneyard panel, the
// your-turn badge, the drop line and the drop hint, and the tile template. The game screen
// builds it with its pictures; the simulator and the tests build the very same table,
// with or without them.

#include <vector>

#include "platform/engine.h"

class GameModuleController;
class GameController;
class TableController;
class BoardRocksController;
class GameStateMachine;
class ThemesViewController;
class PlayerView;

namespace scenes {

struct GameTableOptions {
  // 2 as the game is played; 4 adds a seat at each side of the field and has no boneyard.
  int seats = 2;
  // Seat 0 is the human's; otherwise every seat is a computer's.
  bool humanSeat = true;
  // Pictures from assets/. Without them nothing is read from files, nothing decorative is
  // made, and the tiles carry no face, back or pip pictures.
  bool art = true;
};

struct GameTable {
  GameModuleController* driver = nullptr;
  GameController* rules = nullptr;
  TableController* table = nullptr;
  BoardRocksController* board = nullptr;  // none with four seats
  GameStateMachine* machine = nullptr;
  ThemesViewController* themes = nullptr;
  std::vector<PlayerView*> seats;  // seat 0 is at the bottom
  engine::RectTransform* frame = nullptr;  // the marked field; every tile of the line lies inside it
  // Layers of the reference size that follow the screen's top and bottom edges.
  engine::RectTransform* top = nullptr;
  engine::RectTransform* bottom = nullptr;
};

// Builds the table under `root`, a canvas of the reference size, and makes the application
// object's tile template build this table's tiles.
GameTable BuildGameTable(engine::Scene& scene, engine::RectTransform* root, const GameTableOptions& options = {});

// The table alone, under a canvas of its own.
GameTable BuildGameTableScene(engine::Scene& scene, const GameTableOptions& options = {});

}  // namespace scenes
