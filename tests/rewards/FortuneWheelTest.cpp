// The fortune wheel over the real main menu, opened as the daily free spin opens it: where
// it stops, what a top-10 player is shown, one spin a visit, and the payout that only a
// rewarded advert brings, through the coins reward scene.

#include "rewards_support.h"

#include "kit/NavigationManager.h"
#include "menus/TabsCanvas.h"
#include "online/PlaygapAdsController.h"
#include "platform/ads.h"
#include "rewards/FortuneWheel.h"
#include "scenes/WheelScene.h"

namespace rewards_test {
namespace {

namespace wheel_layout = scenes::WheelLayout;
using engine::ads::PlaybackOutcome;
constexpr const char* kWheel = Scenes::AdditiveMenus_05GamePlay_SpinTheWheel;
constexpr const char* kBonus = Scenes::AdditiveMenus_00Shared_Bonus_Portrait;

class WheelTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    engine::ads::AdsService::SetCurrent(&ads_);
    PlaygapAdsController::Ensure();
  }
  void TearDown() override {
    engine::ads::AdsService::SetCurrent(nullptr);
    RewardsTest::TearDown();
  }

  // The menu with the player at `rank` on the leaderboard (0: none known) after `streaks`
  // completed streaks, then the wheel pushed one level up as the free-spin gift pushes it.
  FortuneWheel& OpenWheel(int rank, int streaks = 1) {
    OpenMenu();
    Record().Rank = rank;
    Record().UlvaroStreaks = streaks;
    ZelboHelpers::NavigationManager::PushScene(kWheel, true);
    EXPECT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kWheel); }, 2));
    Frames(1);
    wheel_ = Find<FortuneWheel>();
    return *wheel_;
  }
  template <class T>
  static T* Find() {
    Scene* s = SceneManager::GetSceneByPath(kWheel);
    const auto found = s ? s->FindObjectsOfType<T>() : std::vector<T*>{};
    return found.empty() ? nullptr : found.front();
  }
  // The next spin turns exactly `angle` degrees from a wheel standing at 0.
  void SetSpin(float angle) {
    wheel_->minAngle = wheel_->maxAngle = angle;
    wheel_->rotationRoot->localEulerAngles.z = 0;
  }
  static GameObject* Child(const std::string& name) {
    Scene* s = SceneManager::GetSceneByPath(kWheel);
    return s ? s->FindByPath(s->name() + "/" + name) : nullptr;
  }
  void TapSpin() { TapAt(wheel_layout::kSpinX, wheel_layout::kSpinY); }
  // Until the wheel has stopped and shown or paid its prize.
  bool SpinOver(float seconds = 25) {
    return RunUntil([this] { return !wheel_ || (wheel_->spinBefore && !wheel_->runningSpin); }, seconds);
  }
  int Ticks() const {
    int n = 0;
    for (const std::string& clip : SoundsPlayed()) n += clip.find("wheelTick") != std::string::npos;
    return n;
  }
  static std::string Shown(const Ref<Text>& label) { return label ? label->text : "<none>"; }
  static std::string CountLabel(const std::string& path) {
    Scene* s = SceneManager::GetSceneByPath(path);
    GameObject* obj = s ? s->FindByPath(s->name() + "/Count") : nullptr;
    Text* t = obj ? obj->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  static int ShowRewardedCalls(const engine::ads::TestAds& ads) {
    return static_cast<int>(std::count(ads.calls.begin(), ads.calls.end(), "ShowRewarded"));
  }

  engine::ads::TestAds ads_;
  Ref<FortuneWheel> wheel_;
};

// With eight segments a wheel at 0 that turns 400 degrees stops at 40 (segment 0); 700
// stops at 340 (segment 7). The face ends exactly there and only that segment is chosen.
TEST_F(WheelTest, TheWheelStopsOnTheSegmentUnderThePointer) {
  struct Case {
    float angle;
    int segment;
  };
  for (const Case c : {Case{400, 0}, Case{700, 7}}) {
    SCOPED_TRACE(c.angle);
    FortuneWheel& wheel = OpenWheel(0);
    ASSERT_EQ(wheel.items.size(), 8u);
    std::vector<int> chosen;
    for (int i = 0; i < 8; ++i) wheel.items[i].OnChoosen.Subscribe([&chosen, i] { chosen.push_back(i); });
    SetSpin(c.angle);
    TapSpin();
    ASSERT_TRUE(SpinOver());
    EXPECT_EQ(chosen, std::vector<int>{c.segment});
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kBonus); }, 2));
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kBonus) && !Flying(); }, 6));
  }
}

