#pragma once
// Settings for mirroring a screen in a right-to-left locale. The game keeps one layout for
// both languages, so its operations are deliberately inert and nothing calls them.

#include <vector>

#include "platform/engine.h"

class ArabicUIAdaptation : public engine::Component {
 public:
  engine::Ref<engine::Canvas> rootCanvas;
  std::vector<engine::Ref<engine::RectTransform>> exceptRotationElements;
  bool needToChangeAlignment = false;

  void RotateCanvas(float y = 180) { (void)y; }
  void ChangeAlignment() {}
};
