#pragma once
// A full-screen darkening with a hole over a target: the image on this object is the hole
// piece (dark, with a clear window in its middle) and follows the target; four plain pieces
// fill the rest of the screen around it and take the hole piece's colour, so the image's
// alpha fades the whole dimmer.

#include <array>

#include "platform/engine.h"

class CutOutDimmer : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> target;   // none: the hole stays where it is
  engine::Ref<engine::Image> hole;             // the image on this object
  std::array<engine::Ref<engine::Image>, 4> sides;  // above, below, left, right
  engine::Vector2 screenHalf{621 + 600, 1104 + 600};  // reach past the letterbox
  engine::Vector2 targetOffset;                // the hole's centre from the target's, world units

  void LateUpdate() override;
  void Follow();
};
