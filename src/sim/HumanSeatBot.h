#pragma once
// Plays the human's seat of a headless table through the driver's touch handlers, as a
// finger would: it picks the computer's choice of tile, drops it above the boundary line
// near the end it should join, and when nothing fits picks a boneyard tile and lets go.
// Whole games then run through the human's path (picks, drops, draws, the release check).

#include "platform/engine.h"

class HumanSeatBot : public engine::Component {
 public:
  void Update() override;

  int plays = 0;
  int draws = 0;
};
