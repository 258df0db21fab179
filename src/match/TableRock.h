#pragma once
// One open end of the table line: the number a tile must show to join it, where its last
// tile lies, the step last used there, and where the end stands in the snake.

#include "platform/engine.h"

// Only Start, Vertical, Horizontal, Double and Aside are ever entered.
enum class RockState {
  Start = 0, Vertical = 1, Horizontal = 2, Double = 3, AfterDouble = 4, Aside = 5, AfterAside = 6,
  UnknownState = 7,
};

struct TableRock {
  int number = -1;
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 offsetVector{0, 0, 0};  // its y sign is the end's direction: up when >= 0
  bool revers = false;                    // tiles here are drawn turned by 180 degrees
  RockState rockState = RockState::Start;
};

// Where a new tile of the line goes.
struct ReturnRockPosition {
  engine::Vector3 position;
  float rotation = 0;
  bool isTopConnect = true;
};
