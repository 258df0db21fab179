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

namespace {
constexpr kit::At kScreenCentre{621, 1104};
}  // namespace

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
  // A taller screen gives the field the room its top and bottom rows leave, and the bounds
  // keep their margin inside it.
  constexpr Vector2 fieldSize{kTableWidth, kTableHeight};
  GameObject& frame = kit::Place(scene, "Field", root, {621, kTableCentreY}, fieldSize);
  if (art) kit::Picture(kit::Stretch(scene, "Frame", &frame.transform()), "Game/table_frame");
  t.frame = &frame.transform();
  constexpr Vector2 boundsSize{kTableBoundsWidth, kTableBoundsHeight};
  GameObject& tableArea = kit::Stretch(scene, "Table", &frame.transform());
  tableArea.transform().SetOffsetMin({(fieldSize.x - boundsSize.x) / 2, (fieldSize.y - boundsSize.y) / 2});
  tableArea.transform().SetOffsetMax({-(fieldSize.x - boundsSize.x) / 2, -(fieldSize.y - boundsSize.y) / 2});
  kit::Anchor(frame, kit::Edge::Height);
  GameObject& line = kit::Place(scene, "Line", &tableArea.transform(), kit::Middle(&tableArea.transform()), {10, 10});
  GameObject& shuffle =
      kit::Place(scene, "ShuffleArea", &tableArea.transform(), kit::Middle(&tableArea.transform()), {640, 560});

  // The opponent's row keeps to the screen's top, the human's side (hand, badge, drop line,
  // boneyard) to its bottom.
  RectTransform* top = kit::EdgeLayer(scene, "TopEdge", root, kit::Edge::Top);
  RectTransform* bottomEdge = kit::EdgeLayer(scene, "BottomEdge", root, kit::Edge::Bottom);
  t.top = top;
  t.bottom = bottomEdge;

  // The line a hand tile must cross to be played.
  Image& dropLine =
      kit::Picture(scene, "DropLine", bottomEdge, {621, kBoundaryY}, {1120, 24}, art ? "Game/drop_line" : "");
  dropLine.color = Color(1, 1, 1, art ? 0.75f : 0);

  GameObject& controllers = kit::Place(scene, "Controllers", root, kScreenCentre, {100, 100});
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
  driver.mainPlayerBondaryLine = &dropLine.transform();

  // Seat 0 at the bottom, then round the table.
  SeatPieces bottom = BuildHumanSeat(scene, bottomEdge, options.humanSeat, art);
  t.seats.push_back(bottom.seat);
  if (seats == 4) t.seats.push_back(BuildSideSeat(scene, root, true, art).seat);
  t.seats.push_back(BuildComputerSeat(scene, top, art).seat);
  if (seats == 4) t.seats.push_back(BuildSideSeat(scene, root, false, art).seat);
  for (PlayerView* seat : t.seats) driver.players.emplace_back(seat);
  if (options.humanSeat) {
    driver.mainPlayer = bottom.seat;
    driver.PlayerName = bottom.name;
    // Without art there is no picture for the avatar to show.
    if (art) driver.PlayerAvatar = bottom.avatar;
  }

  if (seats == 2) {
    BoardRocksController* board = BuildBoneyard(scene, bottomEdge, art);
    board->gameController = &rules;
    rules.boardRocksController = board;
    machine.boardRocksController = board;
    driver.boardRocksController = board;
    t.board = board;
  }

  // The your-turn badge pops up in the human's badge row when the human's turn starts.
  GameObject& yourTurn = kit::Place(scene, "YourTurn", bottomEdge, {952, kBadgeRowY}, {420, 104});
  if (art) {
    kit::Picture(scene, "Ribbon", &yourTurn.transform(), {210, 52}, {420, 104}, "Game/your_turn");
    kit::Label(scene, "Text", &yourTurn.transform(), {210, 50}, {320, 64}, {kTable, "YourTurn"},
               TableLabel(44, Color::FromHex(0x4A2A05)).Shadow(Color(1, 0.95f, 0.75f, 0.6f), {2, -3}));
  }
  yourTurn.transform().localScale = Vector3(0, 0, 1);
  driver.yourTurnObject = &yourTurn.transform();

  // The pointer placed where a tile that fits both ends was dropped (the swipe hint).
  Image& handHint = kit::Picture(scene, "DropHint", root, kScreenCentre, {90, 90}, art ? "Game/pointer" : "");
  handHint.color = Color(1, 1, 1, 0);
  table.hand = &handHint;

  if (options.humanSeat) {
    TableAids aids;
    aids.driver = &driver;
    aids.board = t.board;
    aids.computer = t.seats.size() == 2 ? t.seats.back() : nullptr;
    aids.yourTurn = &yourTurn.transform();
    aids.art = art;
    BuildTableAids(scene, root, aids);
  }

  t.driver = &driver;
  t.rules = &rules;
  t.table = &table;
  t.machine = &machine;
  t.themes = &themes;
  return t;
}

GameTable BuildGameTableScene(Scene& scene, const GameTableOptions& options) {
  GameObject& root = kit::Place(scene, "TwoPlayerPortrait", nullptr, kScreenCentre, {1242, 2208});
  root.AddComponent<Canvas>();
  return BuildGameTable(scene, &root.transform(), options);
}

}  // namespace scenes
