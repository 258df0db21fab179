#pragma once
// Sets the UI's drag threshold in density-independent pixels, so a press on a dense phone
// screen is not taken for a drag after a finger's tremble.

#include "platform/engine.h"

namespace ZelboHelpers {

class EventSystemClickFix : public engine::Component {
 public:
  float dragThresholdInDP = 5;
  void Start() override { Apply(); }
  // Call after changing the setting.
  void Apply();
};

}  // namespace ZelboHelpers
