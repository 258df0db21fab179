#pragma once
// The road's two counters under its title: games won so far and the road points, which
// grow as the road opens, so they are read every frame.

#include "platform/engine.h"

class RoadCounters : public engine::Component {
 public:
  engine::Ref<engine::Text> winsText;    // a table entry with the argument "0"
  engine::Ref<engine::Text> pointsText;  // a table entry with the argument "0"

  void Update() override;

 private:
  int shownWins_ = -1, shownPoints_ = -1;
};
