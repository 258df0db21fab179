#pragma once
// Fades the rows of a scroll view out as they pass its top and bottom edges, so a list
// scrolled under a bar leaves it softly; rows out of sight take no touches.

#include <unordered_map>

#include "platform/engine.h"

namespace ZelboHelpers {

class ScrollEdgeFade : public engine::Component {
 public:
  // The share of a row past an edge at which it has faded out whole.
  static constexpr float kGoneAt = 0.3f;

  engine::Ref<engine::ScrollRect> scrollRect;  // none: the one on this object

  void LateUpdate() override;

 private:
  // Each row's group, found once: looking it up every frame costs more than the fade.
  std::unordered_map<const engine::RectTransform*, engine::Ref<engine::CanvasGroup>> groups_;
};

}  // namespace ZelboHelpers
