#pragma once
// The real game screen opened as a first launch opens it, with the human's part of a game
// played through the pointer: the first playable tile dragged onto its end, else a draw.

#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Scenes.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameSetting.h"
#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundOneFlag.h"
#include "match/TableController.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"
#include "platform/kvstore.h"
#include "scenes/GameScreen.h"
#include "scenes/SceneTable.h"
#include "support/EngineFixture.h"

namespace game_screen_test {

using namespace engine;
namespace layout = scenes::GameScreenLayout;

class GameScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    RoundOneFlag::Set(0);  // a first game: one of the fixed deals, [6|6] in the human's hand
    scenes::RegisterGameScenes();
    Open();
  }
  // Opens the game screen as the screens that lead to it do, on a fresh launch's settings.
  void Open() {
    GameSetting::Instance()->IsTwoPlayerGame = false;
    scenes::OpenScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
    Frames(3);
    driver = GameModuleController::Instance.get();
    ASSERT_NE(driver, nullptr);
  }
  // The game screen again, as the free-play sheet opens it.
  void OpenFreeGame(DominoRules::PlayMode mode, DominoRules::Strength strength = DominoRules::Strength::Normal) {
    GameSetting::Instance()->SetUpFreeGame(mode, strength);
    SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
    Frames(3);
    driver = GameModuleController::Instance.get();
    ASSERT_NE(driver, nullptr);
  }
  void TearDown() override { KeyValueStore::SetCurrent(KeyValueStore::InMemory()); }

  PlayerView& Human() { return *driver->players.at(0); }
  PlayerView& Computer() { return *driver->players.at(1); }
  TableController& Table() { return *driver->tableController; }

  bool HumansTurn() {
    const GameStateMachine* m = driver->stateMachine.get();
    return m && m->touchInput && m->touchInput->enabled() && m->currentPlayer.get() == &Human();
  }
  void WaitForHumansTurn() { ASSERT_TRUE(RunUntil([&] { return HumansTurn(); }, 20)) << "no turn for the human"; }

  // The human's part of a game, with the pointer: the first playable tile dragged onto the
  // tile of the end it joins, else the boneyard's first tile dragged into the hand.
  void PlayHumanTurn() {
    TableController& table = Table();
    const std::vector<RockView*> playable = Human().CheckVariants(table.TopNumber(), table.BottomNumber());
    RockView* rock = nullptr;
    for (RockView* r : playable)
      if (r->gameObject().activeInHierarchy()) {
        rock = r;
        break;
      }
    if (!playable.empty() && !rock) {
      // Out of the hand's window: scroll towards it with the arrows.
      const bool right = Human().mainPlayerRightArrow->gameObject().activeInHierarchy();
      Tap((right ? Human().mainPlayerRightArrow : Human().mainPlayerLeftArrow)->transform().position().xy());
      Seconds(0.4f);
    } else if (rock) {
      Vector2 to(0, layout::FromTopLeft(621, layout::kTableCentreY).y);
      if (!table.rocksOnTable.empty()) {
        const bool top = rock->HasNumber(table.TopNumber());
        to = table.lineRoot->TransformPoint((top ? table.topTableRock : table.bottomTableRock).position.xy());
      }
      Drag(At(*rock), to, 0.2f);
    } else if (BoardRocksController* board = driver->boardRocksController.get();
               board && board->Count() > 0 && board->rocksList.front()->IsPickable() &&
               Vector3::Distance(board->board->position(), board->shownAnchor->position()) < 1) {
      // Once the tray has slid in.
      Drag(At(*board->rocksList.front()), At(*Human().playerRocks.front()), 0.2f);
    } else {
      Frames(1);  // the pass is on its way
    }
  }
  // Plays the game to its end; `afterEachTurn` runs whenever a turn has ended. Before each
  // of the human's moves `beforeHumanMove` may look at the table, or make the move itself
  // (it returns true then).
  void PlayToTheEnd(const std::function<void()>& afterEachTurn = [] {},
                    const std::function<bool()>& beforeHumanMove = [] { return false; }) {
    int turn = driver->gameController->gameMoveCount;
    for (int guard = 0; guard < 4000 && !driver->GameHasWinner(); ++guard) {
      if (HumansTurn() && driver->stateMachine->RunningState() == GameStateMachine::Undefined) {
        if (!beforeHumanMove()) PlayHumanTurn();
        if (HasFailure()) return;
      } else {
        Frames(1);
      }
      if (driver->gameController->gameMoveCount != turn) {
        turn = driver->gameController->gameMoveCount;
        afterEachTurn();
        if (HasFailure()) return;
      }
    }
    ASSERT_TRUE(driver->GameHasWinner()) << "the game did not end: state " << driver->stateMachine->curState << ", line "
                                         << Table().rocksOnTable.size() << ", hand " << Human().RocksCount()
                                         << ", turn of seat " << driver->gameController->SeatIndex(driver->stateMachine->currentPlayer.get())
                                         << ", touch " << driver->stateMachine->touchInput->enabled();
  }

  RockView* InHand(DominoTile tile) {
    for (const auto& r : Human().playerRocks)
      if (r && r->Tile() == tile) return r.get();
    return nullptr;
  }
  Vector2 At(const RockView& rock) { return rock.transform().position().xy(); }

  GameModuleController* driver = nullptr;
};

}  // namespace game_screen_test
