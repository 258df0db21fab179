// Rewarded advertisements end to end: the facade, the advertisement layer with its offline
// queue on disk, and the house advertisement overlay played and closed by pointer and key,
// over the real main menu and its reward scene.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "kit/NavigationManager.h"
#include "menus/ExitOnBackButton.h"
#include "menus/menu_test_support.h"
#include "online/HouseAdController.h"
#include "online/HouseAdPresenter.h"
#include "online/PendingRewards.h"
#include "online/PlaygapAdsController.h"
#include "platform/ads.h"
#include "platform/ads/RewardQueue.h"
#include "platform/backend.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"
#include "scenes/HouseAdScene.h"

namespace {

using namespace engine;
using engine::ads::AdsService;
using engine::ads::LocalAds;
namespace ad_layout = scenes::HouseAdLayout;

constexpr const char* kBonus = ZelboHelpers::Scenes::AdditiveMenus_00Shared_Bonus_Portrait;
constexpr const char* kAd = HouseAdController::kScenePath;

class AdsTest : public menu_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    backend::Backend::SetClient(&backend_);
    // A data folder of the test's own: the layer's queue and the pending-rewards ledger.
    dir_ = ::testing::TempDir() + "/ads_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Application::SetPersistentDataPath(dir_);
    queue_ = LocalAds::QueuePath(dir_);
    ledger_ = PendingRewards::PathIn(dir_);
    ExitOnBackButton::Ensure();
    RegisterScreens();
    StartRun();
    SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
    Frames(3);
  }
  void TearDown() override {
    AdsService::SetCurrent(nullptr);
    backend::Backend::SetClient(nullptr);
    Application::SetPersistentDataPath("");
    MenuTest::TearDown();
  }

  // The layer and the facade as a run of the game makes them, over the same queue file.
  void StartRun() {
    layer_ = std::make_unique<LocalAds>(queue_);
    layer_->SetPresenter(&presenter_);
    AdsService::SetCurrent(layer_.get());
    PlaygapAdsController::Ensure();
    Frames(2);
  }
  // The run ends (as a kill leaves it: what is on disk stays).
  void StopRun() {
    Object::Destroy(&PlaygapAdsController::Current->gameObject());
    Frames(1);
    AdsService::SetCurrent(nullptr);
    layer_.reset();
  }
  void Restart() {
    StopRun();
    StartRun();
  }

  static PlaygapAdsController& Facade() { return *PlaygapAdsController::Current; }
  // Through the per-show form, whose outcomes are kept in `outcomes_`.
  void AskForAd(int amount) {
    Facade().ShowRewardedAd(amount, [this](PlaygapAdsController::RewardedOutcome o) { outcomes_.push_back(o); });
    ASSERT_TRUE(RunUntil([] { return HouseAdController::Current.get() != nullptr; }, 1));
  }
  void TapClose() { TapAt(ad_layout::kCloseX, ad_layout::kCloseY); }
  // Watches to the end and closes with the button, as a player does.
  void WatchToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return HouseAdController::Current && HouseAdController::Current->earned(); },
                         ad_layout::kSeconds + 1));
    Frames(20);  // the button pops in
    TapClose();
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kAd); }, 1));
  }
  // Whatever reward scene opens runs its course and its coins land.
  void SettleRewards() {
    Seconds(0.5f);
    RunUntil([] { return !SceneManager::IsLoaded(kBonus) && !SceneManager::IsLoaded(kAd); }, 6);
    Seconds(1.5f);
  }
  static std::string CountShown() {
    Scene* s = SceneManager::GetSceneByPath(kBonus);
    GameObject* obj = s ? s->FindByPath(s->name() + "/Count") : nullptr;
    Text* t = obj ? obj->GetComponent<Text>() : nullptr;
    return t ? t->text : "";
  }

  backend::TestBackend backend_;
  HouseAdPresenter presenter_;
  std::unique_ptr<LocalAds> layer_;
  std::string dir_, queue_, ledger_;
  std::vector<PlaygapAdsController::RewardedOutcome> outcomes_;
};

