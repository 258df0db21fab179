#include "rewards/DailyGift.h"

#include <algorithm>
#include <cstdio>

#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "online/PlaygapAdsController.h"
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
  // The owed spin is the wheel's to settle: the stored mark wins over this widget's copy.
  if (auto stored = DailyGiftData::FromJsonText(*member)) dailyGiftData.SpinOwed = stored->SpinOwed;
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
  OnClaimRecorded.Subscribe(*this, &DailyGift::OnClaimElsewhere);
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
    DeSeralizeFromPrefsManager();  // another widget of this kind may have claimed meanwhile
    if (dailyGiftData.FirstTime == 0 || (giftType == GiftType::SpinTheWheel && SpinOwed())) {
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
    CountDownFrom(travelTime);
  } else {
    ChangeClaimability();
  }
}

Routine DailyGift::RepeatAfter(float seconds, bool atStart) {
  co_await WaitForSecondsRealtime(seconds);
  atStart ? GetBackendTime() : GetNewTime();
}

// ---- claimability ----

void DailyGift::OnClaimElsewhere(GiftType type) {
  if (type != giftType) return;
  // The record is the gift: what this widget saves later must not undo that claim.
  DeSeralizeFromPrefsManager();
  if (canClaimGift) ClaimedElsewhere();
}

bool DailyGift::ClaimedElsewhere() {
  DeSeralizeFromPrefsManager();
  if (dailyGiftData.FirstTime == 0) return false;
  // A claim stored before any time answer holds no time, and counts as long ago.
  const auto last = DateTime::Parse(dailyGiftData.LastTime);
  const auto now = DateTime::Parse(newTime);
  if (!last || !now || (*now - *last).Days() > 0) return false;
  canClaimGift = false;
  ShowClaimButton(false);
  CountDownFrom(*now < *last ? TimeSpan{} : *now - *last);
  return true;
}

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

void DailyGift::CountDownFrom(TimeSpan sinceClaim) {
  // What is left of the wait, never more than the whole wait nor less than nothing.
  const std::int64_t wait = static_cast<std::int64_t>(everyHoursClaim) * 3600;
  const std::int64_t left = std::clamp<std::int64_t>(wait - sinceClaim.totalSeconds, 0, wait);
  Timer(static_cast<int>(left / 3600), static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
}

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

std::string* DailyGift::MarkClaim() {
  dailyGiftData.day = 1;
  dailyGiftData.FirstTime = 1;
  dailyGiftData.LastTime = newTime;
  // A free spin is owed from its claim until the wheel settles the prize.
  dailyGiftData.SpinOwed = giftType == GiftType::SpinTheWheel ? 1 : 0;
  canClaimGift = false;
  std::string* member = RecordMember();
  if (member) *member = dailyGiftData.ToJsonText();
  Timer(everyHoursClaim, 0, 0);
  ShowClaimButton(false);
  OnClaimRecorded.Invoke(giftType);
  return member;
}

void DailyGift::RecordClaim(int reward) {
  std::string* member = MarkClaim();
  if (PlayFabDataManager* m = member ? Records() : nullptr) {
    // The reward rides on the record's save, so neither goes without the other.
    if (reward > 0 && giftType == GiftType::Tokens) {
      m->UpdatePlayerCoins(reward);
    } else if (reward > 0) {
      m->UpdatePlayerHearts(reward);
    } else {
      m->UploadPlayFabData();
    }
  }
}

bool DailyGift::SpinOwed() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return false;
  const auto data = DailyGiftData::FromJsonText(m->playFabData.SpinTheWheelData);
  return data && data->SpinOwed != 0;
}

bool DailyGift::SettleOwedSpin(PlayFabData& record) {
  auto data = DailyGiftData::FromJsonText(record.SpinTheWheelData);
  if (!data || data->SpinOwed == 0) return false;
  data->SpinOwed = 0;
  record.SpinTheWheelData = data->ToJsonText();
  return true;
}

// The spin claimed before the game was closed: the wheel opens again for it, and the day's
// claim keeps its time, so the next free spin comes when it would have.
void DailyGift::TakeOwedSpin() {
  canClaimGift = false;
  ShowClaimButton(false);
  const auto last = DateTime::Parse(dailyGiftData.LastTime);
  const auto now = DateTime::Parse(newTime);
  if (!last || !now || (*now - *last).Days() > 0 || (*now - *last).totalSeconds < 0) {
    // A day has gone by: the countdown ends at once and the next check offers the new day.
    Timer(0, 0, 0);
    return;
  }
  CountDownFrom(*now - *last);
}

void DailyGift::ClaimGift() {
  switch (giftType) {
    case GiftType::Tokens:
      if (!canClaimGift || ClaimedElsewhere()) return;
      AskForAdvertisement();
      ResultFlow::LogEvent("Player", "Coins", "OpenDailyReward");
      return;
    case GiftType::Hearts:
      if (ClaimedElsewhere()) return;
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
  ads->ShowRewardedAd(giftAmount, {}, [gift = Ref<DailyGift>(this)](int) {
    // The widget has gone or its gift is taken: the coins are paid all the same.
    if (DailyGift* g = gift.get(); g && g->canClaimGift) g->MarkClaim();
  });
}

void DailyGift::ClaimSpinTheWheel() {
  if (giftType == GiftType::SpinTheWheel && SpinOwed()) {
    TakeOwedSpin();
    return;
  }
  RecordClaim();
  if (giftType == GiftType::SpinTheWheel) ResultFlow::LogEvent("DailyReward", "Spin", "OpenDailyReward");
}

void DailyGift::NavgateToSpinWheelScene() {
  if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCanvas(false);
  ZelboHelpers::NavigationManager::PushScene(Scenes::AdditiveMenus_05GamePlay_SpinTheWheel, true);
}
