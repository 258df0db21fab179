#pragma once
// Offers the rate-us prompt over the main menu once the player has won a few games since
// the last offer ("RateCount" against "RateUs_New"), until the player has answered yes or no.

#include "platform/engine.h"

namespace ZelboHelpers {
class NavigationController;
}

class RateUsManager : public engine::Component {
 public:
  static inline engine::Ref<RateUsManager> Instance;
  engine::Ref<ZelboHelpers::NavigationController> navigationController;

  static constexpr float kOfferDelay = 1.5f;  // after the menu's entrance

  void Start() override;
  void RateUsScreenCall();
  void ViewRateUsScreenInStore();
  static void OpenStorePage();
  // Whether the counters call for the prompt now.
  static bool Due();

 private:
  engine::Routine OfferWhenDue();
};
