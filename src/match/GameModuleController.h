#pragma once
// The match driver of the game screen. So far: the building, shuffling and dealing of the
// set and the release of the first turn.
//
// TODO: the game setup when the screen opens, the human's touches (picks, draws, drops),
// pause and resume through the pause screen, and the end-of-game hand-off come with the
// match driver's screen work.

#include <array>
#include <vector>

#include "match/DominoRules.h"

#include "platform/engine.h"
#include "platform/tween.h"

class RockView;
class PlayerView;
class TableController;
class BoardRocksController;
class GameController;
class GameStateMachine;
class ThemesViewController;

class GameModuleController : public engine::Component {
 public:
  static inline engine::Ref<GameModuleController> Instance;

  std::vector<engine::Ref<RockView>> rocks;  // the set in deal order, until dealt
  std::vector<engine::Ref<PlayerView>> players;
  engine::Ref<engine::RectTransform> rootRocksRect;  // the shuffle area
  engine::Ref<TableController> tableController;
  engine::Ref<BoardRocksController> boardRocksController;
  engine::Ref<GameController> gameController;
  engine::Ref<GameStateMachine> stateMachine;
  engine::Ref<ThemesViewController> themesViewController;
  engine::Ref<PlayerView> mainPlayer;
  float interalWight = 0;
  float intervalHeight = 0;
  bool isTwoPlayersGame = true;
  bool isStartGame = true;
  engine::Ref<engine::RectTransform> yourTurnObject;

  void Awake() override;

  engine::Sequence InitializeRockList();
  engine::Sequence RockInitialize(int i, int j);
  engine::Vector3 GeneratePosition() const;
  void Shuffle();
  engine::Sequence ShuffleRocks();
  void MoveRockToTheirPosition();
  engine::Sequence RocksStartMoving(PlayerView* player, RockView* rockView);
  engine::Sequence RocksMovingToBoard(RockView* rockView);
  void ReadyToStartGame();

  // The three fixed first deals, [top|bottom] by position in the deal (seat 0 first).
  static const std::array<std::array<DominoTile, 28>, 3>& FixedDeals();

 private:
  void ApplyFixedFirstDeal();
};