using Outcome = PlaygapAdsController::RewardedOutcome;
using Outcomes = std::vector<Outcome>;

// On the main menu the reward opens through its tab bar; over the game screen (the store
// opened from the result screen) it opens all the same.
TEST_F(AdsTest, AnAdWatchedToItsEndPaysTheCallersAmountOnce) {
  Application::SetReachable(true);
  Frames(5);
  struct Case {
    const char* screen;
    int amount;
  };
  for (const Case c : {Case{ZelboHelpers::Scenes::MainModule_MainMenu, 100},
                       Case{ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait, 2000}}) {
    SCOPED_TRACE(c.screen);
    SceneManager::LoadScene(c.screen);
    Frames(3);
    const int before = Record().PlayerCoins;
    AskForAd(c.amount);
    Frames(2);
    HouseAdController& ad = *HouseAdController::Current;
    EXPECT_EQ(ad.countdownText->text, "6");
    EXPECT_FALSE(ad.closeButton->gameObject().activeSelf());
    // Nothing to press before the reward is earned; the touch goes nowhere beneath either.
    TapClose();
    Seconds(2);
    EXPECT_TRUE(SceneManager::IsLoaded(kAd));
    EXPECT_EQ(ad.countdownText->text, "4");
    WatchToTheEnd();
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kBonus); }, 2));
    Frames(1);
    EXPECT_EQ(CountShown(), "x" + std::to_string(c.amount));
    EXPECT_EQ(Facade().RewardAmount, 0);
    SettleRewards();
    EXPECT_EQ(Record().PlayerCoins, before + c.amount);
    EXPECT_EQ(outcomes_, Outcomes{Outcome::Earned});
    outcomes_.clear();
  }
  EXPECT_EQ(LoadsOf(kBonus), 2);
}

TEST_F(AdsTest, AnAdLeftEarlyOrNotShownPaysNothing) {
  Application::SetReachable(true);
  Frames(5);
  struct Case {
    const char* name;
    std::function<void(AdsTest&)> leave;
  };
  const Case cases[] = {
      {"back key half-way", [](AdsTest& t) { t.Seconds(3); t.Key(KeyCode::Escape); }},
      {"back key at once", [](AdsTest& t) { t.Key(KeyCode::Escape); }},
      {"menu loaded over it", [](AdsTest& t) {
         t.Seconds(1);
         SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Record().PlayerCoins;
    AskForAd(100);
    c.leave(*this);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kAd); }, 1));
    SettleRewards();
    EXPECT_EQ(Record().PlayerCoins, before);
    EXPECT_EQ(Facade().RewardAmount, 100);  // kept until the next caller sets its own
    EXPECT_EQ(outcomes_, Outcomes{Outcome::NotEarned});
    outcomes_.clear();
    // The back key went to the advertisement alone: no exit dialog over the menu.
    EXPECT_EQ(LoadsOf(ZelboHelpers::Scenes::AdditiveMenus_05Game_ExitGame), 0);
  }
  // An interstitial watched to its end earns nothing.
  const int beforeInterstitial = Record().PlayerCoins;
  Facade().ShowInterstitialAdPressed();
  ASSERT_TRUE(RunUntil([] { return HouseAdController::Current.get() != nullptr; }, 1));
  WatchToTheEnd();
  SettleRewards();
  EXPECT_EQ(Record().PlayerCoins, beforeInterstitial);
  // Without anything to play the ad fails, and nothing opens.
  layer_->SetPresenter(nullptr);
  const int before = Record().PlayerCoins;
  Facade().RewardAmount = 100;
  Facade().ShowRewardedAdPressed();
  SettleRewards();
  EXPECT_EQ(Record().PlayerCoins, before);
  EXPECT_EQ(LoadsOf(kBonus), 0);
  EXPECT_EQ(LoadsOf(kAd), 4);
}

