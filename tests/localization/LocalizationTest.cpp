// The language model: the three holders, labels bound to table entries, locale-bound fonts,
// and what a gap in the tables looks like.

#include <gtest/gtest.h>

#include "localization/FontLocalizationModule.h"
#include "localization/LanguageSwitch.h"
#include "localization/TextureLocalizationModule.h"
#include "match/GameSetting.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "platform/localization.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Gives each test an empty in-memory store, no network and a live data manager, so that the
// language state starts from a known record.
class LocalizationTest : public testing_support::EngineTest {
 protected:
  // The store and the offline flag are set before the manager exists, so it cannot start on a real
  // store or reach the network. The frame lets the new component start up.
  void SetUp() override {
    store_ = KeyValueStore::InMemory();
    KeyValueStore::SetCurrent(store_);
    Application::SetReachable(false);
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    Frames(1);
  }
  static PlayFabData& Record() { return PlayFabDataManager::Current->playFabData; }

  // The language as held in three places: the selected locale, the game setting and the saved
  // record, which keeps both an index and a display name. Comparing whole values makes a
  // disagreement in a single field fail.
  struct Holders {
    int locale;
    GameSetting::Languages language;
    int selectedLocale;
    std::string languageText;
    bool operator==(const Holders&) const = default;
  };
  static Holders Now() {
    return {Localization::SelectedLocaleIndex(), GameSetting::Instance()->CurrentLanguage, Record().SelectedLocale,
            Record().Language};
  }

  GameObject& Object(const std::string& name) { return SceneManager::PersistentScene().CreateObject(name); }

  // Kept so that a test can read back what was really written.
  std::shared_ptr<KeyValueStore> store_;
};

TEST_F(LocalizationTest, ChoosingALanguageSetsAllThreeHoldersAndTogglingTwiceRestoresThem) {
  LanguageSwitch::ChooseArabic();
  // Locale 0 is Arabic and locale 1 is English throughout these tests.
  EXPECT_EQ(Now(), (Holders{0, GameSetting::Arabic, 0, "عربي"}));
  EXPECT_EQ(Localization::SelectedLocale().code, "ar");

  for (bool startArabic : {true, false}) {
    SCOPED_TRACE(startArabic ? "from Arabic" : "from English");
    if (startArabic) LanguageSwitch::ChooseArabic(); else LanguageSwitch::ChooseEnglish();
    const Holders first = Now();
    ASSERT_TRUE(LanguageSwitch::Toggle());
    // Without this check a toggle that did nothing would pass, since the state would trivially
    // equal the first one at the end.
    EXPECT_NE(Now(), first);
    ASSERT_TRUE(LanguageSwitch::Toggle());
    EXPECT_EQ(Now(), first);
  }
}

TEST_F(LocalizationTest, TheCountryOfAFirstLaunchPicksTheLanguage) {
  const struct {
    const char* country;
    // Codes match whatever their case, but only as a whole: "JOR" is not "JO". Unknown and empty
    // codes give English. As "FR" comes right after an Arabic case, English has to be set, not
    // merely left in place.
    bool arabic;
  } cases[] = {{"JO", true}, {"sa", true}, {"YE", true}, {"DZ", true}, {"FR", false}, {"", false}, {"JOR", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.country);
    LanguageSwitch::ChooseByCountry(c.country);
    EXPECT_EQ(Localization::SelectedLocaleIndex(), c.arabic ? 0 : 1);
    EXPECT_EQ(Record().Language, c.arabic ? "عربي" : "English");
  }
}

