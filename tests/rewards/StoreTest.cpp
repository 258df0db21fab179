// The store as the player reaches it from the coin counter, and the main menu's themes
// panel: buying and choosing table themes, and the next game playing with the chosen one.

#include "rewards_support.h"

#include <algorithm>
#include <set>

#include "match/App.h"
#include "match/GameModuleController.h"
#include "match/RockView.h"
#include "match/ThemesViewController.h"
#include "online/HouseAdController.h"
#include "online/PlayFabDataManager.h"
#include "online/PlaygapAdsController.h"
#include "platform/localization.h"
#include "platform/ads.h"
#include "platform/kvstore.h"
#include "rewards/StoreThemeRows.h"
#include "rewards/ThemeView.h"
#include "scenes/HouseAdScene.h"
#include "scenes/StoreScenes.h"
#include "state/PrefsKeys.h"

namespace rewards_test {
namespace {

namespace store_layout = scenes::StoreLayout;
namespace menu = scenes::MainMenuLayout;
constexpr const char* kStore = Scenes::AdditiveMenus_00Shared_Store_Store;

class StoreTest : public RewardsTest {
 protected:
  void OpenStoreFromCounter() {
    OpenMenu();
    Seconds(2);  // the menu's entrance
    TapAt(menu::kCoinsX, menu::kCountersY);
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kStore); }, 2));
    Frames(2);
  }
  void OpenThemesTab() {
    TapAt(store_layout::kThemesTabX, store_layout::kTabsY);
    Frames(2);
  }
  void OpenThemesPanel() {
    TapTab(1);
    Seconds(1);
  }
  static GameObject* StoreObject(const std::string& path) {
    Scene* s = SceneManager::GetSceneByPath(kStore);
    return s ? s->FindByPath(s->name() + "/" + path) : nullptr;
  }
  static GameObject* StoreCard(int i) { return StoreObject("Themes panel/Themes/Theme " + std::to_string(i)); }
  static GameObject* PanelCard(int i) {
    Scene* s = SceneManager::GetSceneByPath(Scenes::MainModule_MainMenu);
    return s ? s->FindByPath("Main menu/Panels/Panel 1/Theme store/Themes/Theme " + std::to_string(i)) : nullptr;
  }
  // What a card offers: "buy", "use" or "in use" (the one of the three that shows).
  static std::string Offer(GameObject* card) {
    if (!card) return "no card";
    std::string shown;
    for (const char* part : {"Buy", "Use", "In use"})
      if (GameObject* o = card->Find(part); o && o->activeSelf()) shown += shown.empty() ? part : std::string("+") + part;
    for (char& c : shown) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return shown;
  }
  void TapPanelButton(int i) { TapAt(store_layout::StoreButtonX(i), store_layout::PanelButtonY(i)); }
  static int RowPricedAt(int price) {
    for (const StoreThemeRow& row : LoadStoreThemeRows())
      if (row.themePrice == price) return row.themeIndex;
    return -1;
  }
};

// The collection and the store's rows agree: twelve rows, keyed as the fixed rows of the
// older store, each naming a theme whose pictures all load.
TEST_F(StoreTest, EveryRowNamesAThemeWithAllItsPictures) {
  const auto rows = LoadStoreThemeRows();
  const auto themes = ThemeViewCollection::Load();
  ASSERT_EQ(rows.size(), PrefsKeys::ThemeRowOpen.size());
  ASSERT_EQ(themes->themesList.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].themeName);
    EXPECT_EQ(rows[i].themeId, PrefsKeys::ThemeRowOpen[i]);
    EXPECT_EQ(rows[i].themeIndex, static_cast<int>(i));
    const ThemeView& t = themes->themesList[i];
    EXPECT_TRUE(t.rockFrontSprite && t.rockBackSprite && t.rockSeparator && t.tableBackground);
    ASSERT_EQ(t.boneDotViewList.size(), 6u);
    for (const BonesDotView& d : t.boneDotViewList) EXPECT_TRUE(d.dotSprite) << d.dotCount;
  }
  // The classic theme and the high-contrast one after it are free; the rest cost coins.
  EXPECT_EQ(rows[0].themePrice, 0);
  EXPECT_EQ(rows[1].themePrice, 0);
  EXPECT_EQ(themes->themesList[1].boneNumeralViewList.size(), 6u);
  for (std::size_t i = 2; i < rows.size(); ++i) EXPECT_GT(rows[i].themePrice, rows[i - 1].themePrice);
}

