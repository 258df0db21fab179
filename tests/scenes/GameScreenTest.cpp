// The game screen as a player meets it: the deal fills both hands and the boneyard, and
// tiles are played by dragging them over the drop line with the pointer.

#include "scenes/GameScreenFixture.h"
#include "scenes/SceneTable.h"

using namespace engine;
using ZelboHelpers::Scenes;
using game_screen_test::GameScreenTest;
namespace layout = scenes::GameScreenLayout;

namespace {

TEST_F(GameScreenTest, TheSplashOpensFirstAndEveryScreenWithoutABuilderIsAStandIn) {
  EXPECT_STREQ(scenes::FirstScene(), Scenes::SplashModule_Splash);
  for (const scenes::SceneEntry& entry : scenes::GameSceneTable()) {
    EXPECT_TRUE(SceneRegistry::Has(entry.path)) << entry.path;
    EXPECT_EQ(Scenes::IsPlaceholder(entry.path), !entry.builder) << entry.path;
  }
}

TEST_F(GameScreenTest, WithAGameplayTutorialTheDealsEndStillReleasesTheFirstTurn) {
  GameObject& tutorial = SceneManager::GetSceneByPath(Scenes::GameModule_TwoPlayerPortrait)->CreateObject("Tutorial");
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

TEST_F(GameScreenTest, TheComputerPlaysByTheTwoSeatRule) {
  // The first playable tile in hand order, whatever the pips.
  int plays = 0;
  std::string fault;
  driver->gameController->ComputerPlays.Subscribe(*driver, [&](PlayerView* seat, RockView* rock) {
    ++plays;
    const std::vector<RockView*> playable = seat->CheckVariants(Table().TopNumber(), Table().BottomNumber());
    if (fault.empty() && (playable.empty() || playable.front() != rock))
      fault = "play " + std::to_string(plays) + " was not the first playable tile";
  });
  Time::SetTimeScale(4);
  PlayToTheEnd();
  EXPECT_GT(plays, 0);
  EXPECT_EQ(fault, "");
}

// Where the line may lie: inside the marked field, and clear of the boneyard tray, which
// slides in over the table when the human must draw.
std::string Misplaced(const GameModuleController& driver) {
  const RectTransform* field = driver.RockTable.get();
  const BoardRocksController* board = driver.boardRocksController.get();
  const Rect fieldRect = field->rect();
  const Vector2 fieldAt = field->position().xy();
  // The tray where it rests when shown, with its counter bar on the rim.
  const Vector2 trayAt = board->shownAnchor->position().xy();
  const Rect tray = board->board->rect();
  const float trayTop = trayAt.y + tray.max().y + 45;
  int i = 0;
  for (const auto& r : driver.tableController->rocksOnTable) {
    const RectTransform& t = r->transform();
    const Rect own = t.rect();
    const Vector2 lo = own.min(), hi = own.max();
    for (Vector2 corner : {lo, Vector2(hi.x, lo.y), Vector2(lo.x, hi.y), hi}) {
      const Vector2 p = t.TransformPoint(corner) - fieldAt;
      const std::string where = "tile " + std::to_string(i) + " at (" + std::to_string(int(p.x)) + ", " +
                                std::to_string(int(p.y)) + ") from the field's centre";
      if (p.x < fieldRect.min().x - 0.5f || p.x > fieldRect.max().x + 0.5f || p.y < fieldRect.min().y - 0.5f ||
          p.y > fieldRect.max().y + 0.5f)
        return where + " is off the field";
      if (p.y + fieldAt.y < trayTop) return where + " lies under the boneyard tray";
    }
    ++i;
  }
  return {};
}

TEST_F(GameScreenTest, InManySeededGamesTheLineStaysOnTheFieldAndClearOfTheTray) {
  RoundOneFlag::Set(1);  // ordinary shuffled deals
  Time::SetTimeScale(8);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    Open();
    PlayToTheEnd([&] {
      Seconds(0.1f);  // the played tile and any sideways shift of the line have landed
      ASSERT_EQ(Misplaced(*driver), "");
    });
    if (HasFailure()) return;
  }
}

}  // namespace
