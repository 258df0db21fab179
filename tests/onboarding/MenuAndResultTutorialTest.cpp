// The main menu's first-visit tutorial, which leads to the profile, and the result screen's
// steps after the first win and the first loss.

#include "kit/NavigationController.h"
#include "onboarding/MainMenuScreenOnboardingManager.h"
#include "onboarding/ResultScreenOnboardingLogic.h"
#include "onboarding/ResultScreenOnboardingManager.h"
#include "progression/ResultController.h"
#include "scenes/MenuScenes.h"
#include "scenes/ResultScenes.h"
#include "tutorial_test_support.h"

using namespace engine;
using tutorial_test::TutorialTest;
using ZelboHelpers::Scenes;
namespace layout = scenes::MainMenuLayout;

namespace {

float Alpha(const OnboardingStepBehaviour* view) { return view->GetComponent<CanvasGroup>()->alpha; }

// The tap is sent to the button's position on the screen, not to the button itself, so whatever
// lies on top would catch it. A failed assertion returns from this helper only; the calling test
// runs on with the failure recorded.
void TapButtonOf(testing_support::EngineHarness& h, OnboardingStepBehaviour* view) {
  ASSERT_TRUE(view);
  Button* b = view->GetComponentInChildren<Button>();
  ASSERT_TRUE(b);
  h.Tap(b->transform().position().xy());
}

using MenuTutorialTest = TutorialTest;

TEST_F(MenuTutorialTest, TheFirstVisitPointsToTheProfileAndSwallowsTouchesElsewhere) {
  // Replaces the real game screen that SetUp has already registered under this path, so it has to
  // come after SetUp and before any load of it.
  SceneRegistry::Register(Scenes::GameModule_TwoPlayerPortrait, [](Scene& s) { s.CreateObject("Game"); });
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  Frames(2);
  MainMenuScreenOnboardingManager& steps = *MainMenuScreenOnboardingManager::Current;
  OnboardingStepBehaviour* profileEdit = steps.ViewFor("ProfileEdit");
  ASSERT_TRUE(profileEdit);
  // Checked two frames after the load, before the pop-up has had time to fade in: the mark is set
  // when the step starts, not when it is dismissed.
  EXPECT_TRUE(StoredMark(Record().MenuOnboarding, "ProfileEdit"));
  EXPECT_TRUE(steps.raycastBlocker->activeSelf());
  Seconds(1.2f);
  EXPECT_EQ(steps.currentStep.get(), profileEdit);
  EXPECT_NEAR(Alpha(profileEdit), 1, 0.01f);
  EXPECT_NEAR(steps.dimmer->color.a, 0.75f, 0.01f);
  EXPECT_NEAR(steps.handImage->color.a, 1, 0.01f);
  EXPECT_TRUE(steps.handImage->gameObject().activeInHierarchy());
  // Play, under the blocker, does nothing.
  Tap(FromTopLeft(layout::kPlayX, layout::kPlayY));
  // A second leaves time for a scene load to show, so an unchanged active scene means the touch
  // was swallowed and not merely slow.
  Seconds(1);
  EXPECT_NE(SceneManager::GetActiveScene()->path(), Scenes::GameModule_TwoPlayerPortrait);
  // The pop-ups lead on; the last one opens the profile.
  TapButtonOf(*this, profileEdit);
  Seconds(1.2f);
  EXPECT_EQ(steps.currentStep->myStep.stepName, "Coins");
  TapButtonOf(*this, steps.currentStep.get());
  Seconds(1.2f);
  EXPECT_EQ(steps.currentStep->myStep.stepName, "MenuTabs");
  TapButtonOf(*this, steps.currentStep.get());
  Seconds(1.5f);
  EXPECT_FALSE(steps.raycastBlocker->activeSelf());
  EXPECT_FALSE(steps.dimmer->gameObject().activeSelf());
  EXPECT_TRUE(SceneManager::GetSceneByPath(Scenes::AdditiveMenus_01MainMenu_PlayerProfile));
  // LocalCopy parses the text in the key-value store, so this proves the three marks were saved
  // and not only changed in memory.
  for (const char* step : {"ProfileEdit", "Coins", "MenuTabs"}) EXPECT_TRUE(StoredMark(LocalCopy().MenuOnboarding, step));
}

class ResultTutorialTest : public TutorialTest {
 protected:
  // The result screen over a game screen with no seats: a lost game, at this streak.
  void OpenResultOfALoss(int streak = 4) {
    Record().CurrentWinsNumber = streak;
    SceneRegistry::Register(Scenes::GameModule_TwoPlayerPortrait, [](Scene& s) { s.CreateObject("Game"); });
    SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
    Frames(2);
    SceneManager::LoadScene(Scenes::AdditiveMenus_05Game_Result, LoadSceneMode::Additive);
    Frames(2);
  }
  ResultScreenOnboardingManager& Steps() { return *ResultScreenOnboardingManager::Current; }
  ResultController& Result() { return *ResultController::Current; }
};

TEST_F(ResultTutorialTest, TheFirstLossExplainsTheHeartsAndGivesTheLossPanelBackAtTheEnd) {
  OpenResultOfALoss();
  ASSERT_TRUE(ResultController::Current);
  CanvasGroup* lose = Result().looseScreen.get();
  CanvasGroup* win = Result().winScreen.get();
  ASSERT_TRUE(lose && win);
  // There may be no current step in the first frames. The && tests it before Alpha follows the
  // pointer, and the wait gives up after 5 s.
  ASSERT_TRUE(RunUntil([&] { return Steps().currentStep && Alpha(Steps().currentStep.get()) > 0.99f; }, 5));
  Seconds(0.3f);
  EXPECT_EQ(Steps().currentStep->myStep.stepName, "FirstLoose");
  // The loss panel takes no input as long as a step is up. The same check is repeated at the last
  // step, and only that step's button gives the panel back.
  EXPECT_FALSE(lose->interactable);
  EXPECT_NEAR(Steps().dimmer->color.a, 0.5f, 0.01f);
  // Remembered instead of assumed, so the test holds whichever state the win panel is in; what
  // matters is that the end of the steps leaves it alone.
  const bool winBefore = win->interactable;

  TapButtonOf(*this, Steps().currentStep.get());
  // The general dimmer goes within 0.1 s; only the hearts are lit.
  Seconds(0.15f);
  EXPECT_LT(Steps().dimmer->color.a, 0.01f);
  Seconds(1);
  // The second pop-up swaps dimmers: the general one, first faded and then switched off, gives way
  // to the one belonging to the chances bar, while the gifts bar's stays off.
  EXPECT_EQ(Steps().currentStep->myStep.stepName, "HeartsAndChances");
  EXPECT_TRUE(Steps().chancesBarDimmerparent->activeSelf());
  EXPECT_NEAR(Steps().chancesBarDimmer->color.a, 0.5f, 0.01f);
  EXPECT_FALSE(Steps().giftsBarDimmerparent->activeSelf());
  EXPECT_FALSE(Steps().dimmer->gameObject().activeSelf());
  // The chances dimmer must sit on the hearts themselves, to within 2 units, wherever the layout
  // puts them.
  const Vector2 hearts = Result().heartsContainer->transform().position().xy();
  EXPECT_LT(Vector2::Distance(Steps().chancesBarDimmer->transform().position().xy(), hearts), 2.f);

  TapButtonOf(*this, Steps().currentStep.get());
  Seconds(1.2f);
  EXPECT_EQ(Steps().currentStep->myStep.stepName, "GiveUpOrRefill");
  EXPECT_FALSE(lose->interactable);
  TapButtonOf(*this, Steps().currentStep.get());
  Seconds(1);
  EXPECT_TRUE(lose->interactable);
  EXPECT_TRUE(lose->blocksRaycasts);
  EXPECT_EQ(win->interactable, winBefore);
  EXPECT_TRUE(StoredMark(LocalCopy().ResultsOnboarding, "FirstLoose"));
  // StoredMark answers false for an absent entry as well as for one with a false status, so either
  // passes here.
  EXPECT_FALSE(StoredMark(LocalCopy().ResultsOnboarding, "First"));
}

// A loss at 0/10 has no streak to save: the tip that says it can be saved waits for the
// first loss that has one, and the loss face answers at once.
TEST_F(ResultTutorialTest, ALossAtNoStreakKeepsTheStreakTipForALossWithOne) {
  OpenResultOfALoss(0);
  Seconds(2);
  EXPECT_TRUE(Result().looseScreen->interactable);
  EXPECT_FALSE(Steps().currentStep && Alpha(Steps().currentStep.get()) > 0);
  EXPECT_FALSE(StoredMark(LocalCopy().ResultsOnboarding, "FirstLoose"));

  OpenResultOfALoss(2);
  ASSERT_TRUE(RunUntil([&] { return Steps().currentStep && Alpha(Steps().currentStep.get()) > 0.99f; }, 5));
  EXPECT_EQ(Steps().currentStep->myStep.stepName, "FirstLoose");
}

}  // namespace
