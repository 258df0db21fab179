#pragma once
// The arenas panel's way to the arena road: the road takes the main menu's place, and its
// back button brings the menu back.

#include "platform/engine.h"

class ArenaRoadButton : public engine::Component {
 public:
  void OpenRoad();
};
