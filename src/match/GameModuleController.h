#pragma once
// The match driver at the root of the game screen: sets one game up when the screen opens
// (seats and their records, the set, the deal), turns the human's touches into draws and
// plays, pauses and resumes, and credits the winner and opens the win screen.

#include <array>
#include <functional>
#include <vector>

#include "kit/SceneInfo.h"
#include "match/DominoRules.h"
#include "match/GameHistoryRecorder.h"
#include "match/Player.h"
#include "platform/engine.h"
#include "platform/tween.h"

class RockView;
class PlayerView;
class TableController;
class BoardRocksController;
class GameController;
class GameStateMachine;
class ThemesViewController;
class GameEndReveal;
namespace ZelboHelpers {
class NavigationController;
}

class GameModuleController : public engine::Component {
 public:
  static inline engine::Ref<GameModuleController> Instance;

  engine::Ref<ZelboHelpers::NavigationController> navigationController;  // none: the current one
  std::vector<engine::Ref<RockView>> rocks;  // the set in deal order, until dealt
  std::vector<engine::Ref<PlayerView>> players;
  engine::Ref<engine::RectTransform> rootRocksRect;  // the shuffle area
  // World position of the boundary line: a hand tile released above its y is a play, below
  // it a put-back.
  engine::Vector3 mainPlayerBondary;
  // When set, the boundary is read from this line each frame (it moves with the screen's
  // bottom edge when the window changes shape).
  engine::Ref<engine::RectTransform> mainPlayerBondaryLine;
  engine::Ref<TableController> tableController;
  engine::Ref<BoardRocksController> boardRocksController;  // none with four seats
  engine::Ref<GameController> gameController;
  engine::Ref<GameStateMachine> stateMachine;
  engine::Ref<ThemesViewController> themesViewController;
  PlayerRef MainPlTmp;
  engine::Ref<PlayerView> mainPlayer;
  float interalWight = 0;
  float intervalHeight = 0;
  bool gameIsOnPause = false;
  engine::Event<ZelboHelpers::SceneResult> OnCloseHandler;
  // The deal is over. The gameplay tutorial listens and releases the first turn
  // (ReadyToStartGame); with nobody listening the game starts at once.
  engine::Event<> OnRocksFinishedDistributing;
  bool isTwoPlayersGame = true;
  bool isStartGame = true;
  engine::Ref<engine::RectTransform> pickedTransform;
  engine::Ref<engine::RectTransform> mainPlayerTable;
  engine::Ref<engine::RectTransform> RockTable;
  engine::Ref<engine::RectTransform> RockPosition;
  std::vector<engine::Ref<engine::RectTransform>> mainPlayerTable_Targets;  // [with banner, without]
  std::vector<engine::Ref<engine::RectTransform>> RockTable_Targets;
  std::vector<engine::Ref<engine::RectTransform>> RockPosition_Targets;
  engine::Ref<engine::RectTransform> yourTurnObject;
  engine::Ref<engine::Text> PlayerName;
  engine::Ref<engine::Image> PlayerAvatar;
  int errorRocksCount = 0;

  // A hand tile let go below the line without having moved: the tap is offered here first;
  // true means it was taken (the tile is being played), false lets it go back to the hand.
  std::function<bool(RockView&)> onRockTapped;
  // A hand tile went back to the hand (a drop that was not a play, or a tap not taken).
  engine::Event<RockView*> OnRockPutBack;
  // Turns the hands over and says how the game ended before the win screen opens; none on
  // tables that go straight on.
  engine::Ref<GameEndReveal> gameEndReveal;

  // False on headless tables whose runner deals the game itself.
  bool setUpOnStart = true;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Game setup.
  void SetRandomUniqueAvatars();
  engine::Sequence InitializeRockList();
  engine::Sequence RockInitialize(int i, int j);
  engine::Vector3 GeneratePosition() const;
  void Shuffle();
  engine::Sequence ShuffleRocks();
  void MoveRockToTheirPosition();
  engine::Sequence RocksStartMoving(PlayerView* player, RockView* rockView);
  engine::Sequence RocksMovingToBoard(RockView* rockView);
  void ReadyToStartGame();

  // The human's touches. ConnectTouchInput hands the touch input's picks and drag ends to
  // the two handlers below (the game setup does it); releases are found every frame.
  void ConnectTouchInput();
  void RockSelected(engine::RectTransform& pickableTransform);
  void OnPickableTransformRelease(engine::RectTransform& pickableTransform);
  void OnMoveEnded(engine::Vector2 vector, engine::RectTransform& pickableTransform);
  // Plays a tile of the human's hand as a drop above the line does. With `namedEnd` the tile
  // joins the end `top` names (a tile that fits both, chosen by a tap); without, the drop
  // rule picks. False when the tile may not be played now.
  bool PlayHandRock(RockView& rock, bool namedEnd = false, bool top = false);
  // The human may pick a tile now: the turn waits for the human and nothing is moving.
  bool HumanMayMove() const;

  // End of a game.
  void GameIsWon(PlayerView* playerView);
  void WinAIPlayer();
  void WinMainPlayer();
  void WinStreakMainPlayer();

  // Pause.
  void OnPauseButtonClick();
  void PauseGameSceneOnCloseHandler(const ZelboHelpers::SceneResult& data);

  void ChangePositionWithBanner();
  void ChangePositionWithOutBanner();
  void GetPlayerInfo();

  // A winner has been named for this game.
  bool GameHasWinner() const { return gameWon_; }

  // The three fixed first deals, [top|bottom] by position in the deal (seat 0 first).
  static const std::array<std::array<DominoTile, 28>, 3>& FixedDeals();

 private:
  void ApplyFixedFirstDeal();
  void SetUpGame();
  void ShowStoredName();
  void SetTouch(bool enabled);
  void TouchBackOn();
  bool IsAboveBoundary(const RockView& rock) const;
  void MoveToTargets(int target);
  ZelboHelpers::NavigationController* Navigation();

  void PutBack(RockView& rock);

  bool gameWon_ = false;
  GameHistoryRecorder history_;
  engine::Vector2 pressPosition_;
};
