// Free play from the home panel on the real screens: the sheet's choices reach the table,
// and free games of every way to play, won or lost, leave the streak's record as it was
// while the streak's own games go on around them.

#include "real_screens_support.h"
#include "support/Tutorials.h"

#include "match/GameController.h"
#include "match/GameSetting.h"
#include "match/Player.h"
#include "match/PlayerView.h"
#include "match/RoundController.h"
#include "menus/ExitOnBackButton.h"
#include "menus/FreePlaySheet.h"
#include "onboarding/OnboardingCompletionData.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/OnboardingStepsScriptible.h"
#include "progression/ResultController.h"

namespace menu_test {
namespace {

namespace sheet = scenes::FreePlayLayout;
using DominoRules::PlayMode;
using DominoRules::Strength;

// What a free game must never change.
struct StreakRecord {
  int wins, streaks, hearts, chances;
  bool megaGift;
  bool operator==(const StreakRecord&) const = default;
};
std::ostream& operator<<(std::ostream& os, const StreakRecord& r) {
  return os << "wins " << r.wins << ", streaks " << r.streaks << ", hearts " << r.hearts << ", chances "
            << r.chances << (r.megaGift ? ", gift due" : "");
}

class FreePlayTest : public RealScreensTest {
 protected:
  void SetUp() override {
    RealScreensTest::SetUp();
    ExitOnBackButton::Ensure();
    Record().FirstGame = false;
    Record().FirstLaunch = false;
    testing_support::MarkTutorialsDone(Record());
    Record().CurrentWinsNumber = 2;  // its gift given; the next win, to 3, earns none
    Record().GiftBarData = R"({"GiftsStatus":[true,false,false,false,false]})";
    Record().PlayerHearts = 5;
    Record().PlayerChances = 2;
    RegisterScreens(true);
    ExpectLoad(Scenes::MainModule_MainMenu, 2, [] { SceneManager::LoadScene(Scenes::MainModule_MainMenu); });
    ASSERT_TRUE(RunUntil([&] { return HomeInView(); }, 2));
    Seconds(2);  // the menu's entrance
  }
  static StreakRecord Streak() {
    const PlayFabData& r = Record();
    return {r.CurrentWinsNumber, r.UlvaroStreaks, r.PlayerHearts, r.PlayerChances, r.MegaGift};
  }
  void OpenSheet() {
    TapAt(layout::kFreePlayX, layout::kFreePlayY);
    ASSERT_TRUE(RunUntil([] { return FreePlaySheet::Current.get() != nullptr; }, 2));
    Seconds(1);
  }
  // Chooses on the sheet and starts; the game screen is up when it returns.
  void StartFree(PlayMode mode, Strength strength) {
    OpenSheet();
    TapAt(sheet::ChoiceX(static_cast<int>(mode)), sheet::kModesY);
    TapAt(sheet::ChoiceX(static_cast<int>(strength)), sheet::kStrengthsY);
    ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 2, [&] { TapAt(621, sheet::kStartY); });
  }
  // The game on screen, ended by the key; the result screen is up when it returns.
  void Finish(bool won) {
    ExpectLoad(Scenes::AdditiveMenus_05Game_Result, 10, [&] { EndGameWith(won ? KeyCode::W : KeyCode::L); });
    Seconds(1);
  }
  static bool FaceShown(const Ref<CanvasGroup>& face) {
    return face && face->gameObject().activeInHierarchy() && face->interactable;
  }
  void BackToMenu() {
    ExpectLoad(Scenes::MainModule_MainMenu, 3, [&] { TapObject("Free face/Card/Menu"); });
    ASSERT_TRUE(RunUntil([&] { return HomeInView(); }, 2));
    Seconds(2);
    // After a few wins the menu asks for a rating; not now.
    if (SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_RateUs_RateUs)) {
      Seconds(1);
      Key(KeyCode::Escape);
      ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_RateUs_RateUs); }, 3));
      Seconds(1);
    }
  }
};

TEST_F(FreePlayTest, TheSheetsChoicesReachTheTableAndTheBackKeyClosesIt) {
  OpenSheet();
  Key(KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_FreePlay); }, 3));
  Seconds(1);
  EXPECT_TRUE(HomeInView());

  StartFree(PlayMode::Block, Strength::Hard);
  EXPECT_TRUE(GameSetting::Instance()->freePlay);
  ASSERT_TRUE(RunUntil([] { return GameModuleController::Instance.get() != nullptr; }, 3));
  Seconds(1);
  const GameController* rules = GameModuleController::Instance->GetComponentInChildren<GameController>();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->playMode, PlayMode::Block);
  for (const auto& seat : rules->players)
    if (seat && !seat->isMainPlayer) {
      EXPECT_EQ(seat->strength, Strength::Hard);
    }
}