TEST_F(LocalizationTest, OnlyTheFirstLaunchChoosesByCountryAndTheChoiceIsKept) {
  EXPECT_TRUE(LanguageSwitch::ChooseOnLaunch("JO"));
  EXPECT_EQ(Localization::SelectedLocaleIndex(), 0);
  // Reads the stored text, not the record in memory, to prove that the choice was saved.
  const auto saved = PlayFabData::FromJsonText(store_->GetString("playFabData"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->SelectedLocale, 0);
  EXPECT_EQ(saved->Language, "عربي");

  // The next run: English as a fresh process starts, no country given.
  Localization::SelectLocale(1);
  // Only the two live holders go back to English; the saved record still says Arabic.
  GameSetting::Instance()->CurrentLanguage = GameSetting::English;
  // False means that no choice by country was made. An empty country would have picked English, so
  // ending in Arabic shows that the record decided.
  EXPECT_FALSE(LanguageSwitch::ChooseOnLaunch(""));
  EXPECT_EQ(Now(), (Holders{0, GameSetting::Arabic, 0, "عربي"}));
}

TEST_F(LocalizationTest, ALaterLaunchRestoresTheStoredLocaleAndTheLanguageFollowsIt) {
  // Only the index is written here, so the game setting has to be derived from it.
  Record().SelectedLocale = 0;
  LanguageSwitch::RestoreSavedLocale();
  EXPECT_EQ(Localization::SelectedLocaleIndex(), 0);
  EXPECT_EQ(GameSetting::Instance()->CurrentLanguage, GameSetting::Arabic);

  Record().SelectedLocale = 7;  // a record from who knows where: nothing changes
  LanguageSwitch::RestoreSavedLocale();
  EXPECT_EQ(Localization::SelectedLocaleIndex(), 0);
}

TEST_F(LocalizationTest, ALabelWithAnAmountKeepsItAcrossASwitch) {
  GameObject& obj = Object("Reward");
  Text& label = obj.AddComponent<Text>();
  // The amount is bound as argument "0" and not baked into the text, which lets the label be
  // rendered again in another language.
  obj.AddComponent<LocalizedText>().SetString(LocalizedString("Menus", "ExtraCoinsAmount").Arg("0", 250));
  Frames(1);
  const std::string english = label.text;
  EXPECT_NE(english.find("250"), std::string::npos) << english;
  EXPECT_FALSE(label.rightToLeft);

  LanguageSwitch::ChooseArabic();
  EXPECT_NE(label.text, english);
  EXPECT_NE(label.text.find("250"), std::string::npos) << label.text;
  EXPECT_TRUE(label.rightToLeft);

  LanguageSwitch::ChooseEnglish();
  EXPECT_EQ(label.text, english);
}

TEST_F(LocalizationTest, AMissingEntryWarnsOnceAndShowsItsKey) {
  // The entry has English text only, which the last part of this test relies on.
  Resources::RegisterText("Localization/Sample", R"({"Hello": {"en": "Hello"}})");
  const struct {
    const char* table;
    const char* entry;
  } gaps[] = {{"Sample", "Goodbye"}, {"NoSuchTable", "Hello"}};
  // Two kinds of gap: a missing entry in a known table, and a table that does not exist.
  for (const auto& gap : gaps) {
    SCOPED_TRACE(gap.table);
    for (int i = 0; i < 3; ++i) {
      GameObject& obj = Object("Label");
      Text& label = obj.AddComponent<Text>();
      obj.AddComponent<LocalizedText>().SetString({gap.table, gap.entry});
      EXPECT_EQ(label.text, gap.entry);
    }
    // Three labels ask for the same gap but a single warning is logged. This count has to come
    // before the switch to Arabic, whose own warning also contains "Hello".
    EXPECT_EQ(CountLogged(gap.entry), 1);
  }
  // An entry with no Arabic text shows its key in Arabic, with its own single warning.
  LanguageSwitch::ChooseArabic();
  EXPECT_EQ(Localization::Render("Sample", "Hello"), "Hello");
  EXPECT_EQ(Localization::Render("Sample", "Hello"), "Hello");
  EXPECT_EQ(CountLogged("no ar text for \"Hello\""), 1);
}

TEST_F(LocalizationTest, ADisabledFontModuleCatchesUpWhenEnabled) {
  GameObject& obj = Object("Label");
  Text& label = obj.AddComponent<Text>();
  FontLocalizationModule& module = obj.AddComponent<FontLocalizationModule>();
  module.localizedFont = LocalizedFont("Fonts", "Interface");
  module.uiText = label;
  // The font and label were assigned after the module was added, so switching it off and on makes
  // it apply them.
  module.SetEnabled(false);
  module.SetEnabled(true);
  ASSERT_TRUE(label.font);
  EXPECT_EQ(label.font->family, "Sans");

  module.SetEnabled(false);
  LanguageSwitch::ChooseArabic();
  EXPECT_EQ(label.font->family, "Sans");  // disabled: it does not follow
  // No change of locale happens here: enabling alone must fetch the font for the current one.
  module.SetEnabled(true);
  EXPECT_EQ(label.font->family, "Arabic");
  LanguageSwitch::ChooseEnglish();
  EXPECT_EQ(label.font->family, "Sans");

  // With neither label set a change does nothing, and a destroyed module hears nothing.
  module.uiText = nullptr;
  LanguageSwitch::ChooseArabic();
  EXPECT_EQ(label.font->family, "Sans");
  // Destruction waits for the end of the frame, hence the frame before the last switch. That
  // switch has no expectation after it: a module still subscribed would be called after its
  // destruction.
  Object::Destroy(&obj);
  Frames(1);
  LanguageSwitch::ChooseEnglish();
}

TEST_F(LocalizationTest, APictureModuleShowsTheLocalesPicture) {
  Resources::RegisterText("Localization/Pictures", R"({"Logo": {"en": "Results/trophy", "ar": "Results/rays"}})");
  GameObject& obj = Object("Logo");
  Image& image = obj.AddComponent<Image>();
  TextureLocalizationModule& module = obj.AddComponent<TextureLocalizationModule>();
  module.localizedTexture = LocalizedTexture("Pictures", "Logo");
  // As with fonts, the off and on cycle applies a texture assigned after the module was added.
  module.SetEnabled(false);
  module.SetEnabled(true);
  ASSERT_TRUE(image.sprite);
  EXPECT_EQ(image.sprite, Resources::LoadSprite("Results/trophy"));
  LanguageSwitch::ChooseArabic();
  // The module was enabled throughout, so the switch alone has to replace the picture.
  EXPECT_EQ(image.sprite, Resources::LoadSprite("Results/rays"));
}

}  // namespace
