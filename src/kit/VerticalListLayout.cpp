#include "kit/VerticalListLayout.h"

namespace ZelboHelpers {

using namespace engine;

void VerticalListLayout::Arrange() {
  RectTransform& self = transform();
  int index = 0;
  for (RectTransform* child : self.children()) {
    GameObject& obj = child->gameObject();
    if (!obj.activeSelf()) continue;
    child->anchorMin = {0.5f, 1};
    child->anchorMax = {0.5f, 1};
    child->anchoredPosition = {0, -(paddingTop + pitch * (static_cast<float>(index) + 0.5f))};
    ++index;
  }
  self.SetSizeWithCurrentAnchors(false, paddingTop + paddingBottom + pitch * static_cast<float>(index));
}

}  // namespace ZelboHelpers
