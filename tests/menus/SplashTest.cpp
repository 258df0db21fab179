// The splash: the language of a first launch by the reported country, the stored one later,
// and the way out after 1.7 s that nothing comes back to.

#include "menu_test_support.h"

#include "kit/NavigationManager.h"
#include "match/GameSetting.h"
#include "platform/localization.h"

namespace menu_test {
namespace {

using ZelboHelpers::NavigationManager;

class SplashTest : public MenuTest {
 protected:
  void OpenSplash() {
    RegisterScreens();
    SceneManager::LoadScene(Scenes::SplashModule_Splash);
    Frames(2);
  }
};

TEST_F(SplashTest, AFirstLaunchSpeaksTheLanguageOfTheReportedCountry) {
  struct Case {
    const char* country;
    int locale;
    GameSetting::Languages language;
    const char* recordLanguage;
  };
  for (const Case& c : {Case{"JO", 0, GameSetting::Arabic, "عربي"}, Case{"FR", 1, GameSetting::English, "English"},
                        Case{"", 1, GameSetting::English, "English"}}) {
    SCOPED_TRACE(std::string("country \"") + c.country + "\"");
    Localization::SelectLocale(c.locale == 0 ? 1 : 0);  // the other one, so a choice shows
    GameSetting::Instance()->CurrentLanguage = c.language == GameSetting::Arabic ? GameSetting::English : GameSetting::Arabic;
    Record() = PlayFabData{};  // a brand-new record: first launch, no language yet
    ReportCountry(c.country);
    OpenSplash();
    EXPECT_EQ(Localization::SelectedLocaleIndex(), c.locale);
    EXPECT_EQ(GameSetting::Instance()->CurrentLanguage, c.language);
    EXPECT_EQ(Record().SelectedLocale, c.locale);
    EXPECT_EQ(Record().Language, c.recordLanguage);
    // Saved with the record, so the next launch finds it.
    const auto saved = PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SelectedLocale, c.locale);
  }
}

// A later launch keeps the stored language: after the first launch whatever the country, and
// while the first launch is not over yet when no country is reported.
TEST_F(SplashTest, ALaterLaunchRestoresTheStoredLocale) {
  struct Case {
    const char* what;
    bool firstLaunch;
    const char* country;
  };
  for (const Case& c : {Case{"first launch over, another country", false, "FR"},
                        Case{"first launch not over, no country reported", true, ""}}) {
    SCOPED_TRACE(c.what);
    Localization::SelectLocale(1);
    Record().FirstLaunch = c.firstLaunch;
    Record().SelectedLocale = 0;
    Record().Language = "عربي";
    ReportCountry(c.country);
    OpenSplash();
    EXPECT_EQ(Localization::SelectedLocaleIndex(), 0);
    EXPECT_EQ(GameSetting::Instance()->CurrentLanguage, GameSetting::Arabic);
    EXPECT_EQ(Record().SelectedLocale, 0);
    EXPECT_EQ(Record().Language, "عربي");
  }
}

TEST_F(SplashTest, LeavesAfterOnePointSevenSecondsAndNothingGoesBackToIt) {
  for (bool firstGame : {true, false}) {
    SCOPED_TRACE(firstGame ? "a brand-new player" : "a returning player");
    Record().FirstGame = firstGame;
    Record().FirstLaunch = false;
    loads_.clear();
    const double opened = Time::unscaledTime();
    OpenSplash();
    const char* next = firstGame ? Scenes::GameModule_TwoPlayerPortrait : Scenes::MainModule_MainMenu;
    ASSERT_TRUE(RunUntil([&] { return LoadsOf(next) == 1; }, 3));
    EXPECT_NEAR(Time::unscaledTime() - opened, 1.7, 0.06);
    EXPECT_EQ(loads_.back().mode, LoadSceneMode::Single);
    EXPECT_EQ(GameSetting::Instance()->animationType, GameSetting::Splash);
    if (firstGame) {
      EXPECT_EQ(KeyValueStore::Current().GetString("NewGame"), "true");
      EXPECT_TRUE(GameSetting::Instance()->IsTwoPlayerGame);
      EXPECT_EQ(GameSetting::Instance()->currentGameMode, GameSetting::GameMode::Solo);
    }
    Frames(3);
    for (const auto& entry : NavigationManager::GetHistory()) EXPECT_NE(entry->name, "Splash");
    // A pop from the menu has nothing to return to.
    NavigationManager::PopScene();
    Frames(3);
    EXPECT_EQ(LoadsOf(Scenes::SplashModule_Splash), 1);
    EXPECT_EQ(LastLoad(), next);
  }
}

}  // namespace
}  // namespace menu_test
