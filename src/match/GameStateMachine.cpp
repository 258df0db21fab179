#include "match/GameStateMachine.h"

#include "match/GamePace.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"

using namespace engine;

void GameStateMachine::Awake() { curState = Start; }

void GameStateMachine::SwitchState(GameState newState) {
  prevState = curState;
  curState = newState;
  // During a pause the request lands in prevState, which RestoreState replays. If FindRock ends
  // while paused and asks for Move, resuming enters Move; if nothing was asked, prevState still
  // names the state that was left.
  if (onPause) {
    prevState = newState;
    return;
  }
  // Once the game has a winner nothing more happens; and a state whose sequence is still
  // running (a resume that came before it ended) is not entered twice.
  if (gameOver_ || (newState != Undefined && newState == running_)) return;
  if (humanMoving_ && (newState == FindRock || newState == GetRock)) return;
  switch (newState) {
    case FindRock: SetFindRockState(); break;
    case GetRock: SetGetRockState(); break;
    case Move: SetMoveState(); break;
    case CheckMove: SetCheckMoveState(); break;
    case GetPlayer: SetGetPlayerState(); break;
    case Pause: onPause = true; break;
    default: break;
  }
}

void GameStateMachine::RestoreState() {
  onPause = false;
  SwitchState(prevState);
}

void GameStateMachine::EndGame() {
  gameOver_ = true;
  running_ = Undefined;
  // The callback of the step under way now fails its token comparison in Await.
  ++runToken_;
}

void GameStateMachine::Await(GameState state, Sequence s, std::function<void()> then) {
  running_ = state;
  const std::uint64_t token = ++runToken_;
  s.SetTarget(*this);
  // The steps that follow run on this machine only while it lives and the run is current,
  // so they may use it directly.
  s.OnComplete(Bind(this, [token, then = std::move(then)](GameStateMachine& self) {
    if (self.runToken_ != token) return;
    // Cleared before the follow-up, because that may call Await again and set its own running
    // state; clearing afterwards would wipe it.
    self.running_ = Undefined;
    then();
  }));
}

void GameStateMachine::SetTouch(bool enabled) {
  if (touchInput) touchInput->SetEnabled(enabled);
}

void GameStateMachine::SetGetPlayerState() {
  if (!gameController) return;
  if (currentPlayer) currentPlayer->SetActive(false);
  currentPlayer = gameController->GetCurentPlayer();
  PlayerView* seat = currentPlayer.get();
  if (!seat) {
    Debug::LogError("GameStateMachine: no seat to play");
    return;
  }
  seat->pass = false;
  if (!TurnBegins.Empty()) TurnBegins.Invoke(seat);
  SetTouch(seat->isMainPlayer);
  seat->SetActive(true);
  SwitchState(FindRock);

  GameModuleController* driver = GameModuleController::Instance.get();
  RectTransform* badge = driver && driver->yourTurnObject ? driver->yourTurnObject.get() : nullptr;
  if (seat->isMainPlayer) {
    if (boardRocksController) boardRocksController->UpdateRockCounter(true);
    if (badge) DOScale(*badge, 1.f, 0.75f).SetEase(Ease::Linear);
  } else {
    if (boardRocksController) boardRocksController->UpdateRockCounter(false);
    auto offerTheGoal = [] {
      GameplayOnboardingLogic* logic = GameplayOnboardingLogic::Current.get();
      if (logic && !logic->AlreadyShown("TheGoal"))
        if (auto* manager = OnboardingManager::Current.get()) manager->ShowOnboardingStep("TheGoal", false);
    };
    if (badge) DOScale(*badge, 0.f, 0.25f).SetEase(Ease::Linear).OnComplete(offerTheGoal);
    else DOTween::Delay(0.25f).OnComplete(offerTheGoal);
  }
}

void GameStateMachine::SetFindRockState() {
  PlayerView* seat = currentPlayer.get();
  if (!seat || !gameController) return;
  Sequence s = gameController->FindRock(seat, currentRock);
  Await(FindRock, s, [this] {
    PlayerView* p = currentPlayer.get();
    if (!p) return;
    // With two seats a missing tile leads to drawing in GetRock; with four it leads to a pass. The
    // human's turn does not go to Move from here: it waits for a drop or a pass.
    if (isTwoPlayersMode) {
      if (p->isMainPlayer) {
        if (!humanMoving_) p->RocksColliderEnable(true);
        SwitchState(GetRock);
      } else {
        SwitchState(currentRock ? Move : GetRock);
      }
      return;
    }
    if (p->isMainPlayer) {
      if (p->pass) {
        SetTouch(false);
        SwitchState(CheckMove);
      }
      return;  // waits for the human's drop
    }
    if (currentRock) {
      SwitchState(Move);
      return;
    }
    // A second Await under the same state keeps FindRock marked as running through the pass
    // animation, so a resume cannot start the search again.
    Await(FindRock, p->SetPass(), [this] {
      Debug::Log("SetFindRockState checkMove for 4 players !isMainPlayer");
      SwitchState(CheckMove);
    });
  });
}

void GameStateMachine::SetGetRockState() {
  PlayerView* seat = currentPlayer.get();
  if (!seat || !gameController) return;
  if (seat->isMainPlayer) {
    Await(GetRock, gameController->GetRockForMainPlayer(), [this] {
      if (currentPlayer && currentPlayer->pass) SwitchState(CheckMove);
    });
    return;
  }
  Await(GetRock, gameController->GetRock(seat), [this] {
    const bool passed = currentPlayer && currentPlayer->pass;
    // A drawn tile may not fit, so the computer searches again: FindRock and GetRock alternate
    // until a tile fits or the seat passes.
    SwitchState(passed ? CheckMove : FindRock);
  });
}

void GameStateMachine::SetMoveState() {
  PlayerView* seat = currentPlayer.get();
  if (!seat || !gameController) return;
  Await(Move, gameController->PlayerMove(seat, currentRock.get(), false), [this] { SwitchState(CheckMove); });
}

void GameStateMachine::SetCheckMoveState() {
  SetTouch(false);
  // The human's turn is over, played or passed: nothing in the hand can be picked until
  // the next one.
  if (currentPlayer && currentPlayer->isMainPlayer) currentPlayer->RocksColliderEnable(false);
  if (!gameController) return;
  PlayerView* winner = gameController->ResolveMove(currentPlayer.get());
  if (!winner && gameController->IsGameFinished()) winner = gameController->GetWinner();
  Sequence wait = DOTween::Sequence();
  if (winner) {
    gameOver_ = true;
    Ref<PlayerView> w(winner);
    wait.AppendInterval(0.2f);
    Await(CheckMove, wait, [this, w] { RaiseWinner(w.get()); });
    return;
  }
  wait.AppendInterval(0.8f * GamePace::Scale());  // the computer's thinking, or the human's breath
  Await(CheckMove, wait, [this] { SwitchState(GetPlayer); });
}

void GameStateMachine::RaiseWinner(PlayerView* winner) {
  if (!GameIsWon.Empty()) GameIsWon.Invoke(winner);
}
