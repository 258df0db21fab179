// The game screen's tutorial as a player meets it: the first game's introduction holds the
// first turn, the [6|6] is pointed at, the draw is explained, and every mark is kept.

#include <algorithm>

#include "match/BoardRocksController.h"
#include "match/RockView.h"
#include "match/RoundOneFlag.h"
#include "match/TableController.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/PointerHand.h"
#include "onboarding/SwipeHintImage.h"
#include "scenes/GameScreen.h"
#include "scenes/SettingsScenes.h"
#include "tutorial_test_support.h"

using namespace engine;
using tutorial_test::TutorialTest;
using ZelboHelpers::Scenes;
namespace layout = scenes::GameScreenLayout;

namespace {

class GameplayTutorialTest : public TutorialTest {
 protected:
  OnboardingManager& Steps() { return *OnboardingManager::Current; }
  GameplayOnboardingLogic& Logic() { return *GameplayOnboardingLogic::Current; }
  float ViewAlpha(const char* step) { return Steps().ViewFor(step)->GetComponent<CanvasGroup>()->alpha; }
  float ViewScale(const char* step) { return Steps().ViewFor(step)->transform().localScale.x; }
  void TapButtonOf(const char* step) {
    Button* b = Steps().ViewFor(step)->GetComponentInChildren<Button>();
    ASSERT_TRUE(b);
    Tap(b->transform().position().xy());
  }
  bool Paused() { return driver->gameIsOnPause; }
  void TapPause() { Tap(testing_support::EngineHarness::FromTopLeft(layout::kPauseX, layout::kPauseY)); }
};

TEST_F(GameplayTutorialTest, AFirstRunCreatesTheRecordWithEveryStepUnshownAndSavesItBeforeAnyStep) {
  OpenGame();
  const std::vector<std::string> names = OnboardingStepsScriptible::Load("Onboarding/GameplaySteps").Names();
  ASSERT_FALSE(names.empty());
  for (const PlayFabData& r : {Record(), LocalCopy()}) {
    const OnboardingCompletionData d = Stored(r.GameplayOnboarding);
    ASSERT_EQ(d.stepsCompleted.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(d.stepsCompleted[i].name, names[i]);
      EXPECT_FALSE(d.stepsCompleted[i].status) << names[i];
    }
  }
  EXPECT_FALSE(Steps().currentStep);
  EXPECT_EQ(Record().GameplayOnboarding.find(' '), std::string::npos);  // compact
}

TEST_F(GameplayTutorialTest, TheFirstGamesWelcomeHoldsTheFirstTurnWhileALaterGameStartsAtOnce) {
  struct Case {
    const char* what;
    bool brandNew;
  };
  for (const Case c : {Case{"a brand-new player", true}, Case{"a player who has seen it all", false}}) {
    SCOPED_TRACE(c.what);
    Record() = PlayFabData{};
    if (!c.brandNew) testing_support::MarkTutorialsDone(Record());
    OpenGame();
    if (!c.brandNew) {
      ASSERT_TRUE(RunUntil([&] { return TurnsStarted(); }, 10));
      Seconds(1);
      EXPECT_FALSE(Steps().currentStep);
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return Steps().currentStep.get() == Steps().ViewFor("Welcome"); }, 10));
    Seconds(3);
    EXPECT_FALSE(TurnsStarted());
    EXPECT_NEAR(ViewAlpha("Welcome"), 1, 0.01f);
    EXPECT_FALSE(Record().FirstGame);
    EXPECT_FALSE(LocalCopy().FirstGame);
    // Touching the table does nothing while the introduction is up.
    TapPause();
    Seconds(0.5f);
    EXPECT_FALSE(Paused());
    // The introduction's buttons lead through it; its last one releases the game and the
    // [6|6] is pointed at.
    TapButtonOf("Welcome");
    Seconds(1.2f);
    EXPECT_EQ(Steps().currentStep.get(), Steps().ViewFor("TheLine"));
    EXPECT_FALSE(TurnsStarted());
    TapButtonOf("TheLine");
    Seconds(1.2f);
    TapButtonOf("YourTiles");
    Seconds(1.2f);
    EXPECT_TRUE(TurnsStarted());
    EXPECT_EQ(Steps().currentStep.get(), Steps().ViewFor("HighestDouble"));
  }
}

