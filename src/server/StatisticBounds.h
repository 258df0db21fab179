#pragma once
// The statistics the game posts and the values it can earn for each. A value outside its
// bounds is a forged or broken call, refused before it reaches the board.

#include <string_view>

namespace server {

struct StatisticBounds {
  std::string_view name;
  long long min, max;
};

inline constexpr StatisticBounds kStatistics[] = {
    {"Coins", 0, 1'000'000'000},      // the coin balance
    {"Score", 0, 1'000'000},          // the best score of a won game
    {"TheUlvarors", 0, 1'000'000},    // completed ten-win streaks
};

// The bounds of `name`; null for a statistic the game does not keep.
inline const StatisticBounds* FindStatistic(std::string_view name) {
  for (const auto& s : kStatistics)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace server
