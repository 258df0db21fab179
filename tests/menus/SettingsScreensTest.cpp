// The settings over the main menu, the dialogs and the back key, and the pause screen over a
// real game, driven by taps where the player sees the controls.

#include "menu_test_support.h"
#include "support/Tutorials.h"

#include <any>

#include "kit/NavigationController.h"
#include "match/GameModuleController.h"
#include "match/GamePace.h"
#include "match/PlayerView.h"
#include "match/RoundOneFlag.h"
#include "menus/ExitOnBackButton.h"
#include "menus/RateUsManager.h"
#include "onboarding/MainMenuScreenOnboardingManager.h"
#include "platform/analytics.h"
#include "platform/localization.h"
#include "scenes/GameScreen.h"
#include "scenes/SettingsScenes.h"

namespace menu_test {
namespace {

using ZelboHelpers::NavigationController;
namespace settings = scenes::SettingsLayout;
namespace dialog = scenes::DialogLayout;
namespace pause = scenes::PauseLayout;

class SettingsScreensTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    testing_support::MarkTutorialsDone(Record());  // these screens are not about the tutorials
    analytics::AnalyticsService::SetCurrent(&events_);
    ExitOnBackButton::Ensure();
  }
  void TearDown() override {
    // The service holds a pointer to events_, a member of this fixture, so it is cleared before
    // the fixture goes away.
    analytics::AnalyticsService::SetCurrent(nullptr);
    MenuTest::TearDown();
  }
  // The screens are registered before the load that needs them. The pause test asks for the real
  // game screen; the other tests here do without it.
  void OpenMenu(bool realGameScreen = false) {
    RegisterScreens(realGameScreen);
    SceneManager::LoadScene(Scenes::MainModule_MainMenu);
    Seconds(2);  // the menu's entrance
  }
  // A loaded scene may still be sliding in, so a further second passes before a test taps its
  // rows.
  void OpenSettings() {
    TapAt(settings::kGearX, settings::kGearY);
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_Settings); }, 2));
    Seconds(1);
  }
  // A row and its switch share one height; only the x of the tap tells them apart.
  void TapRow(int row, bool onSwitch) { TapAt(onSwitch ? settings::kSwitchX : settings::kRowX, settings::RowY(row)); }
  // The dialog over the menu; its answer is kept.
  void OpenDialog() {
    // Each answer is appended, so the tests can tell no answer yet from an answer of false, and
    // one answer from two.
    NavigationController::Current()->NavigateForward(Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert, true,
                                                     std::any(std::string("Sure?")),
                                                     [this](const std::any& r) { answers_.push_back(r); });
    ASSERT_TRUE(RunUntil([] { return DialogOpen(); }, 2));
  }
  static bool AlertOpen() { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_InternetAlert_InternetAlert); }
  // OK, once the notice has shown; it leaves the history with the screen.
  void CloseAlert() {
    Seconds(1);
    // 621 is the middle of the 1242 wide screen, where the single button stands.
    TapAt(621, dialog::kButtonsY);
    ASSERT_TRUE(RunUntil([] { return !AlertOpen(); }, 2));
    EXPECT_NE(ZelboHelpers::NavigationManager::LastScene()->name, Scenes::AdditiveMenus_00Shared_InternetAlert_InternetAlert);
  }
  static bool DialogOpen() { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert); }
  // Reads the copy of the record kept in the local store. Text that gives no record yields a
  // default one, so a check that expects a default value cannot by itself prove that a copy was
  // written.
  static PlayFabData Uploaded() {
    return PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData")).value_or(PlayFabData{});
  }
  // Compares the first parameter only. Events without parameters are ruled out before that
  // parameter is read.
  int EventsNamed(const std::string& name, const std::string& value) const {
    int n = 0;
    for (const auto& e : events_.events)
      n += e.name == name && !e.parameters.empty() && e.parameters[0].value == value;
    return n;
  }

  analytics::TestAnalytics events_;
  std::vector<std::any> answers_;
};

