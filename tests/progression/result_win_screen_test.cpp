// The win screen books the game just ended and hands over after its fixed waits.

#include "result_flow_support.h"

#include "state/AchivmentsManager.h"
#include "state/PrefsManager.h"

namespace result_test {
namespace {

TEST_F(ResultFlowTest, WinAtNineCompletesTheStreakAndOpensTheMenuWithTheMegaGift) {
  RegisterEmpty(Scenes::MainModule_MainMenu);
  Record().CurrentWinsNumber = 9;
  Record().UlvaroStreaks = 2;
  OpenFinishedGame(Outcome::HumanWon);
  OpenWinScreen();
  const double shown = Time::unscaledTime();
  Frames(2);

  EXPECT_EQ(Record().CurrentWinsNumber, 10);
  EXPECT_EQ(Record().UlvaroStreaks, 3);
  EXPECT_EQ(LocalCopy().UlvaroStreaks, 3);  // offline: kept locally
  EXPECT_TRUE(Heard(SoundResolver::StreakWin));
  EXPECT_FALSE(Heard(SoundResolver::Win));

  Seconds(4.1f);
  EXPECT_EQ(LoadOf(Scenes::MainModule_MainMenu), nullptr);
  EXPECT_FALSE(Record().MegaGift);
  ASSERT_TRUE(RunUntil([&] { return LoadOf(Scenes::MainModule_MainMenu) != nullptr; }, 1));
  const Load& menu = *LoadOf(Scenes::MainModule_MainMenu);
  EXPECT_EQ(menu.mode, LoadSceneMode::Single);
  EXPECT_NEAR(menu.at - shown, 4.25, 0.05);
  EXPECT_TRUE(Record().MegaGift);
  EXPECT_TRUE(LocalCopy().MegaGift);
  EXPECT_EQ(LoadOf(Scenes::AdditiveMenus_05Game_Result), nullptr);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::GameModule_TwoPlayerPortrait));
}

TEST_F(ResultFlowTest, WinAtEightUploadsTheStreakAndOpensTheResultScreenOverTheGame) {
  Record().CurrentWinsNumber = 8;
  OpenFinishedGame(Outcome::HumanWon);
  OpenWinScreen();
  const double shown = Time::unscaledTime();
  Frames(2);
  EXPECT_EQ(Record().CurrentWinsNumber, 9);
  EXPECT_EQ(LocalCopy().CurrentWinsNumber, 9);
  EXPECT_EQ(Record().UlvaroStreaks, 0);
  EXPECT_TRUE(Heard(SoundResolver::Win));
  EXPECT_TRUE(Logged("Analytics event Win: Win = ProgressComplete"));

  // The picture fades from 3 s for 1.25 s.
  CanvasGroup* main = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_05Game_WinScreen)->FindObjectOfType<CanvasGroup>();
  ASSERT_NE(main, nullptr);
  Seconds(2.9f);
  EXPECT_FLOAT_EQ(main->alpha, 1);
  Seconds(0.7f);
  EXPECT_GT(main->alpha, 0.2f);
  EXPECT_LT(main->alpha, 0.8f);

  ASSERT_TRUE(RunUntil([&] { return LoadOf(Scenes::AdditiveMenus_05Game_Result) != nullptr; }, 2));
  const Load& result = *LoadOf(Scenes::AdditiveMenus_05Game_Result);
  EXPECT_EQ(result.mode, LoadSceneMode::Additive);
  EXPECT_NEAR(result.at - shown, 4.25, 0.05);
  EXPECT_FALSE(Record().MegaGift);
  EXPECT_TRUE(SceneManager::IsLoaded(Scenes::GameModule_TwoPlayerPortrait));

  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_WinScreen); }, 2));
  EXPECT_NEAR(Time::unscaledTime() - shown, 5.0, 0.05);
  Seconds(2);
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05Game_Result), 1);
}

TEST_F(ResultFlowTest, ALossKeepsTheStreakAndCountsTheDefeat) {
  Record().CurrentWinsNumber = 7;
  PrefsManager::DefeatsNumber(2);
  PrefsManager::WinsNumber(11);
  PrefsManager::levelnum(5);
  OpenFinishedGame(Outcome::ComputerWon);
  OpenWinScreen();
  Frames(2);
  EXPECT_EQ(Record().CurrentWinsNumber, 7);
  EXPECT_EQ(PrefsManager::DefeatsNumber(), 3);
  EXPECT_EQ(PrefsManager::WinsNumber(), 11);
  EXPECT_EQ(PrefsManager::levelnum(), 5);
  EXPECT_TRUE(Heard(SoundResolver::Lose));
  EXPECT_TRUE(Logged("Analytics event Lose: Lose = ProgressFailed"));
  EXPECT_EQ(AchivmentsManager::instance->data.gamesPlayed, 1) << "the rank ladder counts the game";
  Seconds(4.5f);
  EXPECT_NE(LoadOf(Scenes::AdditiveMenus_05Game_Result), nullptr);
}

