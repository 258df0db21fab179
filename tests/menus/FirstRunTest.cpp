// The front door end to end on the real screens: a brand-new player's first game and the
// way to the menu, and the ways out of a lost or completed streak.

#include "real_screens_support.h"
#include "support/Tutorials.h"

#include "menus/MainMainController.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/ResultScreenOnboardingManager.h"
#include "progression/ResultController.h"
#include "scenes/StoreScenes.h"

namespace menu_test {
namespace {

using FirstRunTest = RealScreensTest;

TEST_F(FirstRunTest, ABrandNewPlayerPlaysFirstAndReachesTheMenuThroughTheResults) {
  RegisterScreens(true);
  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 2, [] { SceneManager::LoadScene(Scenes::SplashModule_Splash); });
  EXPECT_EQ(LoadsOf(Scenes::MainModule_MainMenu), 0);
  ASSERT_TRUE(RunUntil([] { return !Record().FirstGame; }, 8));  // the next launch opens the menu

  // The first game holds its first turn for the welcome.
  ASSERT_TRUE(RunUntil([] { return OnboardingManager::Current && OnboardingManager::Current->currentStep; }, 8));
  EXPECT_EQ(OnboardingManager::Current->currentStep->myStep.stepName, "Welcome");

  ExpectLoad(Scenes::AdditiveMenus_05Game_Result, 8, [&] { EndGameWith(KeyCode::W); });
  // The first win's results come with their tutorial; its last button gives the face back.
  for (const char* step : {"First", "GiftsBar", "KeepGoing"}) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(RunUntil([&] {
      const ResultScreenOnboardingManager* m = ResultScreenOnboardingManager::Current.get();
      return m && m->currentStep && m->currentStep->myStep.stepName == step && m->currentStep->IsShown();
    }, 5));
    EXPECT_FALSE(ResultController::Current->winScreen->interactable);
    Seconds(0.6f);
    Tap(ResultScreenOnboardingManager::Current->currentStep->GetComponentInChildren<Button>()->transform().position().xy());
  }
  ASSERT_TRUE(RunUntil([] { return ResultController::Current && ResultController::Current->winScreen->interactable; }, 5));
  ExpectLoad(Scenes::MainModule_MainMenu, 2, [&] { TapObject("Menu"); });
  ASSERT_TRUE(RunUntil([&] { return HomeInView(); }, 1));
  EXPECT_EQ(LastLoad(), Scenes::MainModule_MainMenu);
  EXPECT_EQ(Record().CurrentWinsNumber, 1);
  EXPECT_TRUE(Logged("menu tutorial"));  // still the first launch
}

// A lost game at streak 0 with no hearts, no chances and no coins: giving up is free and the
// menu's Play starts the next game.
TEST_F(FirstRunTest, NoHeartsNoChancesAndNoCoinsStillLeaveAFreeWayToTheNextGame) {
  Record().FirstGame = false;
  Record().FirstLaunch = false;
  testing_support::MarkTutorialsDone(Record());
  Record().PlayerHearts = 0;
  Record().PlayerChances = 0;
  Record().PlayerCoins = 0;
  Record().CurrentWinsNumber = 3;  // a streak at stake: replaying it would cost a chance
  RegisterScreens(true);
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait);
  ExpectLoad(Scenes::AdditiveMenus_05Game_Result, 8, [&] { EndGameWith(KeyCode::L); });
  Seconds(2.5f);  // the hearts empty and the refill panel opens

  // The refill panel sends a player without coins to the store; closed with no coins bought,
  // the result screen is as it was.
  TapObject("Refill hearts/Panel/Refill");
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Store_Store); }, 2));
  Seconds(0.5f);
  TapAt(scenes::StoreLayout::kCloseX, scenes::StoreLayout::kCloseY);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Store_Store); }, 2));
  Seconds(0.5f);
  ASSERT_TRUE(ResultController::Current);
  TapObject("Close");
  Seconds(1);
  ExpectLoad(Scenes::MainModule_MainMenu, 3, [&] { TapObject("Give up"); });
  ASSERT_TRUE(RunUntil([&] { return HomeInView(); }, 2));
  Seconds(1);
  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 1, [&] { TapAt(layout::kPlayX, layout::kPlayY); });
  EXPECT_EQ(KeyValueStore::Current().GetString("NewGame"), "true");
  EXPECT_EQ(Record().PlayerCoins, 0);
}

// An eleventh game while the mega gift is due: lost, it goes back to the menu, where the gift
// is still due; the streak is never shown in danger.
TEST_F(FirstRunTest, AnEleventhGameLostKeepsTheMegaGiftDue) {
  Record().FirstGame = false;
  Record().FirstLaunch = false;
  Record().CurrentWinsNumber = 10;
  Record().MegaGift = true;
  RegisterScreens(true);
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait);
  ExpectLoad(Scenes::MainModule_MainMenu, 6, [&] { EndGameWith(KeyCode::L); });
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05Game_Result), 0);
  EXPECT_TRUE(Record().MegaGift);
  EXPECT_EQ(Record().CurrentWinsNumber, 10);
  EXPECT_TRUE(Logged("mega gift is due"));
}

}  // namespace
}  // namespace menu_test