// Free games of each way to play, won and lost, between a won and a lost game of the streak.
TEST_F(FreePlayTest, FreeGamesLeaveTheStreakAsItWas) {
  // A streak game first: the streak steps up.
  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 2, [&] { TapAt(layout::kPlayX, layout::kPlayY); });
  Finish(true);
  ASSERT_EQ(Record().CurrentWinsNumber, 3);
  ASSERT_TRUE(RunUntil([] { return FaceShown(ResultController::Current->winScreen); }, 8));
  ExpectLoad(Scenes::MainModule_MainMenu, 3, [&] { TapObject("Win face/Card/Menu"); });
  ASSERT_TRUE(RunUntil([&] { return HomeInView(); }, 2));
  Seconds(2);

  const StreakRecord before = Streak();
  struct Case {
    PlayMode mode;
    Strength strength;
    bool won;
  };
  const Case cases[] = {{PlayMode::Draw, Strength::Easy, false},    {PlayMode::Block, Strength::Normal, true},
                        {PlayMode::AllFives, Strength::Hard, false}, {PlayMode::Draw, Strength::Hard, true},
                        {PlayMode::Block, Strength::Easy, false},    {PlayMode::AllFives, Strength::Normal, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << (c.won ? ", won" : ", lost"));
    StartFree(c.mode, c.strength);
    Finish(c.won);
    const ResultController* result = ResultController::Current.get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(FaceShown(result->freeScreen));
    EXPECT_FALSE(result->winScreen->gameObject().activeInHierarchy());
    EXPECT_FALSE(result->looseScreen->gameObject().activeInHierarchy());
    EXPECT_EQ(result->freeTrophy->activeSelf(), c.won);
    EXPECT_EQ(Streak(), before);
    // Play again once: the same way to play comes back, still free.
    ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 3, [&] { TapObject("Free face/Card/Play again"); });
    EXPECT_EQ(GameSetting::Instance()->playMode, c.mode);
    Finish(!c.won);
    EXPECT_TRUE(FaceShown(ResultController::Current->freeScreen));
    EXPECT_EQ(Streak(), before);
    BackToMenu();
    EXPECT_EQ(Streak(), before);
    EXPECT_FALSE(GameSetting::Instance()->freePlay) << "the menu ends the free game";
  }

  // The streak's next game is the plain one again, and a loss puts the streak in danger.
  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 2, [&] { TapAt(layout::kPlayX, layout::kPlayY); });
  EXPECT_FALSE(GameSetting::Instance()->freePlay);
  EXPECT_EQ(GameSetting::Instance()->playMode, PlayMode::Draw);
  Finish(false);
  ASSERT_TRUE(RunUntil([] { return FaceShown(ResultController::Current->looseScreen); }, 8));
  EXPECT_EQ(Record().CurrentWinsNumber, 3);
  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 4, [&] { TapObject("Lose face/Card/Replay"); });
  EXPECT_EQ(Record().PlayerChances, before.chances - 1);
}

// The gameplay tip about the streak waits for a game of the streak.
TEST_F(FreePlayTest, TheStreaksTipWaitsForAStreakGame) {
  OnboardingCompletionData steps = OnboardingCompletionData::Fresh(
      OnboardingStepsScriptible::Load("Onboarding/GameplaySteps").Names());
  for (auto& s : steps.stepsCompleted) s.status = s.name != "Streak";
  Record().GameplayOnboarding = steps.ToJson();
  auto streakTipUp = [] {
    const OnboardingManager* m = OnboardingManager::Current.get();
    return m && m->currentStep && m->currentStep->myStep.stepName == "Streak";
  };
  StartFree(PlayMode::Draw, Strength::Normal);
  ASSERT_TRUE(RunUntil([] { return GameModuleController::Instance.get() != nullptr; }, 3));
  EXPECT_FALSE(RunUntil(streakTipUp, 5));
  Finish(true);
  BackToMenu();
  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 2, [&] { TapAt(layout::kPlayX, layout::kPlayY); });
  EXPECT_TRUE(RunUntil(streakTipUp, 5));
}

// All Fives is a match to 100: the results offer the next game while nobody has reached it,
// the scores carry over, and once it is decided "Play again" starts a new match at 0.
TEST_F(FreePlayTest, AllFivesPlaysOnToAHundred) {
  StartFree(PlayMode::AllFives, Strength::Normal);
  auto human = [] {
    for (const auto& p : RoundController::Instance()->roundOpponents)
      if (p && p->isMainPlayer) return p;
    return std::shared_ptr<Player>{};
  };
  auto title = [] { return ResultController::Current->freeTitle->text; };
  auto again = [] { return ResultController::Current->freeAgainText->text; };
  Finish(true);
  ASSERT_TRUE(human());
  const int first = human()->score;
  ASSERT_GT(first, 0);
  ASSERT_LT(first, 100) << "one game's pips cannot reach the target";
  EXPECT_EQ(title(), "GAME WON");
  EXPECT_EQ(again(), "Next game");
  EXPECT_NE(ResultController::Current->freeLine->text.find("You " + std::to_string(first)), std::string::npos);

  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 3, [&] { TapObject("Free face/Card/Play again"); });
  EXPECT_EQ(human()->score, first) << "the match goes on";
  human()->score = 95;  // one win from the target
  Finish(true);
  EXPECT_EQ(title(), "MATCH WON");
  EXPECT_EQ(again(), "Play again");

  ExpectLoad(Scenes::GameModule_TwoPlayerPortrait, 3, [&] { TapObject("Free face/Card/Play again"); });
  ASSERT_TRUE(RunUntil([] { return GameModuleController::Instance.get() != nullptr; }, 3));
  Frames(2);
  ASSERT_TRUE(human());
  EXPECT_EQ(human()->score, 0) << "a new match";
  EXPECT_EQ(RoundController::Instance()->finishedPointsNumber, 100);
  Finish(false);
  EXPECT_EQ(title(), "GAME LOST");
}

}  // namespace
}  // namespace menu_test
