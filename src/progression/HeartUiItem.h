#pragma once
// One row of the hearts store: a pack's hearts and price, or the free pack, which is the
// daily hearts gift with a countdown on its button.

#include <string>

#include "kit/SceneInfo.h"
#include "platform/engine.h"
#include "progression/HeartItem.h"

class DailyGift;

class HeartUiItem : public engine::Component {
 public:
  std::string Id;
  int price = 0;
  int amount = 0;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> giftText;
  bool isFree = false;
  engine::Ref<DailyGift> dailyGift;

  void Init(const HeartItem& pack);
  void SetData(const HeartItem& pack);
  void BuyItem();
  void OnClose(const ZelboHelpers::SceneResult& result);
};