TEST_F(SettingsScreensTest, SoundAndMusicSwitchesSetTheLevelAndUploadAtOnce) {
  OpenMenu();
  OpenSettings();
  struct Case {
    int row;
    bool on;
  };
  // Each tap flips its switch, so this order relies on both starting on. The sound is off while
  // the music goes off and comes back first, which takes each switch both ways.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{0, true}, Case{1, true}}) {
    TapRow(c.row, true);
    Frames(2);
    const PlayFabData& r = Record();
    const PlayFabData up = Uploaded();
    if (c.row == 0) {
      EXPECT_EQ(r.SoundEnabled, c.on);
      EXPECT_EQ(r.SoundVolume, c.on ? 1.0f : 0.0f);
      EXPECT_EQ(up.SoundEnabled, c.on) << "the local copy is written with the upload";
    } else {
      EXPECT_EQ(r.MusicEnabled, c.on);
      EXPECT_EQ(r.MusicVolume, c.on ? 1.0f : 0.0f);
      EXPECT_EQ(up.MusicEnabled, c.on);
    }
    // The older keys store the opposite sense: 0 while the switch is on, 1 while it is off.
    EXPECT_EQ(PlayerPrefs::GetInt(c.row == 0 ? "SoundMute" : "MusicMute"), c.on ? 0 : 1)
        << "the older settings show the same";
  }
}

// Locale 1 is English and 0 is Arabic. The starting index is asserted first because the row
// toggles: from Arabic, the first tap would lead to English. The selection, the record and the
// uploaded copy must all agree after a tap.
TEST_F(SettingsScreensTest, TheLanguageRowSwitchesToArabicAndBack) {
  OpenMenu();
  OpenSettings();
  ASSERT_EQ(Localization::SelectedLocaleIndex(), 1);
  TapRow(2, false);
  Frames(2);
  EXPECT_EQ(Localization::SelectedLocaleIndex(), 0);
  EXPECT_EQ(Record().Language, "عربي");
  EXPECT_EQ(Record().SelectedLocale, 0);
  EXPECT_EQ(Uploaded().SelectedLocale, 0);
  TapRow(2, false);
  Frames(2);
  EXPECT_EQ(Localization::SelectedLocaleIndex(), 1);
  EXPECT_EQ(Record().Language, "English");
  EXPECT_EQ(Uploaded().SelectedLocale, 1);
}

// The pace row names the pace in the words of the language shown; a tap turns it over, it is
// stored at once and the next visit shows it again.
TEST_F(SettingsScreensTest, ThePaceRowTurnsBetweenNormalAndFastAndKeepsIt) {
  OpenMenu();
  OpenSettings();
  auto shown = [] {
    GameObject* label = GameObject::FindWithName("Pace")->Find("Current");
    return label ? label->GetComponent<Text>()->text : std::string("(none)");
  };
  EXPECT_EQ(shown(), "Normal");
  struct Case {
    const char* label;
    int stored;
    float scale;
  };
  for (const Case c : {Case{"Fast", 1, 0.5f}, Case{"Normal", 0, 1.f}, Case{"Fast", 1, 0.5f}}) {
    SCOPED_TRACE(c.label);
    TapRow(6, false);
    Frames(2);
    EXPECT_EQ(shown(), c.label);
    EXPECT_EQ(KeyValueStore::Current().GetInt("Pace", -1), c.stored);
    EXPECT_EQ(GamePace::Scale(), c.scale);
  }
  TapAt(settings::kCloseX, settings::kCloseY);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_Settings); }, 3));
  Seconds(1);
  OpenSettings();
  EXPECT_EQ(shown(), "Fast");
  // In Arabic the row names the pace in Arabic, and still turns it over.
  TapRow(2, false);
  Frames(2);
  ASSERT_EQ(Localization::SelectedLocaleIndex(), 0);
  EXPECT_EQ(shown(), "سريعة");
  TapRow(6, false);
  Frames(2);
  EXPECT_EQ(shown(), "عادية");
  EXPECT_EQ(KeyValueStore::Current().GetInt("Pace", -1), 0);
}

TEST_F(SettingsScreensTest, OfflineTheLinksShowTheInternetNoticeInsteadOfThePage) {
  OpenMenu();
  OpenSettings();
  // Counted from here, so pages opened earlier do not matter.
  const size_t urls = Application::openedURLs().size();
  TapRow(4, false);  // privacy
  ASSERT_TRUE(RunUntil([] { return AlertOpen(); }, 2));
  Key(KeyCode::Escape);  // still sliding in
  Frames(3);
  EXPECT_TRUE(AlertOpen());
  CloseAlert();
  EXPECT_EQ(Application::openedURLs().size(), urls);
  EXPECT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_Settings));
  Application::SetReachable(true);
  TapRow(5, false);  // support
  // The network is there only for the tap itself, and no frames are run before the check, so the
  // page must be opened while the tap is handled.
  Application::SetReachable(false);
  ASSERT_EQ(Application::openedURLs().size(), urls + 1);
  EXPECT_NE(Application::openedURLs().back().find("/support"), std::string::npos);
}

