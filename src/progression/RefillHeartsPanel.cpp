/*
 * Opens and closes the refill panel, with its message and button label chosen by whether the
 * player has hearts in stock. The texts are set when the panel opens; if the stock changes while
 * it is open, the two update methods must be called again.
 */
#include "progression/RefillHeartsPanel.h"

#include "online/PlayFabDataManager.h"

using namespace engine;

int RefillHeartsPanel::Stock() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  // With no manager the stock counts as empty, so the buying texts are shown.
  return m ? m->playFabData.PlayerHearts : 0;
}

void RefillHeartsPanel::UpdateRefillSprite() {
  if (Text* t = refillText.get()) BindText(*t, Stock() != 0 ? refillButtonHearts : refillButtonCoins);
}

void RefillHeartsPanel::UpdateMessage() {
  if (Text* t = messageText.get()) BindText(*t, Stock() != 0 ? refillUsingBank : moreHeartsString);
}

void RefillHeartsPanel::ShowPanel() {
  UpdateRefillSprite();
  UpdateMessage();
  shown_ = true;
  // Ends a closing motion still under way, which would otherwise pull against the opening one.
  motion_.Kill();
  motion_ = DOTween::Sequence();
  if (CanvasGroup* g = refillHeartsContainer.get()) {
    g->gameObject().SetActive(true);
    g->interactable = true;
    g->blocksRaycasts = true;
    motion_.Append(DOFade(*g, 1, 0.5f));
  }
  // Appended steps run one after another: half a second of fading, then half a second of scaling.
  motion_.Append(DOScale(transform(), 1, 0.5f).SetEase(Ease::OutBack));
  motion_.SetTarget(*this);
}

void RefillHeartsPanel::HidePanel() {
  shown_ = false;
  motion_.Kill();
  motion_ = DOTween::Sequence();
  if (CanvasGroup* g = refillHeartsContainer.get()) {
    // Touches go through at once, while the panel is still fading.
    g->interactable = false;
    g->blocksRaycasts = false;
    motion_.Append(DOFade(*g, 0, 0.2f));
  }
  motion_.Append(DOScale(transform(), 0, 0.5f));
  motion_.SetTarget(*this);
}