// Three ads watched offline (their callers hear nothing was earned), a restart, the network
// back during a game and then the menu: one reward scene of what the three were for (100,
// 250 and 100), paid once, and nothing more after another restart.
TEST_F(AdsTest, RewardsEarnedOfflineAreClaimedOnceOnReconnectForWhatTheyWereFor) {
  const int before = Record().PlayerCoins;
  for (const int amount : {100, 250, 100}) {
    AskForAd(amount);
    WatchToTheEnd();
    Frames(5);
  }
  EXPECT_EQ(LoadsOf(kBonus), 0);
  EXPECT_EQ(layer_->CheckRewards().unclaimed.size(), 3u);
  // Queued for a later claim: nothing earned for the caller now.
  EXPECT_EQ(outcomes_, Outcomes(3, Outcome::NotEarned));
  Restart();
  Frames(10);
  EXPECT_EQ(LoadsOf(kBonus), 0);
  // Back online during a game: the reward waits for the menu rather than cover the table.
  SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
  Frames(3);
  Application::SetReachable(true);
  Seconds(1);
  EXPECT_EQ(LoadsOf(kBonus), 0);
  SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kBonus); }, 2));
  Frames(1);
  EXPECT_EQ(CountShown(), "x450");
  SettleRewards();
  EXPECT_EQ(Record().PlayerCoins, before + 450);
  Application::SetReachable(false);
  Restart();
  Application::SetReachable(true);
  Seconds(2);
  EXPECT_EQ(LoadsOf(kBonus), 1);
  EXPECT_EQ(Record().PlayerCoins, before + 450);
  EXPECT_TRUE(Facade().ledger().entries().empty());
  EXPECT_TRUE(layer_->CheckRewards().unclaimed.empty());
}

