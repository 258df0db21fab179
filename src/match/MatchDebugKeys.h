#pragma once
// Debug keys of the game screen, for trying the end-of-game screens without playing a game
// out: W the player wins, L the computer wins, S the player wins with a streak of nine.
// The game screen carries this component; it does nothing unless the program turned the
// keys on (the --debug-keys flag).

#include "platform/engine.h"

class MatchDebugKeys : public engine::Component {
 public:
  static inline bool enabled = false;

  void Update() override;
};
