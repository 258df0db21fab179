#pragma once
// The smoothed frame time and rate in the top-left corner (a development aid).

#include "platform/engine.h"

namespace ZelboHelpers {

class FPSDisplay : public engine::Component {
 public:
  float deltaTime = 0;
  engine::Color textColor{0, 0, 0.5f, 1};
  engine::Ref<engine::Text> label;  // stretched across the top of the screen

  void Update() override;
  static std::string Format(float deltaTime);

  // A display on its own canvas above every screen, kept across scene loads.
  static FPSDisplay& Create();
};

}  // namespace ZelboHelpers
