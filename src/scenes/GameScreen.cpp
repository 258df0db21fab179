// The two-player game screen: table, seats, boneyard, badges and buttons, and the wiring
// of the match components to each other and to the touches.

#include "scenes/GameScreen.h"

#include "kit/Scenes.h"
#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/MatchDebugKeys.h"
#include "match/PlayerView.h"
#include "match/RoundController.h"
#include "match/TableController.h"
#include "match/ThemesViewController.h"
#include "platform/tween.h"
#include "scenes/GameScreenParts.h"

namespace scenes {

using namespace engine;
using namespace game_screen;
using namespace GameScreenLayout;

void BuildGameScreen(Scene& scene) {
  App::Instance()->rockTemplate = Template(BuildGameRock);

  const kit::At centre{621, 1104};
  GameObject& rootObj = kit::Place(scene, "TwoPlayerPortrait", nullptr, centre, {1242, 2208});
  rootObj.AddComponent<Canvas>();
  RectTransform* root = &rootObj.transform();

  // The felt, then the washes that keep the seats' rows readable.
  Image& background = kit::Picture(scene, "Background", root, centre, {1242, 2208}, "Table/b1");
  kit::Picture(scene, "TopBand", root, {621, 190}, {1242, 380}, "Game/band_top");
  kit::Picture(scene, "BottomBand", root, {621, 2018}, {1242, 380}, "Game/band_bottom");

  // The table area bounds the line; the line root at its centre holds the played tiles.
  GameObject& tableArea =
      kit::Place(scene, "Table", root, {621, kTableCentreY}, {kTableBoundsWidth, kTableBoundsHeight});
  const kit::At tableMiddle = kit::Middle(&tableArea.transform());
  kit::Picture(scene, "Frame", &tableArea.transform(), tableMiddle, {kTableWidth, kTableHeight}, "Game/table_frame");
  GameObject& line = kit::Place(scene, "Line", &tableArea.transform(), tableMiddle, {10, 10});
  GameObject& shuffle = kit::Place(scene, "ShuffleArea", &tableArea.transform(), tableMiddle, {640, 560});

  // The line a hand tile must cross to be played.
  Image& dropLine = kit::Picture(scene, "DropLine", root, {621, kBoundaryY}, {1120, 24}, "Game/drop_line");
  dropLine.color = Color(1, 1, 1, 0.75f);

  GameObject& controllers = kit::Place(scene, "Controllers", root, centre, {100, 100});
  TableController& table = controllers.AddComponent<TableController>();
  table.tableArea = &tableArea.transform();
  table.lineRoot = &line.transform();
  GameController& rules = controllers.AddComponent<GameController>();
  GameStateMachine& machine = controllers.AddComponent<GameStateMachine>();
  TouchInput& touch = controllers.AddComponent<TouchInput>();
  touch.SetEnabled(false);
  machine.touchInput = &touch;
  machine.gameController = &rules;
  machine.isTwoPlayersMode = true;

  GameModuleController& driver = controllers.AddComponent<GameModuleController>();
  driver.rootRocksRect = &shuffle.transform();
  driver.tableController = &table;
  driver.gameController = &rules;
  driver.stateMachine = &machine;
  ThemesViewController& themes = controllers.AddComponent<ThemesViewController>();
  driver.themesViewController = &themes;
  driver.isTwoPlayersGame = true;
  themes.backgroundImage = &background;
  themes.rocksRoot = root;
  driver.mainPlayerBondary = dropLine.transform().position();

  // Seat 0 is the human's.
  SeatPieces human = BuildHumanSeat(scene, root);
  SeatPieces computer = BuildComputerSeat(scene, root);
  driver.players.emplace_back(human.seat);
  driver.players.emplace_back(computer.seat);
  driver.mainPlayer = human.seat;
  driver.PlayerName = human.name;
  driver.PlayerAvatar = human.avatar;

  // With a banner advertisement at the bottom, the human's row and the table would move up
  // to these marks (target 0); without one they stay where they are (target 1).
  RectTransform* humanRow = &human.seat->transform();
  auto marks = [&](const std::string& name, RectTransform* of, float lift) {
    std::vector<Ref<RectTransform>> out;
    for (int k = 0; k < 2; ++k) {
      GameObject& mark = kit::Place(scene, name + (k == 0 ? "WithBanner" : "WithoutBanner"), root, centre, {10, 10});
      const Vector3 at = of->position();
      mark.transform().SetPosition({at.x, at.y + (k == 0 ? lift : 0), 0});
      out.emplace_back(&mark.transform());
    }
    return out;
  };
  driver.mainPlayerTable = humanRow;
  driver.mainPlayerTable_Targets = marks("HumanRow", humanRow, 110);
  driver.RockTable = &tableArea.transform();
  driver.RockTable_Targets = marks("Table", &tableArea.transform(), 60);
  driver.RockPosition = human.seat->handAnchor;
  driver.RockPosition_Targets = marks("HandRow", human.seat->handAnchor.get(), 110);

  BoardRocksController* board = BuildBoneyard(scene, root);
  board->gameController = &rules;
  rules.boardRocksController = board;
  machine.boardRocksController = board;
  driver.boardRocksController = board;

  // The your-turn badge pops up in the human's badge row when the human's turn starts.
  GameObject& yourTurn = kit::Place(scene, "YourTurn", root, {952, kBadgeRowY}, {420, 104});
  kit::Picture(scene, "Ribbon", &yourTurn.transform(), {210, 52}, {420, 104}, "Game/your_turn");
  kit::Label(scene, "Text", &yourTurn.transform(), {210, 50}, {320, 64}, {kTable, "YourTurn"},
             TableLabel(44, Color::FromHex(0x4A2A05)).Shadow(Color(1, 0.95f, 0.75f, 0.6f), {2, -3}));
  yourTurn.transform().localScale = Vector3(0, 0, 1);
  driver.yourTurnObject = &yourTurn.transform();

  // The pointer placed where a tile that fits both ends was dropped (the swipe hint).
  Image& handHint = kit::Picture(scene, "DropHint", root, centre, {90, 90}, "Game/pointer");
  handHint.color = Color(1, 1, 1, 0);
  table.hand = &handHint;

  kit::IconButton(scene, "PauseButton", root, {kPauseX, kPauseY}, {124, 124}, "Game/pause")
      .onClick.Subscribe(driver, &GameModuleController::OnPauseButtonClick);

  controllers.AddComponent<MatchDebugKeys>();
}

}  // namespace scenes