TEST_F(GameplayTutorialTest, HighestDoubleComesUpHalfASecondLaterPointsAtTheTileAndGoesAfterFourSeconds) {
  Record().GameplayOnboarding = GameplayShownBut({"HighestDouble"});
  OpenGame();
  ASSERT_TRUE(RunUntil([&] { return Dealt() && Steps().raycastBlockerImage->enabled(); }, 10));
  // Touches are held at once; the game itself has started.
  EXPECT_TRUE(TurnsStarted());
  EXPECT_TRUE(StoredMark(Record().GameplayOnboarding, "HighestDouble"));
  EXPECT_LT(Steps().dimmerWithCutOut->color.a, 0.05f);
  TapPause();
  EXPECT_FALSE(Paused());
  Seconds(0.3f);
  EXPECT_LT(ViewAlpha("HighestDouble"), 0.05f);  // not up before half a second
  Seconds(1.0f);
  EXPECT_NEAR(Steps().dimmerWithCutOut->color.a, 0.5f, 0.01f);
  EXPECT_NEAR(ViewScale("HighestDouble"), 1, 0.01f);
  EXPECT_LT(Steps().dimmer->color.a, 0.01f);
  // The window of the dimmer and the pointing hand are on the [6|6].
  RockView* six = HumanDoubleSix();
  ASSERT_TRUE(six);
  const Vector2 tile = six->transform().position().xy();
  EXPECT_LT(Vector2::Distance(Steps().dimmerWithCutOut->transform().position().xy(), tile), 2.f);
  EXPECT_NEAR(PointerHand::Current->handImage->color.a, 1, 0.01f);
  EXPECT_LT(Vector2::Distance(PointerHand::Current->transform().position().xy(), tile), 80.f);
  EXPECT_TRUE(six->GetComponent<Collider2D>()->OverlapPoint(PointerHand::Current->transform().position().xy()));
  // Four seconds after it came up it goes by itself and the screen answers again.
  Seconds(3.8f);
  EXPECT_NEAR(ViewScale("HighestDouble"), 0.2f, 0.01f);
  EXPECT_LT(Steps().dimmerWithCutOut->color.a, 0.01f);
  EXPECT_FALSE(Steps().raycastBlockerImage->enabled());
  EXPECT_TRUE(driver->stateMachine->touchInput->enabled());
  TapPause();
  Seconds(0.5f);
  EXPECT_TRUE(Paused());
}

// The hand points at the [6|6] until the tile is played; a game that ends first (paused and
// quit) takes the hand with it, so none is left over the win and result screens.
TEST_F(GameplayTutorialTest, TheHandOnTheDoubleSixLeavesWithAGameQuitBeforeItIsPlayed) {
  Record().GameplayOnboarding = GameplayShownBut({"HighestDouble"});
  OpenGame();
  ASSERT_TRUE(RunUntil([&] { return Dealt() && Steps().raycastBlockerImage->enabled(); }, 10));
  Seconds(6);  // the step has come and gone by itself; the hand still points
  Image& hand = *PointerHand::Current->handImage;
  ASSERT_NEAR(hand.color.a, 1, 0.01f);

  TapPause();
  ASSERT_TRUE(RunUntil([&] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_MPGamePause); }, 2));
  Seconds(1);
  Tap(FromTopLeft(621, scenes::PauseLayout::kQuitY));
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert); }, 2));
  Seconds(1);
  Tap(FromTopLeft(scenes::DialogLayout::kYesX, scenes::DialogLayout::kButtonsY));
  ASSERT_TRUE(RunUntil([&] { return driver->GameHasWinner(); }, 3));
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_WinScreen); }, 3));
  Seconds(0.6f);
  EXPECT_LT(hand.color.a, 0.01f) << "gone by the win screen";
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Result); }, 8));
  Seconds(1);
  EXPECT_LT(hand.color.a, 0.01f) << "and stays gone on the result screen";
  EXPECT_FALSE(Steps().currentStep && Steps().currentStep->gameObject().activeInHierarchy() &&
               Steps().currentStep->GetComponent<CanvasGroup>()->alpha > 0.01f);
}