// The default speed and a straight curve: 360 degrees take 7.2 s, with a tick about every
// five degrees; the stop itself sounds once more.
TEST_F(WheelTest, ATurnAtTheDefaultSpeedTakesItsTimeAndTicksEveryFiveDegrees) {
  FortuneWheel& wheel = OpenWheel(0);
  wheel.rotationSpeed = 50;
  wheel.spinCurve = ZelboKit::AnimationCurve::Linear();
  SetSpin(360);
  double stoppedAt = -1;
  wheel.onRotationComplete.Subscribe([&stoppedAt] { stoppedAt = Time::unscaledTime(); });
  audio().ClearPlayed();
  TapSpin();
  const double started = Time::unscaledTime();
  ASSERT_TRUE(RunUntil([&] { return stoppedAt >= 0; }, 10));
  EXPECT_NEAR(stoppedAt - started, 7.2, 0.1);
  // A tick once the wheel has turned five degrees or more since the last: 5 to 6 degrees
  // apart at 50 / 60 of a degree a frame.
  EXPECT_GE(Ticks(), 360 / 6);
  EXPECT_LE(Ticks(), 360 / 5 + 1);
  EXPECT_NEAR(wheel.rotationRoot->localEulerAngles.z, 360, 1e-3);
}

// Segment 3 carries coins250. Ranks 1 to 10 see prize x (11 - rank) and collect by
// button; any other rank, or none, gets the plain prize and goes straight to the advert. A
// player with no completed streak has no place, whatever rank the backend lists.
// Either way the advert's reward opens the coins scene, which credits the amount once.
TEST_F(WheelTest, TheTopTenSeeTheirPrizeMultipliedAndEveryoneIsPaidOnceThroughTheAdvert) {
  struct Case {
    int rank;
    int streaks;
    bool panel;
    std::string multiplier;
    int paid;
  };
  for (const Case& c : {Case{3, 1, true, "8", 2000}, Case{1, 4, true, "10", 2500}, Case{10, 1, true, "1", 250},
                       Case{11, 1, false, "", 250}, Case{0, 1, false, "", 250}, Case{1, 0, false, "", 250}}) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", streaks " << c.streaks);
    FortuneWheel& wheel = OpenWheel(c.rank, c.streaks);
    ASSERT_EQ(wheel.items[3].id, "coins250");
    const int before = Record().PlayerCoins;
    SetSpin(360 + 3 * 45 + 20);
    TapSpin();
    ASSERT_TRUE(SpinOver());
    if (c.panel) {
      EXPECT_EQ(Shown(wheel.prizeAmount), "250");
      EXPECT_TRUE(wheel.afterSpinContainer->activeSelf());
      EXPECT_EQ(Shown(wheel.rankMultiplier), c.multiplier);
      EXPECT_EQ(Shown(wheel.totalPrize), std::to_string(c.paid));
      Frames(2);
      EXPECT_EQ(ShowRewardedCalls(ads_), 0) << "nothing is paid before the player collects";
      // Every way to collect plays an advert, and its label says so.
      std::vector<std::string> labels;
      for (Button* b : wheel.afterSpinContainer->GetComponentsInChildren<Button>()) {
        Text* label = b->GetComponentInChildren<Text>();
        labels.push_back(label ? label->text : "<none>");
      }
      EXPECT_EQ(labels, std::vector<std::string>{"Watch & Collect"});
      // Two taps on collect: still one advert and one payout.
      TapAt(wheel_layout::kCollectX, wheel_layout::kCollectY);
      TapAt(wheel_layout::kCollectX, wheel_layout::kCollectY);
    }
    EXPECT_EQ(ShowRewardedCalls(ads_), 1);
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kBonus); }, 2));
    Frames(1);
    EXPECT_EQ(CountLabel(kBonus), "x" + std::to_string(c.paid));
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kBonus) && !Flying(); }, 6));
    EXPECT_FALSE(SceneManager::IsLoaded(kWheel));
    EXPECT_EQ(Record().PlayerCoins, before + c.paid);
    EXPECT_EQ(PlaygapAdsController::Current->RewardAmount, 0);
    ads_.calls.clear();
  }
}