// The house advertisement promotes what the store sells: every slide is a theme of the
// store, under its store name and with its store picture, and no two are the same.
TEST_F(StoreTest, TheHouseAdvertisementShowsThemesOfTheStore) {
  OpenMenu();
  LoadScene(HouseAdController::kScenePath, scenes::BuildHouseAd, LoadSceneMode::Additive);
  const HouseAdController& ad = *HouseAdController::Current;
  const auto rows = LoadStoreThemeRows();
  ASSERT_GE(ad.slides.size(), 2u);
  std::set<std::string> shown;
  for (const Ref<RectTransform>& slide : ad.slides) {
    const std::string name = slide->Find("Name")->gameObject().GetComponent<Text>()->text;
    SCOPED_TRACE(name);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const StoreThemeRow& r) {
      return Localization::Render("Store", "Theme" + r.themeName) == name;
    });
    ASSERT_NE(row, rows.end()) << "not a theme of the store";
    EXPECT_GT(row->themePrice, 0) << "one to buy";
    EXPECT_EQ(slide->Find("Table")->gameObject().GetComponent<Image>()->sprite, Resources::LoadSprite(row->swatch));
    EXPECT_TRUE(shown.insert(name).second) << "shown twice";
  }
}

// A damaged row list never breaks the store: bad rows are left out, a bad file gives none.
TEST_F(StoreTest, BadRowsAreLeftOut) {
  struct Case {
    const char* text;
    std::size_t rows;
  };
  const Case cases[] = {
      {"not json", 0},
      {R"({"rows": 3})", 0},
      {R"({"rows": [{"themeId": "open10", "themeIndex": 0, "themePrice": 0}, 7,
                    {"themeId": "", "themeIndex": 1, "themePrice": 5},
                    {"themeId": "open30", "themeIndex": "2", "themePrice": 5},
                    {"themeId": "open40", "themeIndex": 3, "themePrice": -1},
                    {"themeId": "open50", "themeIndex": 4, "themePrice": 250}]})",
       2},
  };
  for (const Case& c : cases) EXPECT_EQ(StoreThemeRowsFromText(c.text).size(), c.rows) << c.text;
}

TEST_F(StoreTest, ExactlyThePriceBuysTheThemeAndOneCoinLessShowsTheNotice) {
  const int row = RowPricedAt(150);
  ASSERT_GE(row, 0);
  struct Case {
    int coins;
    bool bought;
  };
  for (const Case c : {Case{149, false}, Case{150, true}}) {
    SCOPED_TRACE(c.coins);
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    OpenStoreFromCounter();
    OpenThemesTab();
    Record().PlayerCoins = c.coins;
    const int themeInUse = Record().GameThemeIndex;
    TapAt(store_layout::StoreButtonX(row), store_layout::StoreButtonY(row));
    Frames(2);
    GameObject* notice = StoreObject("Not enough coins");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->activeSelf(), !c.bought);
    EXPECT_EQ(Record().PlayerCoins, c.bought ? 0 : 149);
    EXPECT_EQ(Offer(StoreCard(row)), c.bought ? "use" : "buy");
    EXPECT_EQ(KeyValueStore::Current().GetString(PrefsKeys::ThemeRowOpen[row]) == "opened", c.bought);
    EXPECT_EQ(KeyValueStore::Current().GetInt(PrefsKeys::skinunlocked), c.bought ? 1 : 0);
    EXPECT_EQ(Record().GameThemeIndex, themeInUse) << "buying does not put the theme in use";
    // The menu's own panel under the store shows the same.
    EXPECT_EQ(Offer(PanelCard(row)), c.bought ? "use" : "buy");
    Seconds(2.2f);
    EXPECT_FALSE(notice->activeSelf());
    TapAt(store_layout::kCloseX, store_layout::kCloseY);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kStore); }, 2));
  }
}

