#include "rewards/FortuneWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "kit/NavigationController.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "online/PlaygapAdsController.h"
#include "platform/kvstore.h"
#include "platform/tween.h"
#include "rewards/DailyGift.h"
#include "state/PrefsKeys.h"

using namespace engine;

namespace {

constexpr float kDefaultSpeed = 50;
constexpr float kItemPop = 0.18f;

void SetScale(RectTransform& t, float s) { t.localScale = {s, s, 1}; }

// The spin is over with nothing to credit now (no advert, or its reward queued offline and
// owed through the pending-rewards ledger): the mark its free-spin claim left is cleared.
// An advert that paid cleared it in the save of its coins.
void SettleFreeSpin() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (m && DailyGift::SettleOwedSpin(m->playFabData)) m->UploadPlayFabData();
}

// A player with no completed streak has no place on the leaderboard, whatever rank the
// backend lists them at.
int PlayerRank() {
  PlayFabDataManager* manager = PlayFabDataManager::Current.get();
  if (!manager || manager->playFabData.UlvaroStreaks <= 0) return 0;
  return manager->playFabData.Rank;
}

}  // namespace

// With 8 segments of 45 degrees, z0 = 10 and angle = 800 give 810, which is 90 after whole turns,
// so index 2 wins. An empty wheel gives -1, which GetWheelItem answers with null.
int FortuneWheel::WinningIndex(float z0, float angle, int segments) {
  if (segments <= 0) return -1;
  float at = std::fmod(z0 + angle, 360.0f);
  if (at < 0) at += 360;
  const int index = static_cast<int>(std::floor(at / (360.0f / static_cast<float>(segments))));
  // A tiny negative remainder plus 360 can round to exactly 360, which would give an index one
  // past the last segment.
  return std::clamp(index, 0, segments - 1);
}

int FortuneWheel::RankMultiplierFor(int rank) { return rank >= 1 && rank <= 10 ? 11 - rank : 0; }

void FortuneWheel::OnEnable() {
  if (GameObject* panel = afterSpinContainer.get()) panel->SetActive(false);
  StopAllCoroutines();
  runningSpin = {};
  // Finds the pop tweens because GrowThenShow sets this component as their target; without that
  // they would go on scaling items during the new reveal.
  DOTween::Kill(*this);
  StartCoroutine(ComeIntoView());
}

Routine FortuneWheel::ComeIntoView() {
  if (Animator* a = lanterns.get()) a->Play("Idle");
  // All items shrink to nothing first, so none shows before its turn. With the default delays,
  // item 3 starts its highlight at about 0.75 s and begins to grow at about 0.85 s.
  for (WheelItem& item : items) {
    if (Image* img = item.Image()) SetScale(img->transform(), 0);
    if (Text* t = item.Text()) SetScale(t->transform(), 0);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (Animator* fx = items[i].AppearFX()) fx->Play("Highlight appear");
    StartCoroutine(GrowThenShow(items[i].image, items[i].text));
    co_await WaitForSeconds(appearDelay);
  }
}

Routine FortuneWheel::GrowThenShow(Ref<Image> picture, Ref<Text> label) {
  co_await WaitForSeconds(itemShowDelay);
  // Checked after the wait, as either object may have been destroyed meanwhile.
  for (RectTransform* t : {picture ? &picture->transform() : nullptr, label ? &label->transform() : nullptr}) {
    if (!t) continue;
    DOScale(*t, 1.0f, kItemPop).SetEase(Ease::OutBack).SetTarget(*this);
  }
}

void FortuneWheel::Spin(GameObject* CLoseButton) {
  if (spinBefore) return;
  if (CLoseButton) CLoseButton->SetActive(false);
  KeyValueStore::Current().SetInt(PrefsKeys::LastScene, 0);
  spinBefore = true;
  if (runningSpin) StopCoroutine(runningSpin);
  runningSpin = StartCoroutine(SpinSequence());
}

// Skips the spinBefore check and leaves that flag alone, so it can restart a spin that is already
// running.
void FortuneWheel::TestSpin() {
  if (runningSpin) StopCoroutine(runningSpin);
  runningSpin = StartCoroutine(SpinSequence());
}

