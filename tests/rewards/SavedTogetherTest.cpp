// What a game killed at any moment of a payout leaves on disk: whatever earned or paid for
// a reward is saved in the same commit as the reward itself. A second reader looks at the
// file after every frame, as the next run after a kill would.

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "daily_gift_support.h"

#include "progression/ArenasManager.h"
#include "onboarding/OnboardingCompletionData.h"
#include "onboarding/OnboardingStepsScriptible.h"
#include "progression/GiftsBar.h"
#include "rewards/CoinsView.h"
#include "rewards/ExtraCoinsScene.h"
#include "rewards/FlyCurrency.h"
#include "progression/HeartItem.h"
#include "rewards/FortuneWheel.h"
#include "rewards/GiftBarData.h"
#include "rewards/MegaGift.h"
#include "scenes/MenuScenes.h"
#include "scenes/ProfileScenes.h"
#include "scenes/RewardScenes.h"
#include "scenes/WheelScene.h"

namespace rewards_test {
namespace {

namespace reward_layout = scenes::RewardLayout;
namespace wheel_layout = scenes::WheelLayout;
constexpr const char* kWheel = Scenes::AdditiveMenus_05GamePlay_SpinTheWheel;
constexpr const char* kStore = Scenes::AdditiveMenus_00Shared_Hearts_Store;

struct Deltas {
  int coins = 0;
  int hearts = 0;
};

class SavedTogetherTest : public DailyGiftTest {
 protected:
  void SetUp() override {
    DailyGiftTest::SetUp();
    // One folder per process: other copies of the suite may be running on this machine.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("saved-together-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    KeyValueStore::SetCurrent(KeyValueStore::Open((dir_ / "prefs.db").string()));
    ArenasManager::Current->LoadAssets();
    Record().FirstLaunch = false;
    Record().PlayerCoins = 2000;
  }
  void TearDown() override {
    DailyGiftTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // The player record as a run started now would read it.
  PlayFabData OnDisk() const {
    auto reader = KeyValueStore::Open((dir_ / "prefs.db").string());
    return PlayFabData::FromJsonText(reader->GetString("playFabData")).value_or(PlayFabData{});
  }
  void SaveRecord() { PlayFabDataManager::Current->SeralizePlayFabDataToPrefsManager(); }

  // The wheel pushed by the free-spin card, set to stop on segment 3 (coins250).
  FortuneWheel* WheelSetOnCoins250() {
    if (!RunUntil([] { return SceneManager::IsLoaded(kWheel); }, 2)) return nullptr;
    Frames(1);
    Scene* s = SceneManager::GetSceneByPath(kWheel);
    const auto wheels = s->FindObjectsOfType<FortuneWheel>();
    if (wheels.empty()) return nullptr;
    FortuneWheel* wheel = wheels.front();
    wheel->minAngle = wheel->maxAngle = 360 + 3 * 45 + 20;
    wheel->rotationRoot->localEulerAngles.z = 0;
    return wheel;
  }
  void SpinAndCollect() {
    FortuneWheel* wheel = WheelSetOnCoins250();
    ASSERT_NE(wheel, nullptr);
    TapAt(wheel_layout::kSpinX, wheel_layout::kSpinY);
  }
  static DailyGiftData Gift(const std::string& text) { return DailyGiftData::FromJsonText(text).value_or(DailyGiftData{}); }

  std::filesystem::path dir_;
};

struct Window {
  const char* name;
  std::function<void()> setup;
  // Starts the payout and says what it should pay.
  std::function<Deltas()> act;
  // What earned or paid for the reward, as saved.
  std::function<bool(const PlayFabData& saved)> charged;
};

// After every frame the file holds the charge and the reward together or neither, and the
// run ends with the reward paid exactly once.
TEST_F(SavedTogetherTest, EveryChargeIsSavedWithItsReward) {
  const Window windows[] = {
      {"a paid heart pack",
       [this] {
         OpenMenu();
         Seconds(2);
         TapAt(scenes::MainMenuLayout::kHeartsPlusX, scenes::MainMenuLayout::kCountersY + 40);
         ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kStore); }, 2));
         Frames(2);
       },
       [this] {
         const HeartItem pack = StoreHeartsScriptibleObject::Load().heartItems.at(1);
         TapAt(reward_layout::kStoreBuyX, reward_layout::StoreRowY(1));
         return Deltas{-pack.Price, pack.Amount};
       },
       [](const PlayFabData& saved) { return saved.PlayerCoins < 2000; }},
      {"the gifts bar's gift at four wins",
       [] {
         Record().CurrentWinsNumber = 4;
         GiftBarData given;
         given.GiftsStatus[0] = true;
         Record().GiftBarData = given.ToJsonText();
       },
       [this] {
         OpenMenu();
         return Deltas{GiftsBar::GiftAmount(2), 0};
       },
       [](const PlayFabData& saved) -> bool { return GiftBarData::FromJsonText(saved.GiftBarData)->GiftsStatus[1]; }},
      {"the mega gift",
       [this] {
         Record().CurrentWinsNumber = 10;
         Record().MegaGift = true;
         GiftBarData given;
         for (int i = 0; i < 5; ++i) given.GiftsStatus[i] = true;
         Record().GiftBarData = given.ToJsonText();
         OpenMenu();
         Seconds(3);
       },
       [this] {
         const int amount = MegaGift::Amount();
         TapAt(reward_layout::kChestX, reward_layout::kChestY);
         return Deltas{amount, 0};
       },
       [](const PlayFabData& saved) { return !saved.MegaGift; }},
      {"the daily coins gift",
       [this] { OpenGifts(); },
       [this] {
         TapClaim(GiftType::Tokens);
         return Deltas{Widget(GiftType::Tokens)->giftAmount, 0};
       },
       [](const PlayFabData& saved) { return Gift(saved.TokensGiftData).FirstTime == 1; }},
      {"the daily hearts gift",
       [this] { OpenGifts(); },
       [this] {
         TapClaim(GiftType::Hearts);
         return Deltas{0, Widget(GiftType::Hearts)->giftAmount};
       },
       [](const PlayFabData& saved) { return Gift(saved.HeartsGiftData).FirstTime == 1; }},
      // The claim is saved as the wheel opens; until the prize is paid the spin stays owed.
      {"the free spin",
       [this] { OpenGifts(); },
       [this] {
         TapClaim(GiftType::SpinTheWheel);
         SpinAndCollect();
         return Deltas{250, 0};
       },
       [](const PlayFabData& saved) {
         const DailyGiftData spin = Gift(saved.SpinTheWheelData);
         return spin.FirstTime == 1 && spin.SpinOwed == 0;
       }},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    w.setup();
    SaveRecord();
    const PlayFabData before = OnDisk();
    const Deltas pays = w.act();
    bool split = false;
    RunUntil(
        [&] {
          const PlayFabData saved = OnDisk();
          const bool credited = saved.PlayerCoins == before.PlayerCoins + pays.coins &&
                                saved.PlayerHearts == before.PlayerHearts + pays.hearts;
          if (w.charged(saved) != credited) {
            ADD_FAILURE() << "on disk: coins " << saved.PlayerCoins << ", hearts " << saved.PlayerHearts
                          << ", charged " << w.charged(saved) << ", credited " << credited << ", pays " << pays.coins << "; before: coins " << before.PlayerCoins
                          << ", hearts " << before.PlayerHearts << "; at " << Time::unscaledTime();
            split = true;
          }
          return split;
        },
        15);
    const PlayFabData saved = OnDisk();
    EXPECT_TRUE(w.charged(saved));
    EXPECT_EQ(Record().PlayerCoins, before.PlayerCoins + pays.coins);
    EXPECT_EQ(Record().PlayerHearts, before.PlayerHearts + pays.hearts);
    EXPECT_EQ(saved.PlayerCoins, Record().PlayerCoins);
  }
}