// Choosing Clear View on the menu's panel: the mark moves from the classic card, and the next
// game deals tiles with its pictures on its own table.
TEST_F(StoreTest, TheChosenThemeTakesTheMarkAndTheNextGamePlaysWithIt) {
  RegisterScreens(true);
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  Frames(3);
  Seconds(2);
  OpenThemesPanel();
  ASSERT_EQ(Offer(PanelCard(0)), "in use");
  ASSERT_EQ(Offer(PanelCard(1)), "use");
  TapPanelButton(1);
  Frames(2);
  EXPECT_EQ(Offer(PanelCard(0)), "use");
  EXPECT_EQ(Offer(PanelCard(1)), "in use");
  EXPECT_EQ(Record().GameThemeIndex, 1);
  EXPECT_EQ(KeyValueStore::Current().GetString(PrefsKeys::CurrentSelectedTheme), "open20");
  // The choice is in the stored record too, with the mark.
  EXPECT_NE(KeyValueStore::Current().GetString(PrefsKeys::PlayFabData).find(R"("GameThemeIndex":1)"), std::string::npos);

  TapTab(2);
  Seconds(1);
  TapAt(menu::kPlayX, menu::kPlayY);
  ASSERT_TRUE(RunUntil([] { return GameModuleController::Instance.get() != nullptr; }, 3));
  Seconds(1);
  const ThemeView& clear = App::Instance()->themes->themesList.at(1);
  GameModuleController& driver = *GameModuleController::Instance;
  int tiles = 0;
  for (RockView* rock : driver.gameObject().scene()->FindObjectsOfType<RockView>(true)) {
    ++tiles;
    EXPECT_EQ(rock->frontImage->sprite, clear.rockFrontSprite);
    EXPECT_EQ(rock->backImage->sprite, clear.rockBackSprite);
    if (rock->topDotsCount > 0) {
      EXPECT_EQ(rock->upDots.front()->sprite, clear.boneDotViewList.at(rock->topDotsCount - 1).dotSprite);
      EXPECT_TRUE(rock->upNumeral->gameObject().activeSelf());
    } else {
      EXPECT_FALSE(rock->upNumeral->gameObject().activeSelf());
    }
  }
  EXPECT_EQ(tiles, 28);
  EXPECT_EQ(driver.themesViewController->backgroundImage->sprite, clear.tableBackground);
}

// The device's store is lost (a damaged prefs.db set aside) and the record comes back from
// the backend: the themes paid for are still owned, the chosen one is still in use, and the
// coins stay spent rather than the themes being offered for sale again.
TEST_F(StoreTest, BoughtThemesComeBackWithTheRecordWhenTheDeviceStoreIsLost) {
  const int dear = RowPricedAt(150);
  ASSERT_GE(dear, 0);
  OpenMenu();
  Seconds(2);
  OpenThemesPanel();
  Record().PlayerCoins = 1000;
  std::vector<int> bought;
  for (int i = 0; i < static_cast<int>(LoadStoreThemeRows().size()) && bought.size() < 2; ++i)
    if (Offer(PanelCard(i)) == "buy") {
      TapPanelButton(i);
      Frames(2);
      ASSERT_EQ(Offer(PanelCard(i)), "use") << i;
      bought.push_back(i);
    }
  ASSERT_EQ(bought.size(), 2u);
  TapPanelButton(bought[1]);
  Frames(2);
  ASSERT_EQ(Offer(PanelCard(bought[1])), "in use");
  const int coins = Record().PlayerCoins;
  ASSERT_LT(coins, 1000);
  // What the backend holds is the record as last saved.
  const std::string saved = KeyValueStore::Current().GetString(PrefsKeys::PlayFabData);

  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  PlayFabDataManager::Current->playFabData = *PlayFabData::FromJsonText(saved);
  OpenMenu();
  Seconds(2);
  OpenThemesPanel();
  EXPECT_EQ(Offer(PanelCard(bought[0])), "use");
  EXPECT_EQ(Offer(PanelCard(bought[1])), "in use");
  EXPECT_EQ(Offer(PanelCard(0)), "use");
  EXPECT_EQ(Record().PlayerCoins, coins);
  EXPECT_EQ(KeyValueStore::Current().GetInt(PrefsKeys::skinunlocked), 2);
  // And a theme bought before the record kept them joins the record when the store opens.
  KeyValueStore::Current().SetString(PrefsKeys::ThemeRowOpen[dear], "opened");
  Record().OwnedThemes.clear();
  OpenMenu();
  Seconds(2);
  EXPECT_NE(Record().OwnedThemes.find(PrefsKeys::ThemeRowOpen[dear]), std::string::npos) << Record().OwnedThemes;
}

