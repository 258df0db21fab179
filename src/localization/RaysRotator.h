#pragma once
// Turns the light rays behind a reward slowly and without end.

#include "platform/engine.h"
#include "platform/tween.h"

class RaysRotator : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> raysImage;
  void StartRotating();

 private:
  engine::Tween turning_;
};
