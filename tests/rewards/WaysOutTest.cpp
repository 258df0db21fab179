// Every overlay that covers the main menu's tab bar, closed by its own button and by the
// back key: afterwards the bar takes a tap and Play starts a game.

#include <cstdio>
#include <functional>
#include <memory>

#include "daily_gift_support.h"
#include "kit/NavigationManager.h"
#include "menus/ExitOnBackButton.h"
#include "menus/MainMainController.h"
#include "menus/MenuTabsController.h"
#include "menus/TabsCanvas.h"
#include "online/HouseAdController.h"
#include "online/HouseAdPresenter.h"
#include "scenes/HouseAdScene.h"
#include "scenes/ProfileScenes.h"
#include "scenes/RewardScenes.h"
#include "scenes/SettingsScenes.h"
#include "scenes/StoreScenes.h"
#include "scenes/WheelScene.h"

namespace rewards_test {
namespace {

namespace menu = scenes::MainMenuLayout;
namespace reward = scenes::RewardLayout;
namespace ad_layout = scenes::HouseAdLayout;
using ZelboHelpers::NavigationManager;

class WaysOutTest : public RewardsTest {
 public:
  using RewardsTest::TapAt;
  using RewardsTest::TapTab;
  using RewardsTest::LoadsOf;
  void SetUp() override {
    RewardsTest::SetUp();
    queue_ = ::testing::TempDir() + "/ways_out_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
    std::remove(queue_.c_str());
    layer_ = std::make_unique<ads::LocalAds>(queue_);
    layer_->SetPresenter(&presenter_);
    ads::AdsService::SetCurrent(layer_.get());
    Application::SetReachable(true);
    PlaygapAdsController::Ensure();
    ExitOnBackButton::Ensure();
    Record().FirstLaunch = false;
  }
  void TearDown() override {
    Application::SetReachable(false);
    ads::AdsService::SetCurrent(nullptr);
    RewardsTest::TearDown();
  }

  // A fresh menu each time, its gifts claimable again.
  void FreshMenu() {
    Record().HeartsGiftData = Record().TokensGiftData = Record().SpinTheWheelData = "";
    OpenMenu();
    Seconds(2);
  }
  void OnGiftsTab() {
    TapTab(4);
    Seconds(1);
  }
  void TapClaim(GiftType type) {
    namespace l = scenes::DailyGiftsLayout;
    TapAt((1242 - l::kCardSize.x) / 2 + l::kButtonX, l::CardY(static_cast<int>(type)) - 10);
  }
  bool Loaded(const char* path) { return RunUntil([path] { return SceneManager::IsLoaded(path); }, 3); }
  void WatchAdToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return HouseAdController::Current && HouseAdController::Current->earned(); },
                         ad_layout::kSeconds + 1));
    Frames(20);  // the close button pops in
  }
  // Nothing left above the menu, and nothing on its way: no overlay in the history, none
  // loaded, for a while (an advertisement's reward opens a frame or two after it goes).
  bool OnlyTheMenu() {
    auto alone = [] {
      return NavigationManager::GetHistory().size() == 1u && !HouseAdController::Current &&
             SceneManager::LoadedScenes().size() == 1u;
    };
    for (int tries = 0; tries < 10; ++tries) {
      if (!RunUntil(alone, 6)) return false;
      Seconds(0.3f);
      if (alone()) return true;
    }
    return false;
  }


 protected:
  std::string queue_;
  std::unique_ptr<ads::LocalAds> layer_;
  HouseAdPresenter presenter_;
  FakeTimeServer time;
};

struct Overlay {
  const char* name;
  std::function<void(WaysOutTest&)> open;   // leaves the overlay shown on top of the menu
  std::function<void(WaysOutTest&)> close;  // its own way out, by touch
};

void ClaimDailyHearts(WaysOutTest& t) {
  t.OnGiftsTab();
  t.TapClaim(GiftType::Hearts);
  ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait));
}
void StartDailyAdvert(WaysOutTest& t) {
  t.OnGiftsTab();
  t.TapClaim(GiftType::Tokens);
  ASSERT_TRUE(t.Loaded(HouseAdController::kScenePath));
  t.Seconds(0.5f);
}
void WatchDailyAdvert(WaysOutTest& t) {
  StartDailyAdvert(t);
  t.WatchAdToTheEnd();
  t.TapAt(ad_layout::kCloseX, ad_layout::kCloseY);
  ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait));
}
// Two adverts watched offline; the network comes back on the menu and pays for both.
void ClaimOfflineRewards(WaysOutTest& t) {
  Application::SetReachable(false);
  t.Frames(3);
  for (int i = 0; i < 2; ++i) {
    t.TapAt(menu::kCoinsX, menu::kCountersY);
    ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_00Shared_Store_Store));
    t.Seconds(0.5f);
    t.TapAt(scenes::StoreLayout::kWatchX, scenes::StoreLayout::kWatchY);
    ASSERT_TRUE(t.Loaded(HouseAdController::kScenePath));
    t.WatchAdToTheEnd();
    t.TapAt(ad_layout::kCloseX, ad_layout::kCloseY);
    t.Seconds(0.5f);
    t.TapAt(scenes::StoreLayout::kCloseX, scenes::StoreLayout::kCloseY);
    ASSERT_TRUE(t.OnlyTheMenu());
  }
  Application::SetReachable(true);
  ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait));
}
void TapCollect(WaysOutTest& t) { t.TapAt(reward::kCollectX, reward::kCollectY); }
void TapAdClose(WaysOutTest& t) {
  t.WatchAdToTheEnd();
  t.TapAt(ad_layout::kCloseX, ad_layout::kCloseY);
}
auto TapOn(float x, float y) {
  return [x, y](WaysOutTest& t) { t.TapAt(x, y); };
}
auto OpenByTap(float x, float y, const char* path) {
  return [x, y, path](WaysOutTest& t) {
    t.TapAt(x, y);
    ASSERT_TRUE(t.Loaded(path));
    t.Seconds(1);  // slid in
  };
}