// The older store's in-use flags follow a choice: two stale "selected" marks are cleared and
// only the chosen row's flag reads "selected".
TEST_F(StoreTest, ChoosingAThemeClearsStaleSelectedFlags) {
  // As stored by earlier runs: row 3 owned, rows 0 and 5 both flagged.
  KeyValueStore& kv = KeyValueStore::Current();
  kv.SetString(PrefsKeys::open40, "opened");
  kv.SetString(PrefsKeys::isselect, "selected");
  kv.SetString(PrefsKeys::isselect5, "selected");
  OpenMenu();
  Seconds(2);
  OpenThemesPanel();
  ASSERT_EQ(Offer(PanelCard(3)), "use");
  TapPanelButton(3);
  Frames(2);
  for (int k = 0; k < static_cast<int>(PrefsKeys::ThemeRowSelect.size()); ++k) {
    const std::string flag = kv.GetString(PrefsKeys::ThemeRowSelect[k]);
    EXPECT_EQ(flag == "selected", k == 3) << PrefsKeys::ThemeRowSelect[k] << " = " << flag;
  }
  EXPECT_EQ(kv.GetString(PrefsKeys::isselect), "notselected");
  EXPECT_EQ(kv.GetString(PrefsKeys::isselect5), "notselected");
  EXPECT_EQ(Offer(PanelCard(3)), "in use");
  // Opening the store afterwards still leaves the first row owned and flagged.
  TapTab(2);
  Seconds(1);
  TapAt(menu::kCoinsX, menu::kCountersY);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kStore); }, 2));
  Frames(2);
  EXPECT_EQ(kv.GetString(PrefsKeys::open10), "opened");
  EXPECT_EQ(kv.GetString(PrefsKeys::isselect), "selected");
}

// The coins tab's video, through the advertisement facade: a finished video pays exactly
// 100 coins through the reward scene; a failed or cut-short one pays nothing and leaves the
// balance as it was; one watched offline pays later and the notice says so.
class StoreAdsTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ads::AdsService::SetCurrent(&ads_);
    PlaygapAdsController::Ensure();
    Frames(1);
  }
  void TearDown() override {
    ads::AdsService::SetCurrent(nullptr);
    StoreTest::TearDown();
  }
  ads::TestAds ads_;
};

TEST_F(StoreAdsTest, TheVideoPaysExactlyAHundredOnlyWhenWatchedToTheEnd) {
  using ads::PlaybackOutcome;
  struct Case {
    const char* name;
    PlaybackOutcome outcome;
    bool online;
    int paid;
    bool notice;
  };
  const Case cases[] = {
      {"watched", PlaybackOutcome::Completed, true, 100, false},
      {"failed to show", PlaybackOutcome::Failed, true, 0, false},
      {"closed early", PlaybackOutcome::ClosedEarly, true, 0, false},
      {"watched offline", PlaybackOutcome::Completed, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application::SetReachable(c.online);
    ads_.online = c.online;
    ads_.outcome = c.outcome;
    OpenStoreFromCounter();
    Record().PlayerCoins = 321;
    const int rewards = LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait);
    TapAt(store_layout::kWatchX, store_layout::kWatchY);
    Frames(4);
    EXPECT_EQ(StoreObject("No internet")->activeSelf(), c.notice);
    Seconds(5);  // the reward scene's flight and close
    EXPECT_EQ(Record().PlayerCoins, 321 + c.paid);
    EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait) - rewards, c.paid > 0 ? 1 : 0);
    EXPECT_EQ(PlaygapAdsController::Current->RewardAmount, c.paid > 0 ? 0 : 100);
    EXPECT_FALSE(StoreObject("No internet")->activeSelf());
    EXPECT_TRUE(SceneManager::IsLoaded(kStore)) << "the store stays open";
    TapAt(store_layout::kCloseX, store_layout::kCloseY);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kStore); }, 2));
  }
  EXPECT_EQ(std::count(ads_.calls.begin(), ads_.calls.end(), "ShowRewarded"), 4);
}

}  // namespace
}  // namespace rewards_test
