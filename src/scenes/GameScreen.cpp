// The two-player game screen: table, seats, boneyard, badges and buttons, and the wiring
// of the match components to each other and to the touches.

#include "scenes/GameScreen.h"

#include "kit/Scenes.h"
#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/TableController.h"
#include "match/ThemesViewController.h"
#include "scenes/GameScreenParts.h"

namespace scenes {

using namespace engine;
using namespace game_screen;
using namespace GameScreenLayout;

namespace {

// Until the result screens exist, R deals a fresh game once this one has ended.
class GameScreenReload : public Component {
 public:
  bool gameEnded = false;
  void Update() override {
    if (!gameEnded || !Input::GetKeyDown(KeyCode::R)) return;
    gameEnded = false;
    Debug::Log("Game screen: a new game (R)");
    SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
  }
};

}  // namespace

void BuildGameScreen(Scene& scene) {
  App::Instance()->rockTemplate = Template(BuildGameRock);

  GameObject& rootObj = Place(scene, "TwoPlayerPortrait", nullptr, {}, {1242, 2208});
  rootObj.AddComponent<Canvas>();
  RectTransform* root = &rootObj.transform();

  // The felt, then the washes that keep the seats' rows readable.
  Image& background = Picture(scene, "Background", root, "Table/b1", {}, {1242, 2208});
  Picture(scene, "TopBand", root, "Game/band_top", FromTopLeft(621, 190), {1242, 380});
  Picture(scene, "BottomBand", root, "Game/band_bottom", FromTopLeft(621, 2018), {1242, 380});

  // The table area bounds the line; the line root at its centre holds the played tiles.
  GameObject& tableArea = Place(scene, "Table", root, FromTopLeft(621, kTableCentreY), {kTableWidth, kTableHeight});
  Picture(scene, "Frame", &tableArea.transform(), "Game/table_frame", {}, {kTableWidth, kTableHeight});
  GameObject& line = Place(scene, "Line", &tableArea.transform(), {}, {10, 10});
  GameObject& shuffle = Place(scene, "ShuffleArea", &tableArea.transform(), {}, {640, 560});

  // The line a hand tile must cross to be played.
  Image& dropLine = Picture(scene, "DropLine", root, "Game/drop_line", FromTopLeft(621, kBoundaryY), {1120, 24});
  dropLine.color = Color(1, 1, 1, 0.75f);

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
  machine.isTwoPlayersMode = true;

  GameModuleController& driver = controllers.AddComponent<GameModuleController>();
  driver.rootRocksRect = &shuffle.transform();
  driver.tableController = &table;
  driver.gameController = &rules;
  driver.stateMachine = &machine;
  ThemesViewController& themes = controllers.AddComponent<ThemesViewController>();
  driver.themesViewController = &themes;
  driver.isTwoPlayersGame = true;
  (void)background;

  // Seat 0 is the human's.
  SeatPieces human = BuildHumanSeat(scene, root);
  SeatPieces computer = BuildComputerSeat(scene, root);
  driver.players.emplace_back(human.seat);
  driver.players.emplace_back(computer.seat);
  driver.mainPlayer = human.seat;

  BoardRocksController* board = BuildBoneyard(scene, root);
  board->gameController = &rules;
  rules.boardRocksController = board;
  machine.boardRocksController = board;
  driver.boardRocksController = board;

  // The your-turn badge pops up above the drop line when the human's turn starts.
  GameObject& yourTurn = Place(scene, "YourTurn", root, FromTopLeft(621, 1592), {420, 104});
  Picture(scene, "Ribbon", &yourTurn.transform(), "Game/your_turn", {}, {420, 104});
  Label(scene, "Text", &yourTurn.transform(), {0, 2}, {320, 64}, "YOUR TURN", 44, Color::FromHex(0x4A2A05))
      .shadowColor = Color(1, 0.95f, 0.75f, 0.6f);
  yourTurn.transform().localScale = Vector3(0, 0, 1);
  driver.yourTurnObject = &yourTurn.transform();

  // The pointer placed where a tile that fits both ends was dropped (the swipe hint).
  Image& handHint = Picture(scene, "DropHint", root, "Game/pointer", {}, {90, 90});
  handHint.color = Color(1, 1, 1, 0);
  table.hand = &handHint;

  GameObject& pause = Place(scene, "PauseButton", root, FromTopLeft(kPauseX, kPauseY), {124, 124});
  pause.AddComponent<Image>().sprite = Resources::LoadSprite("Game/pause");
  pause.AddComponent<Button>();

  // Touches on the tiles go to the driver.
  // TODO: bind the pick, drop and pause handlers as the driver's touch work lands.

  GameScreenReload& reload = controllers.AddComponent<GameScreenReload>();
  Ref<GameScreenReload> r(&reload);
  machine.GameIsWon.Subscribe(reload, [r](PlayerView*) {
    if (r) r->gameEnded = true;
  });
}

}  // namespace scenes