// A new player's first close of the profile saves the end of the first launch and the welcome
// coins together; the claim that follows only shows them landing, and the counter holds them
// back until then. The menu opened again is not offered them a second time.
TEST_F(SavedTogetherTest, TheWelcomeCoinsAreSavedWithTheFirstCloseOfTheProfileAndPaidOnce) {
  Record().FirstLaunch = true;
  // The menu tutorial has been seen; it would lead to the profile by itself.
  OnboardingCompletionData seen =
      OnboardingCompletionData::Fresh(OnboardingStepsScriptible::Load("Onboarding/MenuSteps").Names());
  for (auto& step : seen.stepsCompleted) step.status = true;
  Record().MenuOnboarding = seen.ToJson();
  SaveRecord();
  const int coins = OnDisk().PlayerCoins;
  OpenMenu();
  Seconds(2);
  TapAt(scenes::MainMenuLayout::kAvatarX, scenes::MainMenuLayout::kAvatarY);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_PlayerProfile); }, 2));
  Seconds(1);
  TapAt(scenes::ProfileLayout::kCloseX, scenes::ProfileLayout::kCloseY);
  const PlayFabData closed = OnDisk();
  EXPECT_FALSE(closed.FirstLaunch);
  EXPECT_EQ(closed.PlayerCoins, coins + ExtraCoinsScene::kWelcomeCoins);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05RewardingCoin); }, 3));
  Seconds(1);
  const Text& counter = *FindObjectOfType<CoinsView>()->coinsCountText;
  EXPECT_EQ(counter.text, std::to_string(coins));

  TapAt(reward_layout::kClaimX, reward_layout::kClaimY);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait); }, 2));
  Seconds(0.3f);
  EXPECT_EQ(counter.text, std::to_string(coins));  // still in the air
  Seconds(5);
  EXPECT_EQ(counter.text, std::to_string(coins + ExtraCoinsScene::kWelcomeCoins));
  EXPECT_EQ(Record().PlayerCoins, coins + ExtraCoinsScene::kWelcomeCoins);
  EXPECT_EQ(OnDisk().PlayerCoins, coins + ExtraCoinsScene::kWelcomeCoins);
  EXPECT_EQ(FlyCoins::CoinsInFlight(), 0);

  // Nothing owed is left: the menu opened again offers nothing and pays nothing.
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  Seconds(2);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05RewardingCoin));
  EXPECT_EQ(Record().PlayerCoins, coins + ExtraCoinsScene::kWelcomeCoins);
}

