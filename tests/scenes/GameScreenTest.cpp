// The game screen as a player meets it: the deal fills both hands and the boneyard, and
// tiles are played by dragging them over the drop line with the pointer.

#include <cstdlib>

#include <gtest/gtest.h>

#include "kit/Scenes.h"
#include "match/BoardRocksController.h"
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

using namespace engine;
using ZelboHelpers::Scenes;
namespace layout = scenes::GameScreenLayout;

namespace {

class GameScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    RoundOneFlag::Set(0);  // a first game: one of the fixed deals, [6|6] in the human's hand
    scenes::RegisterGameScenes();
    SceneManager::LoadScene(scenes::FirstScene());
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

  RockView* InHand(DominoTile tile) {
    for (const auto& r : Human().playerRocks)
      if (r && r->Tile() == tile) return r.get();
    return nullptr;
  }
  Vector2 At(const RockView& rock) { return rock.transform().position().xy(); }

  GameModuleController* driver = nullptr;
};

TEST_F(GameScreenTest, OpensFirstAndEveryOtherScreenIsAStandIn) {
  EXPECT_STREQ(scenes::FirstScene(), Scenes::GameModule_TwoPlayerPortrait);
  for (const scenes::SceneEntry& entry : scenes::GameSceneTable()) {
    EXPECT_TRUE(SceneRegistry::Has(entry.path)) << entry.path;
    EXPECT_EQ(Scenes::IsPlaceholder(entry.path), !entry.builder) << entry.path;
  }
}

TEST_F(GameScreenTest, WithAGameplayTutorialTheDealsEndStillReleasesTheFirstTurn) {
  GameObject& tutorial = SceneManager::GetSceneByPath(scenes::FirstScene())->CreateObject("Tutorial");
  tutorial.AddComponent<OnboardingManager>();
  GameplayOnboardingLogic& logic = tutorial.AddComponent<GameplayOnboardingLogic>();
  Frames(1);
  EXPECT_EQ(logic.gameModuleController.get(), driver);
  EXPECT_FALSE(driver->OnRocksFinishedDistributing.Empty());
  WaitForHumansTurn();
}

TEST_F(GameScreenTest, DealsSevenEachAndFourteenToTheBoneyard) {
  WaitForHumansTurn();
  EXPECT_EQ(Human().RocksCount(), 7);
  EXPECT_EQ(Computer().RocksCount(), 7);
  ASSERT_TRUE(driver->boardRocksController);
  EXPECT_EQ(driver->boardRocksController->Count(), 14);
  for (const auto& r : Human().playerRocks) EXPECT_TRUE(r->IsFaceUp());
  for (const auto& r : Computer().playerRocks) EXPECT_FALSE(r->IsFaceUp());
  // The hand lies below the drop line and inside the screen.
  for (const auto& r : Human().playerRocks) {
    EXPECT_LT(At(*r).y, driver->mainPlayerBondary.y);
    EXPECT_GT(At(*r).y - layout::kRockHeight * 0.6f, -1104.f);
  }
  EXPECT_TRUE(InHand(DominoTile(6, 6)));
}

TEST_F(GameScreenTest, ADragOverTheLinePlaysAndOneThatStopsShortGoesBack) {
  WaitForHumansTurn();
  RockView* six = InHand(DominoTile(6, 6));
  ASSERT_TRUE(six);
  const float line = driver->mainPlayerBondary.y;

  // Released just short of the line: back into the hand.
  Drag(At(*six), {At(*six).x, line - 30}, 0.3f);
  Seconds(1);
  EXPECT_EQ(Human().RocksCount(), 7);
  EXPECT_TRUE(Table().rocksOnTable.empty());

  // The pause button never leaves the game frozen while the pause screen is a stand-in.
  Tap(testing_support::EngineHarness::FromTopLeft(layout::kPauseX, layout::kPauseY));
  Seconds(1);
  EXPECT_FALSE(driver->gameIsOnPause);

  WaitForHumansTurn();
  Drag(At(*six), Vector2(0, 150), 0.3f);
  ASSERT_TRUE(RunUntil([&] { return !Table().rocksOnTable.empty(); }, 3));
  EXPECT_EQ(Table().rocksOnTable.front().get(), six);
  Seconds(1);
  EXPECT_EQ(Human().RocksCount(), 6);
  EXPECT_TRUE(six->IsOnTable());
}

}  // namespace