// A solo game has no points or rounds target; it counts as the longest kind, so even the
// goals of rank 3 (20 rounds or 250 points) move with it.
TEST_F(ResultFlowTest, ASoloWinCountsForEveryGoalOfTheRank) {
  AchivmentsManager& ranks = *AchivmentsManager::instance;
  ranks.SetProgress(0, 0, 0, 3);
  OpenFinishedGame(Outcome::HumanWon);
  OpenWinScreen();
  Frames(2);
  EXPECT_EQ(ranks.data.gamesPlayed, 1);
  EXPECT_EQ(ranks.data.gamesRow, 1);
  EXPECT_EQ(ranks.data.roundRow, 1);
}

// The win mark counts for the human only when seat 0 is the human's.
TEST_F(ResultFlowTest, TheOutcomeIsReadFromSeatZero) {
  struct Case {
    const char* what;
    Outcome outcome;
    bool seatZeroIsHuman;
    bool won;
  };
  for (const Case& c : {Case{"human in seat 0 wins", Outcome::HumanWon, true, true},
                        Case{"computer wins", Outcome::ComputerWon, true, false},
                        Case{"nobody marked", Outcome::NobodyMarked, true, false},
                        Case{"the winner in seat 0 is not the human", Outcome::ComputerWon, false, false}}) {
    SCOPED_TRACE(c.what);
    Record().CurrentWinsNumber = 3;
    PrefsManager::WinsNumber(0);
    PrefsManager::levelnum(1);
    PrefsManager::DefeatsNumber(4);
    OpenFinishedGame(c.outcome, c.seatZeroIsHuman);
    OpenWinScreen();
    Frames(1);
    EXPECT_EQ(Record().CurrentWinsNumber, c.won ? 4 : 3);
    EXPECT_EQ(PrefsManager::WinsNumber(), c.won ? 1 : 0);
    EXPECT_EQ(PrefsManager::levelnum(), c.won ? 2 : 1);
    EXPECT_EQ(PrefsManager::DefeatsNumber(), c.won ? 0 : 5);
  }
}

// The second hand-over of the hook would load the result screen twice; the win animation
// leaves the hook alone, so one result screen opens.
TEST_F(ResultFlowTest, TheWinAnimationDoesNotStartASecondHandOver) {
  OpenFinishedGame(Outcome::HumanWon);
  OpenWinScreen();
  Seconds(6);
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05Game_Result), 1);
}

// A gift that is due waits for the main menu, whatever the games played before it opens: the
// completed streak is never shown in danger on the result screen.
TEST_F(ResultFlowTest, ADueMegaGiftTakesEveryGameToTheMenu) {
  struct Case {
    const char* what;
    int streak;
    bool giftDue;
    Outcome outcome;
  };
  for (const Case& c : {Case{"the tenth win", 9, false, Outcome::HumanWon},
                        Case{"an eleventh game lost", 10, true, Outcome::ComputerWon},
                        Case{"an eleventh game won", 10, true, Outcome::HumanWon},
                        Case{"a due gift after a lost streak", 4, true, Outcome::ComputerWon}}) {
    SCOPED_TRACE(c.what);
    SceneRegistry::Clear();
    SceneRegistry::Register(Scenes::AdditiveMenus_05Game_WinScreen, scenes::BuildWinScreen);
    SceneRegistry::Register(Scenes::AdditiveMenus_05Game_Result, scenes::BuildResultScreen);
    RegisterEmpty(Scenes::MainModule_MainMenu);
    loads_.clear();
    Record().CurrentWinsNumber = c.streak;
    Record().MegaGift = c.giftDue;
    OpenFinishedGame(c.outcome);
    OpenWinScreen();
    Seconds(4.5f);
    const Load* menu = LoadOf(Scenes::MainModule_MainMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mode, LoadSceneMode::Single);
    EXPECT_EQ(LoadOf(Scenes::AdditiveMenus_05Game_Result), nullptr);
    EXPECT_TRUE(Record().MegaGift);
    EXPECT_TRUE(LocalCopy().MegaGift);
  }
}

// A streak already complete (its gift not opened) is neither grown nor counted again.
TEST_F(ResultFlowTest, AWinOnACompleteStreakDoesNotCountItTwice) {
  Record().CurrentWinsNumber = 10;
  Record().UlvaroStreaks = 4;
  OpenFinishedGame(Outcome::HumanWon);
  OpenWinScreen();
  Frames(2);
  EXPECT_EQ(Record().CurrentWinsNumber, 10);
  EXPECT_EQ(Record().UlvaroStreaks, 4);
  EXPECT_EQ(PrefsManager::WinsNumber(), 1);
}

TEST_F(ResultFlowTest, WithoutAGameScreenTheWinScreenBooksALossAndStillHandsOver) {
  OpenWinScreen();
  Frames(1);
  EXPECT_TRUE(Logged("no game screen is open"));
  EXPECT_EQ(PrefsManager::DefeatsNumber(), 1);
  Seconds(4.5f);
  EXPECT_NE(LoadOf(Scenes::AdditiveMenus_05Game_Result), nullptr);
}

}  // namespace
}  // namespace result_test
