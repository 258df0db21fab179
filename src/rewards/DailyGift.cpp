#include "rewards/DailyGift.h"

#include <algorithm>
#include <cstdio>

#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "online/PlaygapAdsController.h"
#include "platform/ads.h"
#include "platform/kvstore.h"
#include "progression/ResultFlow.h"

using namespace engine;
using ZelboHelpers::Scenes;

namespace {

PlayFabDataManager* Records() { return ResultFlow::Records("DailyGift"); }

// The earlier free pack's claim, kept by the device clock, becomes the hearts gift's record.
std::optional<DailyGiftData> FromOldFreePack() {
  KeyValueStore& store = KeyValueStore::Current();
  const std::string old = store.GetString(DailyGift::kOldFreePackKey, "");
  if (old.empty()) return std::nullopt;
  store.SetString(DailyGift::kOldFreePackKey, "");
  if (!DateTime::Parse(old)) {
    Debug::LogWarning("DailyGift: the free pack's old claim time \"" + old + "\" is not a time; it is dropped");
    return std::nullopt;
  }
  return DailyGiftData{old, 1, 1};
}

std::string Shorten(const std::string& body) {
  constexpr std::size_t kShown = 60;
  return body.size() <= kShown ? body : body.substr(0, kShown) + "...";
}

}  // namespace

std::string* DailyGift::RecordMember() const {
  PlayFabDataManager* m = Records();
  if (!m) return nullptr;
  PlayFabData& record = m->playFabData;
  switch (giftType) {
    case GiftType::Hearts: return &record.HeartsGiftData;
    case GiftType::Tokens: return &record.TokensGiftData;
    case GiftType::SpinTheWheel: return &record.SpinTheWheelData;
  }
  return nullptr;
}

void DailyGift::SeralizeToPrefsManager() {
  std::string* member = RecordMember();
  if (!member) return;
  *member = dailyGiftData.ToJsonText();
  Records()->UploadPlayFabData();
}

void DailyGift::DeSeralizeFromPrefsManager() {
  const std::string* member = RecordMember();
  if (!member) return;
  if (auto data = DailyGiftData::FromJsonText(*member)) {
    dailyGiftData = *data;
    return;
  }
  Debug::LogWarning("DailyGift: the gift's record is not JSON; a fresh one is kept");
  dailyGiftData = {};
}

void DailyGift::Start() {
  const std::string* member = RecordMember();
  std::optional<DailyGiftData> old;
  if (member && member->empty() && giftType == GiftType::Hearts) old = FromOldFreePack();
  if (member && member->empty()) {
    dailyGiftData = old.value_or(DailyGiftData{});
    SeralizeToPrefsManager();
  } else {
    DeSeralizeFromPrefsManager();
  }
  // Nothing to claim until the server has told the time.
  ShowClaimButton(false);
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    if (GameObject* notice = offlineNotice.get()) notice->SetActive(true);
    gameObject().SetActive(false);
    return;
  }
  if (GameObject* notice = offlineNotice.get()) notice->SetActive(false);
  GetBackendTime();
}

// ---- the server's time ----

void DailyGift::GetBackendTime() {
  web::Web::Client().Get(url, Bind(this, [](DailyGift& self, const web::Response& r) { self.OnTime(r, true); }));
}

void DailyGift::GetNewTime() {
  web::Web::Client().Get(url, Bind(this, [](DailyGift& self, const web::Response& r) { self.OnTime(r, false); }));
}

void DailyGift::OnTime(const web::Response& response, bool atStart) {
  if (response.result != web::Result::Success) {
    Debug::LogError("Error: " + response.error + "\nURL: " + url + "\nResult: " + web::ToString(response.result));
    return;
  }
  const std::optional<DateTime> now = DateTime::Parse(response.text);
  if (!now) {
    if (!atStart) canClaimGift = false;
    const float wait = backoff_.Next();
    char line[160];
    std::snprintf(line, sizeof line, "DailyGift: the time server answered \"%s\", not a time; asking again in %.0f s",
                  Shorten(response.text).c_str(), wait);
    Debug::LogWarning(line);
    StartCoroutine(RepeatAfter(wait, atStart));
    return;
  }
  backoff_.Reset();
  newTime = response.text;
  if (atStart) {
    if (dailyGiftData.FirstTime == 0) {
      ChangeClaimability();
      return;
    }
    CheckElapsed();
    return;
  }
  // The countdown is over: a full day since the claim makes the gift claimable at once.
  canClaimGift = false;
  const DateTime last = DateTime::Parse(dailyGiftData.LastTime).value_or(DateTime::MinValue());
  if (dailyGiftData.FirstTime == 0 || (*now - last).Days() > 0) ChangeClaimability();
}

void DailyGift::CheckElapsed() {
  departureTime = DateTime::Parse(dailyGiftData.LastTime).value_or(DateTime::MinValue());
  arrivalTime = *DateTime::Parse(newTime);
  travelTime = arrivalTime - departureTime;
  // A claim stamped after the server's present (its clock went back) counts as just made.
  if (travelTime.totalSeconds < 0) travelTime = {};
  if (travelTime.Days() <= 0) {
    canClaimGift = false;
    ShowClaimButton(false);
    Timer(everyHoursClaim - travelTime.Hours(), 59 - travelTime.Minutes(), 59 - travelTime.Seconds());
  } else {
    ChangeClaimability();
  }
}

