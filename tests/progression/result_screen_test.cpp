// The result screen: the win face's counter, the hearts of the lose face, replay with a
// heart, refilling, the store routes and giving the streak up.

#include "result_flow_support.h"

#include "kit/NavigationManager.h"
#include "localization/LanguageSwitch.h"
#include "localization/RaysRotator.h"
#include "progression/HeartsView.h"
#include "progression/RefillHeartsPanel.h"
#include "progression/ResultController.h"
#include "progression/WinningStreakAnimationCoordinator.h"
#include "state/PrefsManager.h"

namespace result_test {
namespace {

using ZelboHelpers::NavigationManager;

class ResultScreenTest : public ResultFlowTest {
 protected:
  ResultController& Screen() { return *ResultController::Current; }
  RefillHeartsPanel& Panel() { return *Screen().refillHeartsPanel; }
  // "F" full, "E" empty, heart 0 first.
  std::string Hearts() {
    std::string out;
    for (auto& h : Screen().heartsImages) out += h->sprite == Screen().filledHeart ? 'F' : 'E';
    return out;
  }
  void OpenLossWith(int chances, int hearts = 3, int streak = 5) {
    Record().PlayerChances = chances;
    Record().PlayerHearts = hearts;
    Record().CurrentWinsNumber = streak;
    OpenFinishedGame(Outcome::ComputerWon);
    OpenResultScreen();
    ASSERT_TRUE(ResultController::Current);
  }
  void Press(Button* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->IsInteractable()) << b->gameObject().name;
    b->onClick.Invoke();
  }
};

TEST_F(ResultScreenTest, TheWinCounterStepsUpHalfASecondAfterTheAdvanceEvent) {
  Record().CurrentWinsNumber = 4;
  OpenFinishedGame(Outcome::HumanWon);
  OpenResultScreen();
  ResultController& screen = Screen();
  EXPECT_EQ(screen.currentWinsText->text, "3 /10");
  EXPECT_EQ(screen.currentLosesText->text, "4 /10");
  EXPECT_FALSE(screen.winScreen->interactable);

  WinningStreakAnimationCoordinator* coordinator = WinningStreakAnimationCoordinator::Current.get();
  ASSERT_NE(coordinator, nullptr);
  EXPECT_EQ(coordinator->animator->currentState(), "Win");
  // Our animation raises the advance at 0.8 s; the counter follows 0.5 s of real time later.
  const double opened = Time::unscaledTime();
  ASSERT_TRUE(RunUntil([&] { return screen.currentWinsText->text == "4 /10"; }, 3));
  EXPECT_NEAR(Time::unscaledTime() - opened, 1.3, 0.05);
  Frames(1);
  EXPECT_TRUE(Heard(SoundResolver::StreakAdvance));

  // Driven by hand, the event gives the same half second.
  Record().CurrentWinsNumber = 5;
  coordinator->TriggerAdvanceInStreak();
  Seconds(0.45f);
  EXPECT_EQ(screen.currentWinsText->text, "4 /10");
  Seconds(0.1f);
  EXPECT_EQ(screen.currentWinsText->text, "5 /10");

  ASSERT_TRUE(RunUntil([&] { return screen.winScreen->interactable; }, 3));
  EXPECT_FLOAT_EQ(screen.winScreen->alpha, 1);

  // The rays behind the counter turn by their rotator alone: a full turn a minute, clockwise.
  ASSERT_TRUE(coordinator->raysRotator);
  RectTransform* rays = coordinator->raysRotator->raysImage.get();
  ASSERT_NE(rays, nullptr);
  const float before = rays->localEulerAngles.z;
  Seconds(5);
  EXPECT_NEAR(rays->localEulerAngles.z - before, -30, 1);
}

TEST_F(ResultScreenTest, NextGameReloadsTheGameAndCountsTheLaunch) {
  RegisterEmpty(Scenes::MainModule_MainMenu);
  Record().CurrentWinsNumber = 2;
  PrefsManager::LaunchCount(1);
  OpenFinishedGame(Outcome::HumanWon);
  OpenResultScreen();
  Seconds(3);
  Screen().NextLevel();
  Screen().NextLevel();  // a second tap on the way out changes nothing
  Frames(2);
  EXPECT_EQ(PrefsManager::LaunchCount(), 2);
  EXPECT_EQ(LoadsOf(Scenes::GameModule_TwoPlayerPortrait), 2);
  EXPECT_EQ(Record().CurrentWinsNumber, 2);
}

// Without a real main menu (none at all, or the logged stand-in) the screen stays.
TEST_F(ResultScreenTest, MenuWithoutAMainMenuLeavesTheScreenUsable) {
  for (bool standIn : {false, true}) {
    SCOPED_TRACE(standIn ? "stand-in menu" : "no menu");
    if (standIn) {
      SceneRegistry::Register(Scenes::MainModule_MainMenu, Scenes::Placeholder(Scenes::MainModule_MainMenu));
      EXPECT_TRUE(ZelboHelpers::Scenes::IsPlaceholder(Scenes::MainModule_MainMenu));
      EXPECT_FALSE(ZelboHelpers::Scenes::IsPlaceholder(Scenes::AdditiveMenus_05Game_Result));
    }
    OpenFinishedGame(Outcome::HumanWon);
    loads_.clear();
    OpenResultScreen();
    Seconds(3);
    Screen().LoadMenu();
    Frames(2);
    EXPECT_TRUE(Logged("\"02 Main Module/MainMenu\" is not in the game yet"));
    EXPECT_EQ(LoadsOf(Scenes::MainModule_MainMenu), 0);
    ASSERT_TRUE(ResultController::Current);
    Screen().NextLevel();
    Frames(2);
    EXPECT_EQ(LoadsOf(Scenes::GameModule_TwoPlayerPortrait), 1);
  }
}

TEST_F(ResultScreenTest, TwoChancesThenReplay) {
  PrefsManager::LaunchCount(1);
  OpenLossWith(2);
  Seconds(1.55f);
  EXPECT_EQ(Hearts(), "FFE");
  EXPECT_TRUE(Screen().looseScreen->interactable);
  EXPECT_EQ(KeyValueStore::Current().GetInt("Count_Player_lose"), 1);

  const double pressed = Time::unscaledTime();
  Press(Screen().replayButton.get());
  EXPECT_EQ(Record().PlayerChances, 1);
  EXPECT_EQ(LocalCopy().PlayerChances, 1);
  EXPECT_FALSE(Screen().replayButton->interactable);
  Seconds(1.55f);
  EXPECT_EQ(Hearts(), "FEE");
  EXPECT_EQ(LoadsOf(Scenes::GameModule_TwoPlayerPortrait), 1);
  ASSERT_TRUE(RunUntil([&] { return LoadsOf(Scenes::GameModule_TwoPlayerPortrait) == 2; }, 1));
  EXPECT_NEAR(Time::unscaledTime() - pressed, 2.0, 0.05);
  EXPECT_EQ(PrefsManager::LaunchCount(), 2);
  EXPECT_EQ(Record().CurrentWinsNumber, 5);
}

// A loss at 0/10 puts nothing in danger: the face says so, Play again costs no chance (even
// with none left), no refill is pressed on the player and the frame does not tremble.
TEST_F(ResultScreenTest, AtNoStreakTheFaceSaysNothingIsInDangerAndPlayingAgainIsFree) {
  for (const int chances : {2, 1, 0}) {
    SCOPED_TRACE(chances);
    OpenLossWith(chances, 3, 0);
    Seconds(2);
    ResultController& screen = Screen();
    auto textOf = [](RectTransform* t) { return t ? t->gameObject().GetComponent<Text>()->text : std::string("(none)"); };
    RectTransform& card = *screen.looseScreen->transform().GetChild(0);
    EXPECT_EQ(textOf(card.Find("Title")), "YOU LOST");
    EXPECT_EQ(textOf(card.Find("Line")), "At 0/10 nothing is in danger: play again for free");
    RectTransform& replay = screen.replayButton->transform();
    EXPECT_EQ(textOf(replay.Find("Label")), "Play again");
    EXPECT_FALSE(replay.Find("Heart")->gameObject().activeSelf()) << "no heart on the button";
    EXPECT_FALSE(Panel().shown()) << "no refill pressed on the player";
    const Vector2 rest = screen.winStreakRect->anchoredPosition;
    Seconds(0.5f);
    EXPECT_EQ(screen.winStreakRect->anchoredPosition, rest) << "nothing trembles";
    const int games = LoadsOf(Scenes::GameModule_TwoPlayerPortrait);
    Press(screen.replayButton.get());
    EXPECT_EQ(Record().PlayerChances, chances);
    ASSERT_TRUE(RunUntil([&] { return LoadsOf(Scenes::GameModule_TwoPlayerPortrait) == games + 1; }, 3));
    EXPECT_EQ(Record().PlayerChances, chances);
    EXPECT_EQ(Record().PlayerHearts, 3);
  }
}

// Replay pressed while the hearts are still filling: the earlier run must not open the
// refill panel when the last chance has just been spent.
TEST_F(ResultScreenTest, ReplayDuringTheHeartsAnimationGoesStraightToTheGame) {
  OpenLossWith(1);
  Seconds(0.6f);
  Press(Screen().replayButton.get());
  Seconds(1.6f);
  EXPECT_FALSE(Panel().shown());
  EXPECT_EQ(Hearts(), "EEE");
  ASSERT_TRUE(RunUntil([&] { return LoadsOf(Scenes::GameModule_TwoPlayerPortrait) == 2; }, 1));
}

TEST_F(ResultScreenTest, OneChanceShakesTheStreakFrameWithoutEnd) {
  OpenLossWith(1);
  RectTransform& frame = *Screen().winStreakRect;
  const Vector2 rest = frame.anchoredPosition;
  Seconds(0.45f);
  EXPECT_EQ(frame.anchoredPosition, rest);
  float moved = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    Frames(1);
    if (Time::unscaledTime() > 4.0) moved = std::max(moved, Vector2::Distance(frame.anchoredPosition, rest));
  }
  EXPECT_GT(moved, 1.0f);  // still shaking seconds later
  EXPECT_EQ(Hearts(), "FEE");
  EXPECT_TRUE(Screen().replayButton->interactable);
}

