#pragma once
// Tells when the finger is lifted from a slider (to act once per drag, not per value).

#include "platform/engine.h"

class SliderDrag : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<> finishDrag;
  // Only the lift is wanted; the slider beside it keeps its drags.
  void OnPointerUp(engine::PointerEventData&) override { finishDrag.Invoke(); }
};
