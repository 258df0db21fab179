#include "progression/HeartUiItem.h"

#include "menus/TabsCanvas.h"
#include "platform/localization.h"
#include "progression/FreeHeartsCountdown.h"
#include "progression/HeartsStoreController.h"
#include "progression/ResultFlow.h"

using namespace engine;

void HeartUiItem::SetData(const HeartItem& pack) {
  Id = pack.Id;
  price = pack.Price;
  amount = pack.Amount;
}

void HeartUiItem::Init(const HeartItem& pack) {
  SetData(pack);
  Text* priceLabel = priceText.get();
  Text* giftLabel = giftText.get();
  if (isFree) {
    if (FreeHeartsCountdown* countdown = dailyGift.get()) {
      countdown->SetEnabled(true);
      countdown->timerText = giftText;
    }
    if (priceLabel) priceLabel->gameObject().SetActive(false);
    if (giftLabel) giftLabel->gameObject().SetActive(true);
  } else {
    if (FreeHeartsCountdown* countdown = dailyGift.get()) countdown->SetEnabled(false);
    if (giftLabel) giftLabel->gameObject().SetActive(false);
    if (priceLabel) {
      priceLabel->gameObject().SetActive(true);
      BindText(*priceLabel, LocalizedString("Menus", "HeartPrice").Arg("0", price));
    }
    if (Button* b = buyButton.get()) b->interactable = true;
  }
  if (Button* b = buyButton.get()) b->onClick.Subscribe(*this, &HeartUiItem::BuyItem);
  if (Text* t = amountText.get()) t->text = "x" + std::to_string(amount);
}

// The free pack's button follows its countdown; it stays off after a claim.
void HeartUiItem::Update() {
  if (!isFree) return;
  const FreeHeartsCountdown* countdown = dailyGift.get();
  Button* b = buyButton.get();
  if (!b || !countdown) return;
  if (!countdown->IsClaimable()) b->interactable = false;
  // A waiting free pack looks switched off.
  if (Image* face = b->gameObject().GetComponent<Image>())
    face->color = b->interactable ? Color::white() : Color(0.55f, 0.55f, 0.6f, 1);
}

void HeartUiItem::BuyItem() {
  if (!isFree) {
    if (HeartsStoreController* store = HeartsStoreController::Current.get()) store->OnBuy(*this);
    return;
  }
  FreeHeartsCountdown* countdown = dailyGift.get();
  if (!countdown || !countdown->IsClaimable()) return;
  countdown->Claim();
  if (Button* b = buyButton.get()) b->interactable = false;
  ResultFlow::LogEvent("Player", "Hearts", "OpenDailyReward");
  HeartsStoreController::OpenHeartsReward(amount, Bind(this, &HeartUiItem::OnClose));
}

void HeartUiItem::OnClose(const ZelboHelpers::SceneResult& result) {
  const bool* yes = std::any_cast<bool>(&result);
  if (yes && *yes)
    if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCanvas(false);
}
