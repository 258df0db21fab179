#pragma once
// The pointing hand of the game screen's tutorial, laid over the [6|6] while
// "HighestDouble" is up; the match driver fades it out when the tile is played.

#include "platform/engine.h"

class PointerHand : public engine::Component {
 public:
  static inline engine::Ref<PointerHand> Current;
  engine::Ref<engine::Image> handImage;

  void Awake() override {
    if (!Current) Current = this;
  }
  // Fades the hand out (alpha 0 over 0.5 s), if there is one.
  static void FadeOut();
};
