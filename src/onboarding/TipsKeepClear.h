#pragma once
// Keeps the game screen's tutorial card off the line: no card may cover a tile on the table,
// the tile on its way there or an open end. A card that would is moved to the nearest clear
// place: towards what its arrow points at, or, with no arrow, above or below the line. It goes
// back to its own place for its next showing.

#include <map>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class OnboardingManager;
class OnboardingStepBehaviour;
class TableController;

class TipsKeepClear : public engine::Component {
 public:
  engine::Ref<OnboardingManager> steps;
  engine::Ref<TableController> table;
  float moveDuration = 0.25f;

  void LateUpdate() override;

  // What no card may cover now, in world space: every tile that has reached the line, and a
  // tile-sized square at each open end (where a tile in flight is going).
  std::vector<engine::Rect> KeepClear() const;
  // The card's rectangle in world space at its full size, standing `dy` above its own place.
  engine::Rect CardAt(const OnboardingStepBehaviour& view, float dy) const;

 private:
  float ChooseOffset(const OnboardingStepBehaviour& view, const std::vector<engine::Rect>& clear) const;
  void Restore(OnboardingStepBehaviour& view);
  struct Placed {
    engine::Vector2 home;
    float dy = 0;
  };
  std::map<const OnboardingStepBehaviour*, Placed> placed_;
  engine::Ref<OnboardingStepBehaviour> moved_;
  engine::Tween move_;
};
