#pragma once
// The rate tables: game-count matches by number of games, points matches by points. Keys
// ending in "MP" belong to the multiplayer modes.

#include <map>
#include <string>

#include "match/GameRate.h"

struct RateTables {
  static const std::map<std::string, GameRate>& roundRates();
  static const std::map<std::string, GameRate>& pointsRates();
};