TEST_F(SettingsScreensTest, TheDialogTakesTheBackKeyOnlyOnceShownAndOnlyWhenOnTop) {
  OpenMenu();
  OpenDialog();
  Key(KeyCode::Escape);  // still sliding in
  Frames(5);
  EXPECT_TRUE(DialogOpen());
  EXPECT_TRUE(answers_.empty());

  // Lets the dialog finish sliding in, so that from here on only the overlay above it can keep the
  // key away.
  Seconds(1.5f);
  // Another overlay above it: the key is not the dialog's (nor the about screen's, before it has shown).
  NavigationController::Current()->NavigateForward(Scenes::AdditiveMenus_01MainMenu_AboutUs, true);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_AboutUs); }, 2));
  Key(KeyCode::Escape);
  Frames(5);
  EXPECT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_AboutUs));
  EXPECT_TRUE(DialogOpen());

  Seconds(2.5f);
  Key(KeyCode::Escape);  // the about screen, shown now, closes
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_AboutUs); }, 3));
  EXPECT_TRUE(DialogOpen());
  EXPECT_TRUE(answers_.empty());

  Key(KeyCode::Escape);  // now the dialog's: no
  ASSERT_TRUE(RunUntil([] { return !DialogOpen(); }, 3));
  // The two earlier presses must have left nothing behind. The answer has to be a real bool, since
  // any_cast throws for another type.
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(std::any_cast<bool>(answers_[0]), false);
}

// Goes through the question twice, as the first answer must leave the menu able to ask again. No
// closes the screen without a quit request; yes makes the request.
TEST_F(SettingsScreensTest, TheBackKeyOnTheMenuAsksBeforeLeaving) {
  OpenMenu();
  Key(KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_ExitGame); }, 2));
  Seconds(1);
  TapAt(dialog::kNoX, dialog::kButtonsY);  // keep playing
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_ExitGame); }, 2));
  EXPECT_FALSE(Application::quitRequested());

  Key(KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_ExitGame); }, 2));
  Seconds(1);
  TapAt(dialog::kYesX, dialog::kButtonsY);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SettingsScreensTest, TheRateUsPromptComesAfterWinsAndKeepsTheAnswer) {
  PlayerPrefs::SetInt("RateCount", 4);
  OpenMenu();
  auto promptOpen = [] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_RateUs_RateUs); };
  ASSERT_TRUE(RunUntil(promptOpen, 3)) << "four wins since the last offer";
  // Making the offer uses up the count, so it does not come again on the strength of the same
  // wins.
  EXPECT_EQ(PlayerPrefs::GetInt("RateCount"), 0);
  Key(KeyCode::Escape);  // still sliding in
  Frames(3);
  EXPECT_TRUE(promptOpen());

  struct Case {
    const char* what;
    float x, y;
    const char* show;  // "RateUs_Show" afterwards
    bool online;
  };
  namespace rate = scenes::RateUsLayout;
  const Case cases[] = {
      {"maybe later", dialog::kYesX, rate::kOthersY, "true", false},
      {"back key", -1, -1, "false", false},
      {"rate now, offline: the internet notice instead of the store", 621, rate::kYesY, "false", false},
      {"rate now", 621, rate::kYesY, "false", true},
  };
  // The first case answers the prompt the menu opened; the later ones find it closed and call for
  // it themselves.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Put back to true each time, so a "false" afterwards was written by this case's answer.
    PlayerPrefs::SetString("RateUs_Show", "true");
    if (!promptOpen()) {
      RateUsManager::Instance->RateUsScreenCall();
      ASSERT_TRUE(RunUntil(promptOpen, 2));
    }
    Seconds(1);
    const size_t urls = Application::openedURLs().size();
    Application::SetReachable(c.online);
    // A negative x stands for the back key instead of a tap.
    if (c.x < 0) Key(KeyCode::Escape);
    else TapAt(c.x, c.y);
    ASSERT_TRUE(RunUntil([&] { return !promptOpen(); }, 2));
    Frames(3);
    Application::SetReachable(false);
    EXPECT_EQ(PlayerPrefs::GetString("RateUs_Show"), c.show);
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs_New"), 4);
    // The middle x marks the two "rate now" cases. A new case tapped at 621 would be taken for one
    // of them and be expected to open the page or the notice.
    const bool rated = c.x == 621;
    EXPECT_EQ(Application::openedURLs().size() > urls, rated && c.online);
    EXPECT_EQ(AlertOpen(), rated && !c.online);
    // Left open, the notice would lie over the prompt of the next case.
    if (AlertOpen()) CloseAlert();
  }
}

