#pragma once
// A small spinning domino shown while something loads.

#include "platform/engine.h"

class DominoSpinnerView : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rotatedRect;
  float rotationTime = 2;
  bool onStart = false;
  bool clickable = false;

  void OnEnable() override;
  void OnDestroy() override;
  // Bound to the spinner's button: a clickable spinner closes its parent.
  void OnClick();

 private:
  bool started_ = false;
};
