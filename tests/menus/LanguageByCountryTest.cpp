// A first run speaks the language of the player's country even when the login that reports
// it answers after the splash has chosen, on the screens already up; a language the player
// chose in the settings stays whatever the country.

#include "menu_test_support.h"

#include "localization/LanguageSwitch.h"
#include "match/GameSetting.h"
#include "platform/backend.h"
#include "platform/localization.h"
#include "state/PrefsKeys.h"

namespace menu_test {
namespace {

// Arabic letters sit in U+0600 to U+06FF: lead bytes 0xD8 to 0xDB.
bool HasArabic(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0xD8 && c <= 0xDB) return true;
  return false;
}

class LanguageByCountryTest : public MenuTest {
 protected:
  static constexpr int kOneSecond = 60;  // frames: a slow server
  void SetUp() override {
    MenuTest::SetUp();
    backend::Backend::SetClient(&backend_);
    backend_.service().SetCountryCode("JO");
    for (backend::BackendOp op : {backend::BackendOp::Login, backend::BackendOp::GetPlayerProfile})
      backend_.SetDelay(op, kOneSecond);
    Localization::SelectLocale(LanguageSwitch::kEnglishLocale);
    GameSetting::Instance()->CurrentLanguage = GameSetting::English;
  }
  void TearDown() override {
    backend::Backend::SetClient(nullptr);
    Localization::SelectLocale(LanguageSwitch::kEnglishLocale);
    MenuTest::TearDown();
  }
  // The splash of a brand-new player, online, into the real first game.
  void StartFirstRun() {
    RegisterScreens(true);
    Application::SetReachable(true);
    SceneManager::LoadScene(Scenes::SplashModule_Splash);
    Frames(2);
    ASSERT_TRUE(RunUntil([&] { return LoadsOf(Scenes::GameModule_TwoPlayerPortrait) == 1; }, 3));
    Frames(2);
  }
  bool Answered() const { return PlayFabDataManager::Current->location.has_value(); }
  // The table entries the game screen shows, as they read now.
  static int ArabicLabelsOnTheGameScreen() {
    int n = 0;
    Scene* game = SceneManager::GetSceneByPath(Scenes::GameModule_TwoPlayerPortrait);
    if (!game) return 0;
    for (const auto& root : game->rootObjects())
      for (Text* t : root->GetComponentsInChildren<Text>(true)) n += HasArabic(t->text);
    return n;
  }
  backend::TestBackend backend_;
};

TEST_F(LanguageByCountryTest, ACountryReportedAfterTheSplashSwitchesTheFirstRunToItsLanguage) {
  StartFirstRun();
  ASSERT_FALSE(Answered()) << "the server was meant to answer after the splash";
  EXPECT_EQ(Localization::SelectedLocaleIndex(), LanguageSwitch::kEnglishLocale);
  EXPECT_EQ(ArabicLabelsOnTheGameScreen(), 0);
  // The first session may end (the profile clears FirstLaunch) before the answer comes.
  Record().FirstLaunch = false;

  ASSERT_TRUE(RunUntil([&] { return Answered(); }, 5));
  Frames(2);
  EXPECT_EQ(Localization::SelectedLocaleIndex(), LanguageSwitch::kArabicLocale);
  EXPECT_EQ(GameSetting::Instance()->CurrentLanguage, GameSetting::Arabic);
  EXPECT_GT(ArabicLabelsOnTheGameScreen(), 0) << "the live screen follows";
  const auto saved = PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->SelectedLocale, LanguageSwitch::kArabicLocale);
  EXPECT_EQ(saved->Language, "عربي");
}

TEST_F(LanguageByCountryTest, ALanguageChosenByHandStaysWhateverTheCountry) {
  // Chosen in the settings on an earlier launch of the first run, before any country came.
  LanguageSwitch::Toggle();  // English -> Arabic
  LanguageSwitch::Toggle();  // and back: English by hand
  ASSERT_EQ(KeyValueStore::Current().GetInt(PrefsKeys::LanguageChosenByHand, 0), 1);
  StartFirstRun();
  ASSERT_TRUE(RunUntil([&] { return Answered(); }, 5));
  Frames(2);
  EXPECT_EQ(Localization::SelectedLocaleIndex(), LanguageSwitch::kEnglishLocale);
  EXPECT_EQ(Record().SelectedLocale, LanguageSwitch::kEnglishLocale);
  EXPECT_EQ(ArabicLabelsOnTheGameScreen(), 0);
}

}  // namespace
}  // namespace menu_test
