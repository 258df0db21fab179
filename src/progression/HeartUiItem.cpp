#include "progression/HeartUiItem.h"

#include "menus/TabsCanvas.h"
#include "platform/localization.h"
#include "progression/HeartsStoreController.h"
#include "progression/ResultFlow.h"
#include "rewards/DailyGift.h"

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
    // The gift gets its amount and button before it is enabled, so nothing that enabling starts
    // finds them unset.
    if (DailyGift* gift = dailyGift.get()) {
      gift->giftAmount = amount;
      gift->claimButton = buyButton;
      gift->SetEnabled(true);
      giftText = gift->giftTimerText;
    }
    if (priceLabel) priceLabel->gameObject().SetActive(false);
    if (giftLabel) giftLabel->gameObject().SetActive(true);
  } else {
    if (DailyGift* gift = dailyGift.get()) gift->gameObject().SetActive(false);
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

void HeartUiItem::BuyItem() {
  if (!isFree) {
    if (HeartsStoreController* store = HeartsStoreController::Current.get()) store->OnBuy(*this);
    return;
  }
  DailyGift* gift = dailyGift.get();
  if (!gift || !gift->canClaimGift || gift->ClaimedElsewhere()) return;
  // Recorded and credited in one save; the reward scene shows the hearts landing.
  gift->RecordClaim(amount);
  ResultFlow::LogEvent("Player", "Hearts", "OpenDailyReward");
  HeartsStoreController::OpenHeartsReward(amount, Bind(this, &HeartUiItem::OnClose), true);
}

void HeartUiItem::OnClose(const ZelboHelpers::SceneResult& result) {
  // The pointer form of any_cast gives null when the result holds no bool, so such a close leaves
  // the tabs bar alone.
  const bool* yes = std::any_cast<bool>(&result);
  if (yes && *yes)
    if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCanvas(false);
}