TEST_F(SettingsScreensTest, TheRateUsPromptWaitsOutTheFirstVisitsTutorial) {
  PlayerPrefs::SetInt("RateCount", 4);
  // Undoes what SetUp marked as done, before the menu opens and looks at the record.
  Record().MenuOnboarding.clear();  // the first visit: the menu's tutorial comes up
  Record().FirstLaunch = true;
  auto promptOpen = [] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_RateUs_RateUs); };
  OpenMenu();
  Seconds(1);
  ASSERT_TRUE(MainMenuScreenOnboardingManager::Current && MainMenuScreenOnboardingManager::Current->StepIsUp());
  EXPECT_FALSE(promptOpen()) << "not on top of the tutorial's pop-up";
  EXPECT_EQ(PlayerPrefs::GetInt("RateCount"), 4) << "kept for the next visit";

  // With the tutorial done, the count of 4 kept from the first visit must be enough to bring the
  // prompt on the second.
  testing_support::MarkTutorialsDone(Record());
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  EXPECT_TRUE(RunUntil(promptOpen, 4));
}

TEST_F(SettingsScreensTest, TheRateUsPromptWaitsOutTheMegaGift) {
  PlayerPrefs::SetInt("RateCount", 4);
  Record().MegaGift = true;
  Record().CurrentWinsNumber = 10;
  auto promptOpen = [] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_RateUs_RateUs); };
  OpenMenu();
  Seconds(4);
  EXPECT_FALSE(promptOpen()) << "not on top of the gift";
  EXPECT_EQ(PlayerPrefs::GetInt("RateCount"), 4) << "kept for the next visit";
}

TEST_F(SettingsScreensTest, PauseResumesAndItsQuitEndsTheGameAsALossOnce) {
  RoundOneFlag::Set(0);
  OpenMenu(true);
  scenes::OpenScene(Scenes::GameModule_TwoPlayerPortrait);
  ASSERT_TRUE(RunUntil([] { return GameModuleController::Instance.get() != nullptr; }, 2));
  Seconds(3);
  // Held to the end of the test, so the pause screen, the dialog and the win screen must open over
  // the game scene and not replace it.
  GameModuleController& driver = *GameModuleController::Instance;
  auto pauseOpen = [] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_MPGamePause); };

  TapAt(scenes::GameScreenLayout::kPauseX, scenes::GameScreenLayout::kPauseY);
  ASSERT_TRUE(RunUntil(pauseOpen, 2));
  EXPECT_TRUE(driver.gameIsOnPause);
  Seconds(1);
  TapAt(621, pause::kResumeY);
  ASSERT_TRUE(RunUntil([&] { return !pauseOpen(); }, 2));
  // Checked before pausing again, so the second pause starts from a running game.
  EXPECT_FALSE(driver.gameIsOnPause);

  TapAt(scenes::GameScreenLayout::kPauseX, scenes::GameScreenLayout::kPauseY);
  ASSERT_TRUE(RunUntil(pauseOpen, 2));
  Seconds(1);
  TapAt(621, pause::kQuitY);
  ASSERT_TRUE(RunUntil([] { return DialogOpen(); }, 2));
  Seconds(1);
  TapAt(dialog::kYesX, dialog::kButtonsY);
  // A second press on the same spot, as from an impatient finger. The win screen and both events
  // must still be counted once.
  TapAt(dialog::kYesX, dialog::kButtonsY);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_WinScreen); }, 3));
  Seconds(1);
  EXPECT_FALSE(pauseOpen()) << "the pause screen steps aside for the win screen";
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05Game_WinScreen), 1);
  // The player who quits is number 0, so the round goes to number 1.
  EXPECT_TRUE(driver.players.at(1)->isRoundWinner);
  EXPECT_FALSE(driver.players.at(0)->isRoundWinner);
  EXPECT_EQ(EventsNamed("ButtonClick", "GoToHome"), 1);
  EXPECT_EQ(EventsNamed("Lose", "ProgressFailed"), 1);
}

}  // namespace
}  // namespace menu_test
