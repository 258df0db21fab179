#pragma once
// A debug key for trying the rewarded advertisement from any screen, before the screens that
// offer one are in reach: V asks the ads facade for an ad worth 100 coins. Made only when the
// program turns the debug keys on (the --debug-keys flag).

#include "platform/engine.h"

class AdsDebugKeys : public engine::Component {
 public:
  static constexpr int kCoins = 100;
  void Update() override;
};