TEST_F(ResultScreenTest, TwoChancesDoNotShake) {
  OpenLossWith(2);
  RectTransform& frame = *Screen().winStreakRect;
  const Vector2 rest = frame.anchoredPosition;
  Seconds(3);
  EXPECT_EQ(frame.anchoredPosition, rest);
}

TEST_F(ResultScreenTest, NoChanceLeftOpensTheRefillPanelAfterTheHearts) {
  OpenLossWith(0, 7);
  Seconds(1.4f);
  EXPECT_FALSE(Panel().shown());
  Seconds(0.15f);
  EXPECT_TRUE(Panel().shown());
  EXPECT_EQ(Hearts(), "EEE");
  EXPECT_FALSE(Screen().replayButton->interactable);
  Screen().UseHeartAndPlay();  // no chance: nothing
  EXPECT_EQ(Record().PlayerChances, 0);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Panel().refillHeartsContainer->alpha, 1);
  EXPECT_FLOAT_EQ(Panel().transform().localScale.x, 1);
  EXPECT_TRUE(Panel().refillHeartsContainer->blocksRaycasts);
  EXPECT_EQ(Panel().messageText->text, "Refill your chances from your heart stock and keep the streak alive.");
  EXPECT_EQ(Panel().refillText->text, "Refill");
}

