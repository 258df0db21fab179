#pragma once
// One entry of the "TheUlvarors" leaderboard as the screens show it.

#include <string>

struct PlayfabPlayer {
  int rank = 0;        // 1-based position
  std::string name;    // display name
  int score = 0;       // the statistic's value
  std::string _ID;     // backend player id

  bool operator==(const PlayfabPlayer&) const = default;
};
