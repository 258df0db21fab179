#pragma once
// The daily gifts over the real main menu, with a time server the test sets: its clock, or
// a body of its own choosing, answered in this process.

#include "platform/engine/date_time.h"
#include "online/PlaygapAdsController.h"
#include "platform/ads.h"
#include "platform/web.h"
#include "rewards/DailyGift.h"
#include "rewards_support.h"
#include "scenes/DailyGiftWidget.h"

namespace rewards_test {

class FakeTimeServer {
 public:
  FakeTimeServer() {
    web.Serve(DailyGift::kTimePath, [this] {
      ++answers;
      return body.empty() ? now.ToIso8601() : body;
    });
    previous_ = web::Web::SetClient(&web);
  }
  ~FakeTimeServer() { web::Web::SetClient(previous_); }
  FakeTimeServer(const FakeTimeServer&) = delete;
  FakeTimeServer& operator=(const FakeTimeServer&) = delete;

  DateTime now = DateTime::FromParts(2026, 12, 23, 20, 0, 0);
  std::string body;  // answered instead of the time when set
  int answers = 0;
  web::LocalWeb web;

 private:
  web::WebClient* previous_ = nullptr;
};

class DailyGiftTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    Application::SetReachable(true);
    ads::AdsService::SetCurrent(&ads);
    PlaygapAdsController::Ensure();
  }
  void TearDown() override {
    Application::SetReachable(false);
    ads::AdsService::SetCurrent(nullptr);
    RewardsTest::TearDown();
  }
  static std::string& Member(GiftType type) {
    PlayFabData& r = Record();
    return type == GiftType::Hearts ? r.HeartsGiftData : type == GiftType::Tokens ? r.TokensGiftData : r.SpinTheWheelData;
  }
  static DailyGiftData Saved(GiftType type) { return DailyGiftData::FromJsonText(Member(type)).value_or(DailyGiftData{}); }
  // A claim of this kind `ago` before the fake server's present.
  void ClaimedAgo(GiftType type, std::int64_t seconds) {
    Member(type) = DailyGiftData{(time.now + TimeSpan{-seconds}).ToIso8601(), 1, 1}.ToJsonText();
  }
  // The menu on its gifts tab.
  void OpenGifts() {
    OpenMenu();
    Seconds(2);
    TapTab(4);
    Seconds(1);
  }
  static DailyGift* Widget(GiftType type) {
    Scene* s = SceneManager::GetSceneByPath(Scenes::MainModule_MainMenu);
    if (!s) return nullptr;
    for (DailyGift* g : s->FindObjectsOfType<DailyGift>(true))
      if (g->giftType == type) return g;
    return nullptr;
  }
  static std::string Label(GiftType type) {
    DailyGift* g = Widget(type);
    return g && g->giftTimerText ? g->giftTimerText->text : std::string();
  }
  void TapClaim(GiftType type) {
    namespace l = scenes::DailyGiftsLayout;
    const float x = (1242 - l::kCardSize.x) / 2 + l::kButtonX;
    TapAt(x, l::CardY(static_cast<int>(type)) - 10);
  }

  FakeTimeServer time;
  ads::TestAds ads;
};

}  // namespace rewards_test