TEST_F(ResultScreenTest, RefillTakesUpToThreeHeartsFromTheStock) {
  struct Case {
    int stock, chances, stockAfter, chancesAfter;
  };
  // The chances are topped up, never replaced: a refill never leaves fewer than before.
  for (const Case& c : {Case{7, 0, 4, 3}, Case{2, 0, 0, 2}, Case{3, 1, 1, 3}, Case{4, 2, 3, 3}, Case{1, 2, 0, 3}}) {
    SCOPED_TRACE("stock " + std::to_string(c.stock) + ", chances " + std::to_string(c.chances));
    OpenLossWith(c.chances, c.stock);
    Seconds(1.6f);
    Screen().OpenRefillHeartsPopUp();
    Seconds(1.1f);
    Screen().RefillHearts();
    EXPECT_EQ(Record().PlayerHearts, c.stockAfter);
    EXPECT_EQ(Record().PlayerChances, c.chancesAfter);
    EXPECT_FALSE(Panel().refillHeartsContainer->blocksRaycasts);  // at once
    EXPECT_TRUE(Screen().replayButton->interactable);
    Seconds(1.6f);
    EXPECT_EQ(Hearts(), std::string(c.chancesAfter, 'F') + std::string(3 - c.chancesAfter, 'E'));
    EXPECT_FLOAT_EQ(Panel().transform().localScale.x, 0);
  }
}

