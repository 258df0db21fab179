#pragma once
// A play button with its prices: the entry cost (or a watch-an-ad badge when free) and the prize.

#include "platform/engine.h"

class ArabicUIAdaptation;

class ReplayButtonView : public engine::Component {
 public:
  engine::Ref<engine::Text> costPriceText;
  engine::Ref<engine::Text> costPriceTextAr;
  engine::Ref<engine::Text> winPriceText;
  engine::Ref<engine::GameObject> gameCostObject;
  engine::Ref<engine::GameObject> watchAdsObject;
  // The right-to-left adapter; the localization layer sets it once it exists.
  engine::Ref<engine::Component> arabicUIAdaptation;

  void SetPrices(int winCost, int entryCost);
};