Routine FortuneWheel::SpinSequence() {
  if (Animator* a = lanterns.get()) a->Play("Idle");
  // A tap during the reveal can find pictures still at scale 0, and a previous win leaves one
  // enlarged; both go back to full size.
  for (WheelItem& item : items)
    if (Image* img = item.Image()) SetScale(img->transform(), 1);

  // At 0 or below, t would never pass 1 and the wheel would turn forever.
  if (rotationSpeed <= 0) {
    Debug::LogWarning("FortuneWheel: rotationSpeed must be above 0; spinning at the default speed");
    rotationSpeed = kDefaultSpeed;
  }
  const float angle = Random::Range(minAngle, maxAngle);
  RectTransform* root = rotationRoot.get();
  const float z0 = root ? root->localEulerAngles.z : 0;
  float t = angle > 0 ? 0 : 2;  // no angle to turn: the wheel has already stopped
  float lastAngle = 0;
  float toNextTick = angleToProduceSound;
  while (t <= 1) {
    // t is the share of the spin's time that has passed. At 50 degrees a second, an angle of 720
    // takes 14.4 s, however the curve spreads the motion over it.
    t += Time::deltaTime() * rotationSpeed / angle;
    const float now = spinCurve.Evaluate(t) * angle;
    toNextTick -= std::fabs(now - lastAngle);
    // At most one tick a frame: a fast frame that turns 12 degrees with a 5 degree step still
    // ticks once, and the countdown starts afresh.
    if (toNextTick <= 0) {
      if (AudioSource* tick = rotationSource.get()) tick->Play();
      toNextTick = angleToProduceSound;
    }
    lastAngle = now;
    if (RectTransform* r = rotationRoot.get()) r->localEulerAngles.z = z0 + now;
    co_await WaitFrames(1);
  }

  onRotationComplete.Invoke();
  if (Animator* a = lanterns.get()) a->Play("Win");
  float start = std::fmod(z0, 360.0f);
  if (start < 0) start += 360;
  // Uses the drawn angle, not the rotation last shown, so frame timing cannot change the winner.
  const int index = WinningIndex(start, angle, static_cast<int>(items.size()));
  WheelItem* won = GetWheelItem(index);
  if (!won) {
    Debug::LogError("FortuneWheel: the wheel has no segments; nothing is won");
    runningSpin = {};
    co_return;
  }

  if (Image* img = won->Image()) {
    // Held as a Ref across frames, so the loop ends if the picture is destroyed. The won pointer
    // is still used afterwards, so items must not be resized during the animation.
    Ref<Image> picture = img;
    for (float elapsed = 0; picture;) {
      elapsed += Time::deltaTime();
      const float k = itemScaleDuration > 0 ? std::min(1.0f, elapsed / itemScaleDuration) : 1.0f;
      SetScale(picture->transform(), 1 + (itemScaleAmount - 1) * k);
      if (k >= 1) break;
      co_await WaitFrames(1);
    }
  }
  won->OnChoosen.Invoke();
  ShowPrize(WheelItem::PrizeOf(won->Id()));
  runningSpin = {};
}

// Rank 3 with a prize of 50 gives a multiplier of 8 and a total of 400, shown on the panel until
// collected. Rank 10 also gets the panel, with a multiplier of 1.
void FortuneWheel::ShowPrize(int prize) {
  if (Text* t = prizeAmount.get()) t->text = std::to_string(prize);
  const int multiplier = RankMultiplierFor(PlayerRank());
  if (multiplier == 0) {
    winningAmount = prize;
    CollectPrize();
    return;
  }
  // Authored prizes are small; a huge one still must not wrap round to a debt.
  const std::int64_t total = static_cast<std::int64_t>(prize) * multiplier;
  winningAmount = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
  if (Text* t = rankMultiplier.get()) t->text = std::to_string(multiplier);
  if (Text* t = totalPrize.get()) t->text = std::to_string(winningAmount);
  if (GameObject* panel = afterSpinContainer.get()) panel->SetActive(true);
}

void FortuneWheel::CollectPrize() {
  if (collected_) return;
  collected_ = true;
  if (auto* nav = ZelboHelpers::NavigationController::Current()) nav->NavigateBack();
  if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCanvas(false);
  // The coins come with the advert's reward and are saved with the end of the spin; the
  // coins scene shows them landing. Watched offline, the prize shown is owed until the
  // network is back. An advert that fails or is closed early pays nothing, and the tabs
  // come back: no reward scene will give them back.
  using Outcome = PlaygapAdsController::RewardedOutcome;
  PlaygapAdsController* ads = PlaygapAdsController::Current.get();
  if (!ads) {
    Debug::LogError("FortuneWheel: no ads facade; the prize of " + std::to_string(winningAmount) + " is not paid");
    SettleFreeSpin();
    TabsCanvas::Uncover();
    return;
  }
  ads->ShowRewardedAd(
      winningAmount,
      [](Outcome outcome) {
        SettleFreeSpin();
        if (outcome == Outcome::NotEarned) TabsCanvas::Uncover();
      },
      [](int) {
        if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) DailyGift::SettleOwedSpin(m->playFabData);
      });
}

void FortuneWheel::CollectPrizeX2() { CollectPrize(); }

// Allows another spin but leaves collected_ set, so this component still pays only once.
void FortuneWheel::HideSpinTheWheel() {
  if (GameObject* panel = SpinTheWheelPanel.get()) panel->SetActive(false);
  spinBefore = false;
}

void FortuneWheel::WinSound() {
  if (AudioSource* s = rotationSource.get()) s->Play();
}

// The pointer refers into items and is valid only until that vector changes size.
WheelItem* FortuneWheel::GetWheelItem(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return &items[static_cast<std::size_t>(index)];
}

WheelItem* FortuneWheel::GetWheelItem(const std::string& id) {
  for (WheelItem& item : items)
    if (item.id == id) return &item;
  return nullptr;
}
