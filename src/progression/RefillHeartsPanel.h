#pragma once
// The refill panel of the result screen: refill the chances from the heart stock, or go to
// the store when the stock is empty. Its button calls the result screen's RefillHearts().
//
// The component sits on the panel's card, which scales in; refillHeartsContainer is the
// group of the whole overlay (backdrop and card), which fades.

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/tween.h"

class RefillHeartsPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> refillText;  // the button's label
  engine::LocalizedString moreHeartsString;   // message with no stock: hearts have to be bought
  engine::LocalizedString refillUsingBank;    // message with a stock to refill from
  engine::LocalizedString refillButtonHearts; // button label with a stock
  engine::LocalizedString refillButtonCoins;  // button label with no stock
  engine::Ref<engine::CanvasGroup> refillHeartsContainer;

  void ShowPanel();
  void HidePanel();
  void UpdateRefillSprite();
  void UpdateMessage();
  bool shown() const { return shown_; }

 private:
  static int Stock();
  engine::Sequence motion_;
  bool shown_ = false;
};