// At full chances a refill would gain nothing: it is not offered, and spends nothing.
TEST_F(ResultScreenTest, RefillIsNotOfferedAtFullChances) {
  for (int chances : {3, 5}) {
    SCOPED_TRACE(chances);
    OpenLossWith(chances, 6);
    Seconds(1.6f);
    EXPECT_FALSE(Screen().refillButton->IsInteractable());
    Screen().OpenRefillHeartsPopUp();
    Seconds(1.1f);
    EXPECT_FALSE(Panel().shown());
    Screen().RefillHearts();
    EXPECT_EQ(Record().PlayerHearts, 6);
    EXPECT_EQ(Record().PlayerChances, chances);
  }
  // A spent chance makes it worth it again.
  OpenLossWith(2, 6);
  Seconds(1.6f);
  EXPECT_TRUE(Screen().refillButton->IsInteractable());
}

// Replay hands over to the game after the hearts animation; meanwhile the screen takes no
// touches, and a base screen loaded directly closes whatever overlay was still recorded.
TEST_F(ResultScreenTest, ALeavingScreenTakesNoTouchesAndADirectLoadLeavesNoOverlayBehind) {
  RegisterEmpty(Scenes::AdditiveMenus_00Shared_Hearts_Store);
  OpenLossWith(2);
  Seconds(1.6f);
  RectTransform& plus = Screen().GetComponentInChildren<HeartsView>(true)->moreheartsButton->transform();
  const Vector2 plusAt{plus.position().x, plus.position().y};
  const auto top = [] { return NavigationManager::LastScene(); };

  Press(Screen().replayButton.get());
  Tap(plusAt);
  Frames(2);
  EXPECT_TRUE(!top() || top()->name != Scenes::AdditiveMenus_00Shared_Hearts_Store)
      << "the store opened from a leaving screen";

  // A store opened in time, then the game screen loaded directly under it.
  OpenLossWith(2);
  Seconds(1.6f);
  Tap(plusAt);
  Frames(2);
  ASSERT_TRUE(top());
  ASSERT_EQ(top()->name, Scenes::AdditiveMenus_00Shared_Hearts_Store);
  EXPECT_EQ(top()->level, 1);
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
  Frames(2);
  ASSERT_TRUE(top());
  EXPECT_EQ(top()->level, 0);
  EXPECT_TRUE(Logged("closed by a screen loaded alone"));
}

TEST_F(ResultScreenTest, RefillAtTheLastChanceStopsTheShake) {
  OpenLossWith(1, 5);
  RectTransform& frame = *Screen().winStreakRect;
  const Vector2 rest = frame.anchoredPosition;
  Seconds(2);
  Screen().RefillHearts();
  EXPECT_EQ(frame.anchoredPosition, rest);
  Seconds(1);
  EXPECT_EQ(frame.anchoredPosition, rest);
}

// With no stock left, the refill goes shopping: the coins store when there are no coins,
// the hearts store otherwise; coming back with what was bought refills at once.
TEST_F(ResultScreenTest, AnEmptyStockOpensTheStoreByCoins) {
  RegisterEmpty(Scenes::AdditiveMenus_00Shared_Store_Store);
  RegisterEmpty(Scenes::AdditiveMenus_00Shared_Hearts_Store);
  struct Case {
    int coins;
    const char* store;
    const char* event;
  };
  for (const Case& c : {Case{0, Scenes::AdditiveMenus_00Shared_Store_Store, "Store = OpenStore"},
                        Case{120, Scenes::AdditiveMenus_00Shared_Hearts_Store, "Store = OpenHeartsStore"}}) {
    SCOPED_TRACE(c.store);
    Record().PlayerCoins = c.coins;
    OpenLossWith(0, 0);
    Seconds(2.6f);
    EXPECT_EQ(Panel().messageText->text, "Your heart stock is empty. Get more hearts in the store.");
    EXPECT_EQ(Panel().refillText->text, "Get hearts");
    Screen().RefillHearts();
    Frames(3);
    EXPECT_TRUE(Logged(std::string("Analytics event ButtonClick: ") + c.event));
    ASSERT_TRUE(NavigationManager::LastScene());
    EXPECT_EQ(NavigationManager::LastScene()->name, c.store);
    EXPECT_TRUE(SceneManager::IsLoaded(c.store));
    EXPECT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Result));

    // Back from the store: with nothing bought the screen stays as it was.
    ZelboHelpers::NavigationManager::PopScene();
    Frames(2);
    EXPECT_EQ(Record().PlayerChances, 0);
    // Back again, having bought (coins from the coins store, hearts from the hearts store).
    Screen().RefillHearts();
    Frames(2);
    Record().PlayerCoins = 300;
    Record().PlayerHearts = 5;
    ZelboHelpers::NavigationManager::PopScene();
    Frames(2);
    EXPECT_EQ(Record().PlayerChances, 3);
    EXPECT_EQ(Record().PlayerHearts, 2);
    EXPECT_FALSE(SceneManager::IsLoaded(c.store));
  }
}

