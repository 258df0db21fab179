#pragma once
// A gift the player may claim once a day: hearts, coins for watching a rewarded
// advertisement, or a free spin of the fortune wheel. Whether a day has passed is decided by
// the time server's clock, never the device's; the widget counts down to the next claim.
//
// Each kind keeps its record in the player record's member of that kind, so every widget of
// one kind (the menu's hearts gift and the hearts store's free pack) is the same gift.
//
// Hearts are credited with the claim, in the same save, so a game closed right after a claim
// keeps both; the reward scene then only shows them landing. The coins gift stays claimable
// until an advertisement has paid. A claimed free spin stays owed in the gift's record until
// the wheel settles its prize, so a game closed in between offers the spin again.

#include <string>

#include "platform/engine.h"
#include "platform/engine/date_time.h"
#include "platform/localization.h"
#include "platform/web.h"
#include "rewards/DailyGiftData.h"

struct PlayFabData;

class DailyGift : public engine::Component {
 public:
  engine::DateTime arrivalTime;
  engine::DateTime departureTime;
  std::string newTime;
  engine::TimeSpan travelTime;
  std::string url = kDefaultUrl;
  engine::Ref<engine::Text> giftTimerText;
  DailyGiftData dailyGiftData;
  engine::Ref<engine::LocalizedText> localizeStringEvent;
  engine::LocalizedString localizedString;
  bool canClaimGift = false;
  GiftType giftType = GiftType::Hearts;
  int giftAmount = 0;
  engine::Ref<engine::Button> claimButton;
  int everyHoursClaim = 24;
  int hour = 0, min = 0, sec = 0;
  // Shown in the widget's place when it hides itself for want of a network.
  engine::Ref<engine::GameObject> offlineNotice;

  // A claim recorded by one widget of a kind; the others of that kind show it at once.
  inline static engine::Event<GiftType> OnClaimRecorded;

  static constexpr const char* kTimePath = "/MobileGames/time.php";
  static constexpr const char* kDefaultUrl = "https://ulvaro-games.example/MobileGames/time.php";
  static constexpr const char* kTimerMethod = "UpdateTimer";
  // Where an earlier version kept the hearts store's free pack (device clock, UTC text).
  static constexpr const char* kOldFreePackKey = "FreeHeartsPackLastTime";

  void Start() override;

  void ClaimGift();
  void ClaimSpinTheWheel();
  void NavgateToSpinWheelScene();
  void Timer(int hour, int min, int sec);
  void ChangeClaimability();
  void ChangeClaimText();
  void UpdateTimer();
  void GetBackendTime();
  void GetNewTime();
  void SeralizeToPrefsManager();
  void DeSeralizeFromPrefsManager();

  // Records a claim at the last server time (empty before any answer): the record, the
  // countdown from everyHoursClaim and the claim button. `reward` above 0 of the gift's own
  // currency (hearts, or coins for the coins gift) is credited in the same save.
  void RecordClaim(int reward = 0);
  // The claim alone, in the record without saving it (the caller saves it with the reward);
  // the record's member, or none without a record.
  std::string* MarkClaim();
  // Reads the record now: true when it holds a claim of this day (made by another widget of
  // this kind), and the widget then waits for the rest of the day.
  bool ClaimedElsewhere();
  bool countdownRunning() const { return running_; }

  // The free spin claimed and not yet settled (the game closed while the wheel was up).
  static bool SpinOwed();
  // Clears that mark in `record`, without saving: the caller saves it with the spin's prize.
  // False when no spin was owed.
  static bool SettleOwedSpin(PlayFabData& record);
  // The wait before the next repeat of a request whose answer was not a time.
  float retryDelay() const { return backoff_.upcoming(); }

 private:
  void OnTime(const engine::web::Response& response, bool atStart);
  // Takes in a claim another widget of this kind recorded.
  void OnClaimElsewhere(GiftType type);
  void CheckElapsed();
  engine::Routine RepeatAfter(float seconds, bool atStart);
  void ShowClaimButton(bool interactable);
  void AskForAdvertisement();
  void TakeOwedSpin();
  void ShowTime();
  void CountDownFrom(engine::TimeSpan sinceClaim);
  std::string* RecordMember() const;

  engine::web::Backoff backoff_;
  bool running_ = false;
};
