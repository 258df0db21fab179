#pragma once
// Plays the animation a scene wires to an object each time the object becomes active, so a
// picture shown by the screen's logic animates in by itself.

#include <functional>

#include "platform/engine.h"

class IntroAnimation : public engine::Component {
 public:
  std::function<void(engine::GameObject&)> play;

  void OnEnable() override {
    if (play) play(gameObject());
  }
};
