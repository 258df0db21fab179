/*
 * Turns the tally into a JSON object or plain text, taking both averages from the summary's own
 * methods, which give 0 for an empty or untimed run.
 */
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
  return j;
}

std::string SimSummary::ToText() const {
  std::string out = "games: " + std::to_string(games) + "\nwins per seat:";
  for (long long w : winsPerSeat) out += " " + std::to_string(w);
  char line[160];
  // The seat list varies in length and goes straight into the string; only this fixed set of
  // numbers uses the buffer, which snprintf cannot overrun.
  std::snprintf(line, sizeof line,
                "\ndomino wins: %lld\nblocked: %lld\naverage turns: %.3f\ngames per second: %.0f\n",
                dominoWins, blocked, AverageTurns(), GamesPerSecond());
  return out + line;
}
