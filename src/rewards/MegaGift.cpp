#include "rewards/MegaGift.h"

#include <string>

#include "audio/SoundResolver.h"
#include "online/LeaderboardManager.h"
#include "online/PlayFabDataManager.h"
#include "progression/ArenasManager.h"
#include "progression/GiftsBar.h"
#include "rewards/FlyCurrency.h"

using namespace engine;

void MegaGift::Awake() {
  if (!Current) Current = this;
}

void MegaGift::OnDestroy() {
  if (Current.get() == this) Current = nullptr;
}

int MegaGift::Amount() { return GiftsBar::kMegaGiftCoins * GiftsBar::ArenaMultiplier(); }

void MegaGift::TriggerGift() {
  CanvasGroup* group = canvasGroup.get();
  if (!group || shown_) return;
  shown_ = true;
  DOFade(*group, 1, 0.5f).OnComplete(Bind(this, [](MegaGift& self) {
    if (Animator* a = self.giftAnimator.get()) a->SetTrigger("TriggerGift");
    if (CanvasGroup* g = self.canvasGroup.get()) {
      g->blocksRaycasts = true;
      g->interactable = true;
    }
  }));
}

void MegaGift::OpenGift() {
  if (!shown_ || opened_) return;
  opened_ = true;
  if (Animator* a = giftAnimator.get()) a->SetTrigger("OpenGift");
}

void MegaGift::AddAwards() {
  const int amount = Amount();
  if (Text* t = coinsCount.get()) t->text = std::to_string(amount);
  Sequence s = DOTween::Sequence();
  if (CanvasGroup* awards = awardsContainer.get()) s.Insert(0, DOFade(*awards, 1, 0.5f));
  s.InsertCallback(kFlyAt, Bind(this, [amount](MegaGift& self) { self.PayOut(amount); }));
  s.InsertCallback(kEndAt, Bind(this, &MegaGift::Finish));
  s.SetTarget(*this);
}

// The streak's end and the coins go into the record in one save: a quit at any moment
// neither loses the award nor pays it a second time. The arena opens after, in a save of
// its own; a quit between the two leaves it for the next completed streak.
void MegaGift::PayOut(int amount) {
  SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::CoinsAdd, 0);
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  PlayFabData& record = m->playFabData;
  record.MegaGift = false;
  record.CurrentWinsNumber = 0;
  record.PlayerChances = 3;
  record.GiftBarData = GiftBarData{}.ToJsonText();
  m->UpdatePlayerCoins(amount);
  if (ArenasManager* arenas = ArenasManager::Current.get()) arenas->AdvanceInArena();
  FlyCoins& fly = FlyingCurrency::NewCoins();
  fly.Fly(coinsStartPosition.get(), coinsEndPosition.get(), amount, false);
}

void MegaGift::Finish() {
  if (CanvasGroup* awards = awardsContainer.get()) DOFade(*awards, 0, 0.5f);
  // The list and the player's own row together: the completed streak moves both.
  if (LeaderboardManager* board = LeaderboardManager::Current.get()) {
    board->RefreshLeaderboard();
  } else if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) {
    m->GetLeaderboard();
    m->GetPlayerLeaderboard();
  }
  if (GiftsBar* bar = giftsBar.get()) {
    bar->ResetGiftBar();
    // The streak is 0 now: empty the segments in view rather than leave them full.
    bar->EmptyFrom(GiftsBar::kSegments);
  }
  if (CanvasGroup* group = canvasGroup.get())
    DOFade(*group, 0, 0.5f).OnComplete(Bind(this, [](MegaGift& self) {
      if (CanvasGroup* g = self.canvasGroup.get()) {
        g->blocksRaycasts = false;
        g->interactable = false;
      }
      self.closed_ = true;
      self.OnGiftClosed.Invoke();
    }));
}
