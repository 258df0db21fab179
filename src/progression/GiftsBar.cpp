#include "progression/GiftsBar.h"

#include <algorithm>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"
#include "progression/ArenasManager.h"
#include "rewards/BonusInput.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::Scenes;

int GiftsBar::Streak() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return m ? std::clamp(m->playFabData.CurrentWinsNumber, 0, kSegments) : 0;
}

int GiftsBar::ArenaMultiplier() {
  const ArenasManager* arenas = ArenasManager::Current.get();
  if (!arenas || arenas->currentArenaData.Id.empty()) return 1;
  const auto& all = arenas->arenasData.Arenas;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].Id == arenas->currentArenaData.Id) return static_cast<int>(i) + 1;
  return 1;
}

void GiftsBar::Awake() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (m && m->playFabData.GiftBarData.empty()) {
    giftBarData = GiftBarData{};
    SeralizeToPrefsManager();
  } else {
    DeSeralizeFromPrefsManager();
  }
}

void GiftsBar::SeralizeToPrefsManager() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  m->playFabData.GiftBarData = giftBarData.ToJsonText();
  m->UploadPlayFabData();
}

void GiftsBar::DeSeralizeFromPrefsManager() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  const std::string& text = m->playFabData.GiftBarData;
  if (std::optional<GiftBarData> read = GiftBarData::FromJsonText(text)) {
    giftBarData = *read;
  } else {
    if (!text.empty()) Debug::LogWarning("GiftsBar: the gifts record is unreadable; no gift counts as given");
    giftBarData = GiftBarData{};
  }
}

void GiftsBar::ResetGiftBar() {
  giftBarData = GiftBarData{};
  SeralizeToPrefsManager();
}

void GiftsBar::SetFill(int i, float amount) {
  if (i >= 0 && i < static_cast<int>(fillImages.size()) && fillImages[i]) fillImages[i]->fillAmount = amount;
}

void GiftsBar::Init() { FillImagesAndContinue(); }

void GiftsBar::FillImagesAndContinue() {
  StopCoroutine(running_);
  running_ = StartCoroutine(FillAndContinue());
}

void GiftsBar::UpdateBar(bool increase) {
  StopCoroutine(running_);
  running_ = StartCoroutine(increase ? Fill(Streak()) : Drain(Streak()));
}

void GiftsBar::EmptyFrom(int wins) {
  StopCoroutine(running_);
  running_ = StartCoroutine(Drain(wins));
  for (const Ref<Image>& mark : checkMark)
    if (Image* img = mark.get()) DOFade(*img, 0, 0.5f);
}

Routine GiftsBar::FillAndContinue() {
  co_await Fill(Streak());
  co_await WaitForSecondsRealtime(1);
  const int wins = Streak();
  for (int k = 1; k <= wins; ++k) FillAchievement(k);
  if (wins > 0 && wins % 2 == 0) co_await AwardPlayer(wins / 2);
}

void GiftsBar::FillAchievement(int wins) {
  if (wins % 2 != 0 || wins < 2 || wins > 8) return;
  for (int i = 0; i < wins / 2 && i < static_cast<int>(checkMark.size()); ++i)
    if (Image* img = checkMark[i].get()) DOFade(*img, 1, 1);
}

Routine GiftsBar::AwardPlayer(int giftNumber) {
  if (visiualOnly || giftNumber < 1 || giftNumber > GiftBarData::kGifts) co_return;
  DeSeralizeFromPrefsManager();
  if (giftBarData.GiftsStatus[giftNumber - 1]) co_return;
  co_await WaitForSecondsRealtime(1);
  // Another bar may have given it meanwhile; the record is the one truth.
  DeSeralizeFromPrefsManager();
  if (giftBarData.GiftsStatus[giftNumber - 1]) co_return;
  giftBarData.GiftsStatus[giftNumber - 1] = true;
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) co_return;
  m->playFabData.GiftBarData = giftBarData.ToJsonText();
  if (giftNumber < GiftBarData::kGifts) {
    // The mark and the coins in one save: a game closed before the reward scene opens
    // neither loses the gift nor gives it again. The scene shows the coins landing.
    const int amount = GiftAmount(giftNumber);
    m->UpdatePlayerCoins(amount);
    CoinsAnimation(amount, true);
  } else {
    // The mark goes with the mega gift's flag when that is set now.
    CheckIfMegaGift();
    m->UploadPlayFabData();
  }
}

void GiftsBar::CoinsAnimation(int amount, bool credited) {
  if (NavigationController* nav = NavigationController::Current())
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, true,
                         std::any(BonusInput{amount, "", credited}));
}

void GiftsBar::CheckIfMegaGift() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m || m->playFabData.CurrentWinsNumber != kSegments) return;
  // Already due: the main menu is showing it, or will when it opens. Reloading the menu
  // again would pull it from under the player.
  if (m->playFabData.MegaGift) return;
  m->playFabData.MegaGift = true;
  m->UploadPlayFabData();
  SceneManager::LoadScene(Scenes::MainModule_MainMenu, LoadSceneMode::Single);
}

// Each segment fills in four quick steps, so the bar seems to pour.
Routine GiftsBar::Fill(int wins) {
  static constexpr float kSteps[] = {0.2f, 0.4f, 0.8f, 1.0f};
  for (int i = 0; i < wins; ++i) {
    for (float amount : kSteps) {
      co_await WaitForSecondsRealtime(0.05f);
      SetFill(i, amount);
    }
  }
}

Routine GiftsBar::Drain(int wins) {
  static constexpr float kSteps[] = {1.0f, 0.8f, 0.4f, 0.0f};
  // Segments past the streak empty at once: a drain leaves nothing above it.
  for (int i = wins; i < static_cast<int>(fillImages.size()); ++i) SetFill(i, 0);
  for (int i = wins - 1; i >= 0; --i) {
    for (float amount : kSteps) {
      co_await WaitForSecondsRealtime(0.05f);
      SetFill(i, amount);
    }
  }
}
