#include "sim/SimSummary.h"

#include <cstdio>

nlohmann::ordered_json SimSummary::ToJson() const {
  nlohmann::ordered_json j;
  j["games"] = games;
  j["wins_per_seat"] = winsPerSeat;
  j["domino_wins"] = dominoWins;
  j["blocked"] = blocked;
  j["avg_turns"] = AverageTurns();
  j["games_per_second"] = GamesPerSecond();
  if (pointsMatches) {
    j["points_per_seat"] = pointsPerSeat;
    j["matches_per_seat"] = matchesPerSeat;
  }
  return j;
}

std::string SimSummary::ToText() const {
  std::string out = "games: " + std::to_string(games) + "\nwins per seat:";
  for (long long w : winsPerSeat) out += " " + std::to_string(w);
  char line[160];
  std::snprintf(line, sizeof line,
                "\ndomino wins: %lld\nblocked: %lld\naverage turns: %.3f\ngames per second: %.0f\n",
                dominoWins, blocked, AverageTurns(), GamesPerSecond());
  out += line;
  if (pointsMatches) {
    out += "points per seat:";
    for (long long p : pointsPerSeat) out += " " + std::to_string(p);
    out += "\nmatches won per seat:";
    for (long long m : matchesPerSeat) out += " " + std::to_string(m);
    out += "\n";
  }
  return out;
}