// Collected offline, the advert's reward waits in the advertisement layer: the wheel closes,
// the tab bar comes back, and when the network returns the prize the wheel showed
// (250 x 8 at rank 3) is paid once, not a flat claim.
TEST_F(WheelTest, APrizeCollectedOfflineIsPaidAsShownWhenTheNetworkIsBack) {
  ads_.online = false;
  FortuneWheel& wheel = OpenWheel(3);
  const int before = Record().PlayerCoins;
  SetSpin(360 + 3 * 45 + 20);
  TapSpin();
  ASSERT_TRUE(SpinOver());
  EXPECT_EQ(Shown(wheel.totalPrize), "2000");
  TapAt(wheel_layout::kCollectX, wheel_layout::kCollectY);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kWheel); }, 2));
  Seconds(3);
  EXPECT_EQ(LoadsOf(kBonus), 0);
  EXPECT_EQ(Record().PlayerCoins, before);
  ASSERT_EQ(ads_.unclaimed.size(), 1u);
  EXPECT_TRUE(TabsCanvas::Current->canvasGroup->interactable);

  ads_.SetOnline(true);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(kBonus); }, 2));
  Frames(1);
  EXPECT_EQ(CountLabel(kBonus), "x2000");
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kBonus) && !Flying(); }, 6));
  EXPECT_EQ(Record().PlayerCoins, before + 2000);
  ads_.SetOnline(false);
  ads_.SetOnline(true);
  Seconds(2);
  EXPECT_EQ(Record().PlayerCoins, before + 2000);
  EXPECT_EQ(LoadsOf(kBonus), 1);
}

// One spin a visit: a tap while the wheel turns changes nothing, and the close button is
// gone from the start of the spin.
TEST_F(WheelTest, ASecondTapOnSpinDoesNothing) {
  FortuneWheel& wheel = OpenWheel(4);
  int stops = 0;
  wheel.onRotationComplete.Subscribe([&stops] { ++stops; });
  SetSpin(400);
  TapSpin();
  Seconds(0.5f);
  const float turned = wheel.rotationRoot->localEulerAngles.z;
  wheel.minAngle = wheel.maxAngle = 1000;  // a new spin would turn this far
  TapSpin();
  Frames(1);
  EXPECT_GT(wheel.rotationRoot->localEulerAngles.z, turned);
  ASSERT_NE(Child("Close"), nullptr);
  EXPECT_FALSE(Child("Close")->activeSelf());
  ASSERT_TRUE(SpinOver());
  EXPECT_EQ(stops, 1);
  EXPECT_NEAR(wheel.rotationRoot->localEulerAngles.z, 400, 1e-3);
  EXPECT_TRUE(wheel.afterSpinContainer->activeSelf());
}

// Left without a spin: back to the menu with its tab bar, no advert. Offline, the screen
// says the coins will come with the advert.
TEST_F(WheelTest, TheCloseButtonGoesBackToTheMenuAndTheNoticeShowsOffline) {
  OpenWheel(0);
  ASSERT_NE(Child("No internet"), nullptr);
  EXPECT_TRUE(Child("No internet")->activeSelf());
  TabsCanvas::Current->ShowCanvas(false);
  TapAt(wheel_layout::kCloseX, wheel_layout::kCloseY);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kWheel); }, 2));
  Seconds(0.2f);
  EXPECT_TRUE(TabsCanvas::Current->canvasGroup->interactable);
  EXPECT_EQ(ShowRewardedCalls(ads_), 0);
  EXPECT_EQ(ZelboHelpers::NavigationManager::LastScene()->level, 0);
}

// An advert that fails to show or is closed early pays nothing: no reward scene, the
// balance as it was; the wheel has closed and the menu's tab bar is back in use.
TEST_F(WheelTest, AnAdvertThatFailsPaysNothing) {
  for (const PlaybackOutcome outcome : {PlaybackOutcome::Failed, PlaybackOutcome::ClosedEarly}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    ads_.outcome = outcome;
    OpenWheel(0);
    const int before = Record().PlayerCoins;
    SetSpin(400);
    TapSpin();
    ASSERT_TRUE(SpinOver());
    EXPECT_EQ(ShowRewardedCalls(ads_), 1);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(kWheel); }, 2));
    Seconds(3);
    EXPECT_EQ(LoadsOf(kBonus), 0);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Record().PlayerCoins, before);
    ASSERT_NE(TabsCanvas::Current.get(), nullptr);
    EXPECT_TRUE(TabsCanvas::Current->canvasGroup->interactable);
    EXPECT_FLOAT_EQ(TabsCanvas::Current->canvasGroup->alpha, 1);
    ads_.calls.clear();
  }
}

}  // namespace
}  // namespace rewards_test
