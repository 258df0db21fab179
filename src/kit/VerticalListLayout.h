#pragma once
// Lays the active children of its object out one under the other from the top, a fixed
// pitch apart, and sizes the object to hold them (the content of a vertical scroll view).

#include "platform/engine.h"

namespace ZelboHelpers {

class VerticalListLayout : public engine::Component {
 public:
  float pitch = 200;  // from one child's centre to the next
  float paddingTop = 0, paddingBottom = 0;

  void LateUpdate() override { Arrange(); }
  // Also callable at once, e.g. right after the children were made.
  void Arrange();
};

}  // namespace ZelboHelpers
