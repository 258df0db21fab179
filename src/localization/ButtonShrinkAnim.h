#pragma once
// A press squeezes the button briefly with a click; presses during the squeeze are ignored.

#include "platform/engine.h"
#include "platform/tween.h"

class ButtonShrinkAnim : public engine::Component {
 public:
  engine::Ref<engine::Button> button;  // none: the one on this object
  bool isAnimating = false;

  void Awake() override;
  void OnDisable() override;
  void OnPressed();

 private:
  engine::EventToken token_{};
  bool subscribed_ = false;
  engine::Sequence squeeze_;
};
