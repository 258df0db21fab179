#pragma once
// The rank progress record, kept as JSON under "Achivments".

#include <nlohmann/json.hpp>

struct AchivmentsData {
  int rank = 0;  // index into the rank table, 0 "Amateur"
  int gamesRow = 0;
  int roundRow = 0;
  int gamesPlayed = 0;

  nlohmann::ordered_json ToJson() const;
  // Missing or null members read 0; false when `json` is not an object or a member is not
  // a 32-bit integer (those members read 0 too).
  static bool FromJson(const nlohmann::json& json, AchivmentsData& out);
};
