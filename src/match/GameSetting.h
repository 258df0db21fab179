#pragma once
// Game settings read by the match. Only the switches the match engine reads are here so
// far; the rate, modes and language join them with the match configuration.

#include "platform/engine.h"

class GameSetting : public engine::Singleton<GameSetting> {
 public:
  bool IsTwoPlayerGame = false;  // the computer's choice depends on it
  bool IsPortraitOrientation = false;
  bool internetGame = false;     // a network game: only display details change
};
