#pragma once
// Lifts the coins display clear of the screen's bottom inset (a home bar or a notch).

#include "platform/engine.h"

class ScreenOrientationManager : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> coinsContainer;
  void Start() override;
};
