#pragma once
// Fades the rows of a scroll view out as they pass its top and bottom edges, so a list
// scrolled under a bar leaves it softly; rows out of sight take no touches.

#include "platform/engine.h"

namespace ZelboHelpers {

class ScrollEdgeFade : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;  // none: the one on this object

  void LateUpdate() override;
};

}  // namespace ZelboHelpers