// Killed with the wheel up: the next run's gifts card offers the spin again, at once, and it
// pays once; the day's claim keeps its time.
TEST_F(SavedTogetherTest, AFreeSpinCutShortIsOfferedAgainAndPaysOnce) {
  OpenGifts();
  TapClaim(GiftType::SpinTheWheel);
  ASSERT_NE(WheelSetOnCoins250(), nullptr);
  const PlayFabData atKill = OnDisk();
  const std::string claimedAt = Gift(atKill.SpinTheWheelData).LastTime;
  ASSERT_EQ(Gift(atKill.SpinTheWheelData).SpinOwed, 1);

  // The next run, an hour later.
  time.now = time.now + TimeSpan{3600};
  PlayFabDataManager::Current->playFabData = atKill;
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  Frames(2);
  OpenGifts();
  ASSERT_TRUE(Widget(GiftType::SpinTheWheel)->canClaimGift);
  EXPECT_EQ(Label(GiftType::SpinTheWheel), "Spin");
  TapClaim(GiftType::SpinTheWheel);
  SpinAndCollect();
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait); }, 25));
  Seconds(5);
  EXPECT_EQ(Record().PlayerCoins, atKill.PlayerCoins + 250);
  EXPECT_EQ(Saved(GiftType::SpinTheWheel), (DailyGiftData{claimedAt, 1, 1}));
  EXPECT_FALSE(Widget(GiftType::SpinTheWheel)->claimButton->interactable);
  EXPECT_EQ(Label(GiftType::SpinTheWheel).substr(0, 3), "22:") << "what is left of the day, an hour and a spin on";

  // And the run after that: no spin is owed any more.
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  Frames(2);
  OpenGifts();
  EXPECT_FALSE(Widget(GiftType::SpinTheWheel)->canClaimGift);
  EXPECT_EQ(OnDisk().PlayerCoins, atKill.PlayerCoins + 250);
}

}  // namespace
}  // namespace rewards_test
