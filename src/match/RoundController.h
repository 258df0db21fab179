#pragma once
// The match series. Only what a single game reads and writes is here so far: the previous
// winner, who opens the next game, and the result of the latest blocked-game test.

#include "match/Player.h"
#include "platform/engine.h"

class RoundController : public engine::Singleton<RoundController> {
 public:
  bool gameIsBlocked = false;
  PlayerRef lastWinner;

  void Initialize() { lastWinner.reset(); }
};