Routine DailyGift::RepeatAfter(float seconds, bool atStart) {
  co_await WaitForSecondsRealtime(seconds);
  atStart ? GetBackendTime() : GetNewTime();
}

// ---- claimability ----

void DailyGift::ChangeClaimability() {
  if (canClaimGift) return;
  canClaimGift = true;
  dailyGiftData.day = 1;
  SeralizeToPrefsManager();
  ShowClaimButton(true);
  ChangeClaimText();
}

void DailyGift::ChangeClaimText() {
  if (!canClaimGift) return;
  if (LocalizedText* caption = localizeStringEvent.get()) {
    caption->SetEnabled(true);
    caption->SetString(localizedString);
  }
}

void DailyGift::ShowClaimButton(bool interactable) {
  Button* b = claimButton.get();
  if (!b) return;
  b->interactable = interactable;
  // A gift that is waiting looks switched off.
  if (Image* face = b->gameObject().GetComponent<Image>())
    face->color = interactable ? Color::white() : Color(0.55f, 0.55f, 0.6f, 1);
}

// ---- the countdown ----

void DailyGift::ShowTime() {
  Text* t = giftTimerText.get();
  if (!t) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, min, sec);
  t->text = buf;
}

void DailyGift::Timer(int h, int m, int s) {
  hour = h;
  min = m;
  sec = s;
  running_ = true;
  // The caption may share the countdown's label; it comes back when the gift does.
  if (LocalizedText* caption = localizeStringEvent.get()) caption->SetEnabled(false);
  CancelInvoke(kTimerMethod);
  InvokeRepeating(kTimerMethod, Bind(this, &DailyGift::UpdateTimer), 1, 1);
  ShowTime();
}

void DailyGift::UpdateTimer() {
  if (sec > 0) {
    --sec;
  } else if (min > 0) {
    --min;
    sec = 59;
  } else if (hour > 0) {
    --hour;
    min = sec = 59;
  } else {
    hour = min = sec = 0;
    running_ = false;
    CancelInvoke(kTimerMethod);
    GetNewTime();
  }
  ShowTime();
}

// ---- claims ----

void DailyGift::RecordClaim(int reward) {
  dailyGiftData.day = 1;
  dailyGiftData.FirstTime = 1;
  dailyGiftData.LastTime = newTime;
  canClaimGift = false;
  std::string* member = reward > 0 ? RecordMember() : nullptr;
  if (!member) {
    SeralizeToPrefsManager();
  } else {
    // The reward rides on the record's save, so neither goes without the other.
    *member = dailyGiftData.ToJsonText();
    PlayFabDataManager* m = Records();
    if (giftType == GiftType::Tokens) {
      m->UpdatePlayerCoins(reward);
      m->UploadPlayFabData();
    } else {
      m->UpdatePlayerHearts(reward);
    }
  }
  Timer(everyHoursClaim, 0, 0);
  ShowClaimButton(false);
}

void DailyGift::ClaimGift() {
  switch (giftType) {
    case GiftType::Tokens:
      if (!canClaimGift) return;
      AskForAdvertisement();
      ResultFlow::LogEvent("Player", "Coins", "OpenDailyReward");
      return;
    case GiftType::Hearts:
      RecordClaim(giftAmount);
      if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowHeartsRewardScene(giftAmount, true);
      ResultFlow::LogEvent("Player", "Hearts", "OpenDailyReward");
      break;
    case GiftType::SpinTheWheel:
      RecordClaim();
      break;
  }
}

// The coins gift stays claimable until an advertisement has paid: an advertisement that
// fails or is closed early records nothing, and the player may ask again. When one pays, the
// claim and the coins are saved together and the coins scene shows them landing.
void DailyGift::AskForAdvertisement() {
  PlaygapAdsController* ads = PlaygapAdsController::Current.get();
  if (!ads) {
    Debug::LogWarning("DailyGift: no advertisement facade; the coins gift stays claimable");
    return;
  }
  ads->RewardAmount = giftAmount;
  ads->ShowRewardedAdPressed();
  // In front of the facade's own handler, which the show has just set.
  ads::AdsService::Current().SetUserEarnedRewardHandler(
      [gift = Ref<DailyGift>(this), facade = Ref<PlaygapAdsController>(ads)](const std::string& rewardId) {
        PlaygapAdsController* f = facade.get();
        DailyGift* g = gift.get();
        if (!g || !f || !g->canClaimGift || f->RewardAmount <= 0) {
          // The widget has gone or its gift is taken: the facade pays as for any caller.
          if (f) f->OnUserEarnedReward(rewardId);
          return;
        }
        const int coins = f->RewardAmount;
        f->RewardAmount = 0;
        g->RecordClaim(coins);
        if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCoinsRewardScene(coins, true);
      });
}

void DailyGift::ClaimSpinTheWheel() {
  RecordClaim();
  if (giftType == GiftType::SpinTheWheel) ResultFlow::LogEvent("DailyReward", "Spin", "OpenDailyReward");
}

void DailyGift::NavgateToSpinWheelScene() {
  if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCanvas(false);
  ZelboHelpers::NavigationManager::PushScene(Scenes::AdditiveMenus_05GamePlay_SpinTheWheel, true);
}