// What a run killed at each moment of a reward's way leaves behind, and the next start: every
// owed reward is paid exactly once, and the ledger is empty afterwards (a start after that
// pays nothing more).
TEST_F(AdsTest, ARunKilledAnywhereOnAPaymentsWayPaysItOnceAtTheNextStart) {
  struct Case {
    const char* name;
    const char* ledger;  // pending-rewards.json
    const char* queue;   // ads-rewards.json
    const char* credited;
    int gain;
  };
  const char* due = R"({"rewards": [{"id": "r1", "coins": 250, "due": true}]})";
  const char* queued = R"({"rewards": [{"id": "r1", "coins": 250, "due": false}]})";
  const char* waiting = R"({"unclaimed": ["r1"], "claimed": []})";
  const char* handedOut = R"({"unclaimed": [], "claimed": ["r1"]})";
  const Case cases[] = {
      {"after the queued reward was written down", queued, waiting, "", 250},
      {"after it was marked due, before the layer handed it out", due, waiting, "", 250},
      {"after the layer handed it out, before the credit", due, handedOut, "", 250},
      {"after the layer handed it out, before the ledger heard", queued, handedOut, "", 250},
      {"after the credit, before the ledger let go of it", due, handedOut, "r1", 0},
      {"an online reward written down, before its credit", due, nullptr, "", 250},
      {"a queued reward the ledger never heard of", nullptr, waiting, "", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application::SetReachable(false);
    StopRun();
    std::filesystem::remove(ledger_);
    std::filesystem::remove(queue_);
    if (c.ledger) std::ofstream(ledger_) << c.ledger;
    if (c.queue) std::ofstream(queue_) << c.queue;
    KeyValueStore::Current().SetString(PrefsKeys::creditedRewards, c.credited);
    const int before = Record().PlayerCoins;

    Application::SetReachable(true);
    StartRun();
    SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
    Frames(3);
    SettleRewards();
    EXPECT_EQ(Record().PlayerCoins, before + c.gain);
    EXPECT_EQ(PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData"))->PlayerCoins, before + c.gain);
    EXPECT_TRUE(Facade().ledger().entries().empty());
    EXPECT_TRUE(layer_->CheckRewards().unclaimed.empty());
    Restart();
    SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
    SettleRewards();
    EXPECT_EQ(Record().PlayerCoins, before + c.gain) << "paid once only";
  }
  Application::SetReachable(false);
}

// A ledger that cannot be read is left alone: the run pays what it earns online at once,
// claims no queued reward (nothing could write it down), and a later run that can read the
// ledger pays what it holds.
TEST_F(AdsTest, ALedgerThatCannotBeReadIsLeftAloneAndPaysTheNextTime) {
  StopRun();
  std::filesystem::create_directories(ledger_ + "/inside");
  std::ofstream(queue_) << R"({"unclaimed": ["q1"], "claimed": []})";
  const int before = Record().PlayerCoins;
  Application::SetReachable(true);
  StartRun();
  EXPECT_TRUE(Logged("cannot be read"));
  SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
  Frames(3);
  AskForAd(100);
  WatchToTheEnd();
  SettleRewards();
  EXPECT_EQ(Record().PlayerCoins, before + 100);
  EXPECT_EQ(layer_->CheckRewards().unclaimed, std::vector<std::string>{"q1"}) << "the queued reward waits";
  EXPECT_TRUE(std::filesystem::exists(ledger_ + "/inside"));
  EXPECT_FALSE(std::filesystem::exists(ledger_ + ".bad"));

  Application::SetReachable(false);
  StopRun();
  std::filesystem::remove_all(ledger_);
  std::ofstream(ledger_) << R"({"rewards": [{"id": "q1", "coins": 250, "due": false}]})";
  Application::SetReachable(true);
  StartRun();
  SceneManager::LoadScene(ZelboHelpers::Scenes::MainModule_MainMenu);
  Frames(3);
  SettleRewards();
  EXPECT_EQ(Record().PlayerCoins, before + 350);
  Application::SetReachable(false);
}

// The key comes from the configuration (or the environment), reaches the layer, and never
// shows in the log, whether it is good or bad. With a bad one nothing is claimed: the
// rewards wait for a run that starts properly.
TEST_F(AdsTest, TheAccountKeyComesFromTheSettingsAndNeverReachesTheLog) {
  engine::ads::TestAds probe;
  AdsService::SetCurrent(&probe);
  Object::Destroy(&PlaygapAdsController::Current->gameObject());
  Frames(1);
  PlaygapAdsController::Ensure();
  Frames(2);
  const auto config = Resources::LoadText("adsConfig");
  ASSERT_TRUE(config);
  ASSERT_TRUE(ads::IsWellFormedKey(probe.lastKey));
  EXPECT_NE(config->text.find(probe.lastKey), std::string::npos);
  EXPECT_EQ((std::vector<std::string>{"SetDoNotSell(false)", "SetUserConsent(true)", "Initialize", "ObserveNetworkState"}),
            probe.calls);
  const std::string good = probe.lastKey;

  // An earlier run left two rewards; this one has a key that will not do.
  {
    engine::ads::RewardQueue earlier(queue_);
    ASSERT_TRUE(earlier.Add(earlier.NewId()));
    ASSERT_TRUE(earlier.Add(earlier.NewId()));
  }
  const std::string bad = "bad-key-shown-nowhere";
  setenv("DOMINOES_ADS_API_KEY", bad.c_str(), 1);
  Application::SetReachable(true);
  Restart();
  Seconds(1);
  unsetenv("DOMINOES_ADS_API_KEY");
  EXPECT_FALSE(layer_->initialized());
  EXPECT_EQ(layer_->CheckRewards().unclaimed.size(), 2u);
  EXPECT_EQ(LoadsOf(kBonus), 0);

  // The configured key again: the run starts, plays and claims.
  Restart();
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kBonus); }, 2));
  AskForAd(100);
  Key(KeyCode::Escape);
  SettleRewards();
  for (const std::string& line : logs()) {
    EXPECT_EQ(line.find(good), std::string::npos) << line;
    EXPECT_EQ(line.find(bad), std::string::npos) << line;
  }
}

}  // namespace
