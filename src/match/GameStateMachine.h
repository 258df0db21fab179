#pragma once
// Drives the turns of one game. Every state's work is a timed sequence and the next state
// is entered from its closing callback, so turns go at the pace of their animations. While
// paused, transitions are only recorded; resuming enters the recorded state.
//
// Resuming while the sequence of the state that was current at the pause still runs does
// not enter that state again: the running sequence makes its own transition when it ends.
// So a turn is never counted twice and a tile never played twice.

#include "platform/engine.h"
#include "platform/tween.h"

class BoardRocksController;
class GameController;
class PlayerView;
class RockView;

class GameStateMachine : public engine::Component {
 public:
  enum GameState { Undefined = 0, Start = 1, FindRock = 2, GetRock = 3, Move = 4, CheckMove = 5, GetPlayer = 6, Pause = 7 };

  GameState curState = Undefined;
  GameState prevState = Undefined;
  engine::Ref<engine::TouchInput> touchInput;
  engine::Ref<BoardRocksController> boardRocksController;
  engine::Ref<PlayerView> currentPlayer;
  engine::Ref<RockView> currentRock;
  engine::Ref<GameController> gameController;
  engine::Event<PlayerView*> GameIsWon;
  // A seat's turn begins: the seat is chosen, nothing of its turn is done yet.
  engine::Event<PlayerView*> TurnBegins;
  bool onPause = false;
  bool isTwoPlayersMode = true;

  void Awake() override;

  void SwitchState(GameState newState);
  void RestoreState();
  // The game has a winner named from outside the turns (a quit, a test hook): no more
  // turns, and the step under way makes no transition when it ends.
  void EndGame();

  // The state whose sequence is still running, or Undefined.
  GameState RunningState() const { return running_; }

  // The human's draw or play is moving to its place. Until it lands the turn that waits for
  // the human is not readied again (a resume, a late sequence of the turn's start), so the
  // moving tile is never offered a second time.
  void HumanMoveStarted() { humanMoving_ = true; }
  void HumanMoveEnded() { humanMoving_ = false; }
  bool HumanMoveUnderWay() const { return humanMoving_; }

 private:
  void SetGetPlayerState();
  void SetFindRockState();
  void SetGetRockState();
  void SetMoveState();
  void SetCheckMoveState();
  void SetTouch(bool enabled);
  void RaiseWinner(PlayerView* winner);
  // Runs `then` when `s` completes, marking `state` as running until it does.
  void Await(GameState state, engine::Sequence s, std::function<void()> then);

  GameState running_ = Undefined;
  std::uint64_t runToken_ = 0;
  bool gameOver_ = false;  // a winner was named: no more turns
  bool humanMoving_ = false;
};