// No tip covers the line while it is up: neither a tile on the table nor one arriving there.
// The second game's streak tip comes up as the computer opens at the table's middle, and the
// goal as the computer answers the first game's [6|6].
class TipsOverTheLineTest : public GameplayTutorialTest {
 protected:
  static Rect Around(const RectTransform& t, Vector2 size) {
    const Vector3 at = t.position();
    return {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  // Frame by frame for `seconds`: whether the tip, once up, ever covered a tile on the table.
  // `seen` counts the frames it was up over at least one tile.
  bool EverCovered(const char* step, float seconds, int& seen) {
    OnboardingStepBehaviour* view = Steps().ViewFor(step);
    bool covered = false;
    for (float t = 0; t < seconds; t += kFrame) {
      Frames(1);
      if (!view->IsShown() || view->GetComponent<CanvasGroup>()->alpha < 0.5f) continue;
      const Rect card = Around(view->transform(), view->transform().rect().size());
      bool any = false;
      for (const auto& rock : driver->tableController->rocksOnTable) {
        if (!rock || !rock->IsOnTable()) continue;
        any = true;
        Vector2 c[4];
        rock->transform().GetWorldCorners(c);
        Rect r{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}), 0, 0};
        r.width = std::max({c[0].x, c[1].x, c[2].x, c[3].x}) - r.x;
        r.height = std::max({c[0].y, c[1].y, c[2].y, c[3].y}) - r.y;
        covered = covered || Overlap(card, r);
      }
      seen += any;
    }
    return covered;
  }
};

TEST_F(TipsOverTheLineTest, TheStreakTipLeavesTheComputersOpeningTileInSight) {
  bool found = false;
  for (std::uint64_t seed = 1; seed < 60 && !found; ++seed) {
    RoundOneFlag::Set(1);  // a later game: a shuffled deal
    Record().GameplayOnboarding = GameplayShownBut({"Streak"});
    Random::InitState(seed);
    OpenGame();
    ASSERT_TRUE(RunUntil([&] { return Dealt(); }, 10));
    // Only a deal where the computer holds the highest double: it opens at once.
    int best = -1, holder = -1;
    for (int seat = 0; seat < 2; ++seat)
      for (const auto& r : driver->players.at(seat)->playerRocks)
        if (r && r->IsDouble() && r->Tile().top > best) {
          best = r->Tile().top;
          holder = seat;
        }
    if (holder != 1) continue;
    found = true;
    SCOPED_TRACE(seed);
    int seen = 0;
    EXPECT_FALSE(EverCovered("Streak", 4, seen));
    EXPECT_GT(seen, 0) << "the opening tile lay on the table while the tip was up";
  }
  EXPECT_TRUE(found);
}

TEST_F(TipsOverTheLineTest, TheGoalLeavesTheFirstTilesInSight) {
  Record().GameplayOnboarding = GameplayShownBut({"TheGoal"});
  OpenGame();
  ASSERT_TRUE(RunUntil([&] { return Dealt() && TurnsStarted(); }, 10));
  Seconds(1);
  RockView* six = HumanDoubleSix();
  ASSERT_TRUE(six);
  Tap(six->transform().position().xy());  // a tap plays the only tile that fits
  ASSERT_TRUE(RunUntil([&] { return Steps().ViewFor("TheGoal")->IsShown(); }, 6));
  int seen = 0;
  EXPECT_FALSE(EverCovered("TheGoal", 4, seen));
  EXPECT_GT(seen, 0);
}

TEST_F(GameplayTutorialTest, AStepIsRecordedAsShownEvenWhenTheScreenIsLeftBeforeItComesUp) {
  testing_support::MarkTutorialsDone(Record());
  Record().GameplayOnboarding = GameplayShownBut({"TheGoal"});
  OpenGame();
  Steps().ShowOnboardingStep("TheGoal");
  SceneManager::LoadScene(Scenes::MainModule_MainMenu, LoadSceneMode::Single);
  Seconds(1);
  EXPECT_FALSE(OnboardingManager::Current);
  EXPECT_TRUE(StoredMark(Record().GameplayOnboarding, "TheGoal"));
  EXPECT_TRUE(StoredMark(LocalCopy().GameplayOnboarding, "TheGoal"));
}

TEST_F(GameplayTutorialTest, NoRockIsReplacedByPickRockWhichGoesByItself) {
  Record().GameplayOnboarding = GameplayShownBut({"NoRock", "PickRock"});
  OpenGame();
  ASSERT_TRUE(RunUntil([&] { return Dealt() && TurnsStarted(); }, 10));
  Logic().ShowNoMatchingRocks();
  Seconds(1);
  EXPECT_EQ(Steps().currentStep.get(), Steps().ViewFor("NoRock"));
  EXPECT_NEAR(ViewAlpha("NoRock"), 1, 0.01f);
  Seconds(4.0f);  // 4 s after NoRock, PickRock comes up and NoRock is gone
  EXPECT_EQ(Steps().currentStep.get(), Steps().ViewFor("PickRock"));
  EXPECT_NEAR(ViewScale("NoRock"), 0.2f, 0.01f);
  EXPECT_NEAR(ViewAlpha("PickRock"), 1, 0.01f);
  EXPECT_TRUE(StoredMark(Record().GameplayOnboarding, "PickRock"));
  Seconds(4.2f);
  EXPECT_NEAR(ViewScale("PickRock"), 0.2f, 0.01f);
  EXPECT_FALSE(Steps().raycastBlockerImage->enabled());
}