TEST_F(WaysOutTest, EveryOverlayOverTheTabBarGivesItBackWhenClosedByItsButtonOrTheBackKey) {
  namespace store = scenes::StoreLayout;
  namespace settings = scenes::SettingsLayout;
  namespace dialog = scenes::DialogLayout;
  const Overlay overlays[] = {
      {"hearts store", OpenByTap(menu::kHeartsPlusX, menu::kCountersY + 40, Scenes::AdditiveMenus_00Shared_Hearts_Store),
       TapOn(reward::kStoreCloseX, reward::kStoreCloseY)},
      {"coins store", OpenByTap(menu::kCoinsX, menu::kCountersY, Scenes::AdditiveMenus_00Shared_Store_Store),
       TapOn(store::kCloseX, store::kCloseY)},
      {"the daily hearts", ClaimDailyHearts, TapCollect},
      {"the house advertisement", StartDailyAdvert, TapAdClose},
      {"the advertisement's coins", WatchDailyAdvert, TapCollect},
      {"offline rewards", ClaimOfflineRewards, TapCollect},
      {"the fortune wheel",
       [](WaysOutTest& t) {
         t.OnGiftsTab();
         t.TapClaim(GiftType::SpinTheWheel);
         ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_05GamePlay_SpinTheWheel));
         t.Seconds(1);
       },
       TapOn(scenes::WheelLayout::kCloseX, scenes::WheelLayout::kCloseY)},
      {"profile", OpenByTap(menu::kAvatarX, menu::kAvatarY, Scenes::AdditiveMenus_01MainMenu_PlayerProfile),
       TapOn(scenes::ProfileLayout::kCloseX, scenes::ProfileLayout::kCloseY)},
      {"settings", OpenByTap(settings::kGearX, settings::kGearY, Scenes::AdditiveMenus_01MainMenu_Settings),
       TapOn(settings::kCloseX, settings::kCloseY)},
      {"the first-play coins",
       [](WaysOutTest& t) {
         MainMainController::Instance->GiveExtraCoinsForPlayingFirstTime();
         ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_05RewardingCoin));
         t.Seconds(1);
       },
       [](WaysOutTest& t) {
         t.TapAt(reward::kClaimX, reward::kClaimY);
         ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait));
         TapCollect(t);
       }},
      {"the question before leaving",
       [](WaysOutTest& t) {
         t.Key(KeyCode::Escape);
         ASSERT_TRUE(t.Loaded(Scenes::AdditiveMenus_05Game_ExitGame));
         t.Seconds(1);
       },
       TapOn(dialog::kNoX, dialog::kButtonsY)},
  };
  for (const Overlay& o : overlays) {
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(std::string(o.name) + (byKey ? ", back key" : ", its button"));
      FreshMenu();
      o.open(*this);
      if (HasFatalFailure()) return;
      if (byKey) {
        Key(KeyCode::Escape);
        // A reward scene closed early still shows its amount landing; the next one up closes too.
        for (int i = 0; i < 2 && !OnlyTheMenu(); ++i) Key(KeyCode::Escape);
      } else {
        o.close(*this);
      }
      ASSERT_TRUE(OnlyTheMenu());
      Seconds(0.5f);
      EXPECT_FALSE(Application::quitRequested());
      TapTab(MenuTabsController::kArenasPanel);
      Seconds(1);
      EXPECT_EQ(MenuTabsController::Current->currentPanelIndex, MenuTabsController::kArenasPanel) << "the bar took the tap";
      TapTab(MenuTabsController::kHomePanel);
      Seconds(1);
      const int games = LoadsOf(Scenes::GameModule_TwoPlayerPortrait);
      TapAt(menu::kPlayX, menu::kPlayY);
      Frames(3);
      EXPECT_EQ(LoadsOf(Scenes::GameModule_TwoPlayerPortrait), games + 1) << "Play starts a game";
    }
  }
}

}  // namespace
}  // namespace rewards_test
