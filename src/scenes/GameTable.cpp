// The game screen's table and the wiring of the match components to each other and to the
// touches.

#include "scenes/GameTable.h"

#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/TableController.h"
#include "match/ThemesViewController.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes {

using namespace engine;
using namespace game_screen;
using namespace GameScreenLayout;

GameTable BuildGameTable(Scene& scene, RectTransform* root, const GameTableOptions& options) {
  GameTable t;
  const bool art = options.art;
  const int seats = options.seats >= 4 ? 4 : 2;
  App::Instance()->rockTemplate = Template([art](Scene& s, RectTransform* parent) -> GameObject& {
    return BuildGameRock(s, parent, art);
  });

  // The marked field; inside it the area whose bounds turn the line, and the line root at
  // the area's centre, which holds the played tiles.
  GameObject& frame = Place(scene, "Field", root, FromTopLeft(621, kTableCentreY), {kTableWidth, kTableHeight});
  if (art) Picture(scene, "Frame", &frame.transform(), "Game/table_frame", {}, {kTableWidth, kTableHeight});
  t.frame = &frame.transform();
  GameObject& tableArea = Place(scene, "Table", &frame.transform(), {}, {kTableBoundsWidth, kTableBoundsHeight});
  GameObject& line = Place(scene, "Line", &tableArea.transform(), {}, {10, 10});
  GameObject& shuffle = Place(scene, "ShuffleArea", &tableArea.transform(), {}, {640, 560});

  // The line a hand tile must cross to be played.
  Image& dropLine = Picture(scene, "DropLine", root, art ? "Game/drop_line" : "", FromTopLeft(621, kBoundaryY), {1120, 24});
  dropLine.color = Color(1, 1, 1, art ? 0.75f : 0);

  GameObject& controllers = Place(scene, "Controllers", root);
  TableController& table = controllers.AddComponent<TableController>();
  table.tableArea = &tableArea.transform();
  table.lineRoot = &line.transform();
  GameController& rules = controllers.AddComponent<GameController>();
  GameStateMachine& machine = controllers.AddComponent<GameStateMachine>();
  TouchInput& touch = controllers.AddComponent<TouchInput>();
  touch.SetEnabled(false);
  machine.touchInput = &touch;
  machine.gameController = &rules;
  machine.isTwoPlayersMode = seats == 2;

  GameModuleController& driver = controllers.AddComponent<GameModuleController>();
  driver.rootRocksRect = &shuffle.transform();
  driver.tableController = &table;
  driver.gameController = &rules;
  driver.stateMachine = &machine;
  ThemesViewController& themes = controllers.AddComponent<ThemesViewController>();
  driver.themesViewController = &themes;
  driver.isTwoPlayersGame = seats == 2;
  themes.rocksRoot = root;
  driver.mainPlayerBondary = dropLine.transform().position();

  // Seat 0 at the bottom, then round the table.
  SeatPieces bottom = BuildHumanSeat(scene, root, options.humanSeat, art);
  t.seats.push_back(bottom.seat);
  if (seats == 4) t.seats.push_back(BuildSideSeat(scene, root, true, art).seat);
  t.seats.push_back(BuildComputerSeat(scene, root, art).seat);
  if (seats == 4) t.seats.push_back(BuildSideSeat(scene, root, false, art).seat);
  for (PlayerView* seat : t.seats) driver.players.emplace_back(seat);
  if (options.humanSeat) {
    driver.mainPlayer = bottom.seat;
    driver.PlayerName = bottom.name;
    // Without art there is no picture for the avatar to show.
    if (art) driver.PlayerAvatar = bottom.avatar;
  }

  if (seats == 2) {
    BoardRocksController* board = BuildBoneyard(scene, root, art);
    board->gameController = &rules;
    rules.boardRocksController = board;
    machine.boardRocksController = board;
    driver.boardRocksController = board;
    t.board = board;
  }

  // The your-turn badge pops up in the human's badge row when the human's turn starts.
  GameObject& yourTurn = Place(scene, "YourTurn", root, FromTopLeft(952, kBadgeRowY), {420, 104});
  if (art) {
    Picture(scene, "Ribbon", &yourTurn.transform(), "Game/your_turn", {}, {420, 104});
    Label(scene, "Text", &yourTurn.transform(), {0, 2}, {320, 64}, "YOUR TURN", 44, Color::FromHex(0x4A2A05))
        .shadowColor = Color(1, 0.95f, 0.75f, 0.6f);
  }
  yourTurn.transform().localScale = Vector3(0, 0, 1);
  driver.yourTurnObject = &yourTurn.transform();

  // The pointer placed where a tile that fits both ends was dropped (the swipe hint).
  Image& handHint = Picture(scene, "DropHint", root, art ? "Game/pointer" : "", {}, {90, 90});
  handHint.color = Color(1, 1, 1, 0);
  table.hand = &handHint;

  t.driver = &driver;
  t.rules = &rules;
  t.table = &table;
  t.machine = &machine;
  t.themes = &themes;
  return t;
}

GameTable BuildGameTableScene(Scene& scene, const GameTableOptions& options) {
  GameObject& root = Place(scene, "TwoPlayerPortrait", nullptr, {}, {1242, 2208});
  root.AddComponent<Canvas>();
  return BuildGameTable(scene, &root.transform(), options);
}

}  // namespace scenes