TEST_F(GameplayTutorialTest, ARecordFromAnOlderStepListLoadsAndKeepsItsMarksByName) {
  // An older game had fewer steps, in another order, and one that is gone.
  Record().GameplayOnboarding =
      R"({"stepsCompleted":[{"name":"HighestDouble","status":true},{"name":"Welcome","status":true},)"
      R"({"name":"OldStep","status":true}]})";
  OpenGame();
  const std::vector<std::string> names = OnboardingStepsScriptible::Load("Onboarding/GameplaySteps").Names();
  const OnboardingCompletionData d = Stored(LocalCopy().GameplayOnboarding);
  ASSERT_GE(d.stepsCompleted.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(d.stepsCompleted[i].name, names[i]);
    EXPECT_EQ(d.stepsCompleted[i].status, names[i] == "Welcome" || names[i] == "HighestDouble") << names[i];
  }
  EXPECT_TRUE(StoredMark(LocalCopy().GameplayOnboarding, "OldStep"));
  EXPECT_EQ(CountLogged("does not match the steps"), 1);
  // Names the screen has no pop-up for count as shown and show nothing.
  EXPECT_TRUE(Logic().AlreadyShown("NoSuchStep"));
  Steps().ShowOnboardingStep("NoSuchStep");
  Steps().ShowOnboardingStep("OldStep");
  EXPECT_FALSE(Steps().raycastBlockerImage->enabled());
  // The game goes on: "Streak" is the next step due, after this deal.
  ASSERT_TRUE(RunUntil([&] { return Dealt() && TurnsStarted(); }, 10));
  Seconds(1);
  EXPECT_EQ(Steps().currentStep.get(), Steps().ViewFor("Streak"));
}

}  // namespace

namespace {

// The hint hand on the real game screen, for a player past the tutorial.
class HintHandTest : public GameplayTutorialTest {
 protected:
  void SetUp() override {
    GameplayTutorialTest::SetUp();
    testing_support::MarkTutorialsDone(Record());
    OpenGame();
    ASSERT_TRUE(SwipeHintImage::instance);
  }
  SwipeHintImage& Hint() { return *SwipeHintImage::instance; }
  Vector2 Fingertip() { return Hint().transform().position().xy(); }
  float HandAlpha() { return Hint().targetImgRect->color.a; }
};

TEST_F(HintHandTest, PointingAtARectangleTouchesItsMiddleWhereverItIsNested) {
  ASSERT_TRUE(RunUntil([&] { return TurnsStarted(); }, 10));
  // A hand tile sits deep in the seat's rows, moved and scaled by its parents.
  RectTransform& tile = driver->players.at(0)->playerRocks.front()->transform();
  Hint().ChangeHandPos(tile);
  const Vector2 middle = tile.TransformPoint(tile.rect().center());
  EXPECT_LT(Vector2::Distance(Fingertip(), middle), 1.f);
  EXPECT_TRUE(tile.GetComponent<Collider2D>()->OverlapPoint(Fingertip()));
}

TEST_F(HintHandTest, ALoopStoppedMidMoveHoldsStillAndFadesOutInAThirdOfASecond) {
  Hint().SwipeLeftRight(0);
  Seconds(0.3f + 0.5f);  // faded in, half way through the first move
  const Vector2 at = Hint().transform().anchoredPosition;
  EXPECT_GT(at.x, Hint().moveXRange.x + 1);
  EXPECT_LT(at.x, Hint().moveXRange.y - 1);
  Hint().EndMovment();
  Seconds(0.15f);
  EXPECT_LT(Vector2::Distance(Hint().transform().anchoredPosition, at), 0.01f);
  EXPECT_GT(HandAlpha(), 0.05f);
  Seconds(0.25f);
  EXPECT_LT(HandAlpha(), 0.01f);
  EXPECT_FALSE(Hint().Animating());
}

TEST_F(HintHandTest, AFlashIsOnePointFifteenSecondsAndFlashHandRunsTwenty) {
  Hint().FlashHand();
  Seconds(0.5f);
  EXPECT_NEAR(HandAlpha(), Hint().whiteColor.a, 0.03f);
  Seconds(20 * 1.15f - 0.5f - 0.2f);
  EXPECT_TRUE(Hint().Animating());
  Seconds(0.4f);
  EXPECT_FALSE(Hint().Animating());
  EXPECT_LT(HandAlpha(), 0.01f);
}

}  // namespace