TEST_F(ResultScreenTest, GivingUpAStreakOfSixCountsItDownAndReturnsToTheMenu) {
  RegisterEmpty(Scenes::MainModule_MainMenu);
  PrefsManager::DefeatsNumber(3);
  Record().MegaGift = true;
  OpenLossWith(0, 5, 6);
  Seconds(2.6f);
  EXPECT_TRUE(Panel().shown());
  Screen().DestroyStreak();
  Screen().DestroyStreak();  // a second tap does not count the streak down twice
  std::vector<std::string> seen;
  std::vector<double> at;
  const double start = Time::unscaledTime();
  while (LoadsOf(Scenes::MainModule_MainMenu) == 0 && Time::unscaledTime() - start < 4) {
    if (!ResultController::Current) break;
    const std::string now = Screen().currentLosesText->text;
    if (seen.empty() || seen.back() != now) {
      seen.push_back(now);
      at.push_back(Time::unscaledTime() - start);
      EXPECT_EQ(Screen().currentWinsText->text, now);
    }
    Frames(1);
  }
  const std::vector<std::string> expected{"5 /10", "4 /10", "3 /10", "2 /10", "1 /10", "0 /10"};
  ASSERT_EQ(seen, expected);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.25, 0.03) << i;
  ASSERT_EQ(LoadsOf(Scenes::MainModule_MainMenu), 1);
  // The last step's 0.25 s, then the closing second.
  EXPECT_NEAR(LoadOf(Scenes::MainModule_MainMenu)->at - start - at.back(), 1.25, 0.05);
  EXPECT_EQ(Record().CurrentWinsNumber, 0);
  EXPECT_TRUE(Record().MegaGift);  // a due gift is the player's until it is opened
  EXPECT_EQ(Record().PlayerChances, 5);  // the stock, not capped at three
  EXPECT_EQ(Record().PlayerHearts, 5);
  EXPECT_EQ(LocalCopy().PlayerChances, 5);
  EXPECT_EQ(PrefsManager::DefeatsNumber(), 0);
}

// Every text of the lose face and of the refill panel follows a switch of language while
// the screen is shown, including those the panel picks by the heart stock.
TEST_F(ResultScreenTest, ItsTextsFollowALanguageSwitchWhileShown) {
  OpenLossWith(0, 0);
  Seconds(2.6f);
  ASSERT_TRUE(Panel().shown());
  // The win face is hidden: its labels catch up when it shows.
  std::vector<Text*> labels = Screen().GetComponentsInChildren<Text>();
  std::map<Text*, std::string> english;
  for (Text* t : labels) english[t] = t->text;

  LanguageSwitch::ChooseArabic();
  EXPECT_EQ(Panel().messageText->text, "نفد مخزون قلوبك. احصل على المزيد من القلوب من المتجر.");
  EXPECT_EQ(Panel().refillText->text, "احصل على قلوب");
  EXPECT_TRUE(Panel().messageText->rightToLeft);
  for (Text* t : labels) {
    // Numbers stay as they are; every worded label changes.
    if (english[t].find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
      EXPECT_NE(t->text, english[t]) << t->gameObject().name;
    }
  }
  EXPECT_FALSE(Logged("Localization:"));

  LanguageSwitch::ChooseEnglish();
  for (Text* t : labels) EXPECT_EQ(t->text, english[t]) << t->gameObject().name;
}

}  // namespace
}  // namespace result_test
