#pragma once
// The tally of a simulator run: wins per seat, dominoes and blocks, turns, and speed.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/RulesOnlyGame.h"

struct SimSummary {
  explicit SimSummary(int seats) : winsPerSeat(seats, 0) {}

  long long games = 0;
  std::vector<long long> winsPerSeat;
  long long dominoWins = 0;
  long long blocked = 0;
  long long turns = 0;
  double seconds = 0;
  // Points matches, when the run plays them: every point scored, and matches won, per seat.
  bool pointsMatches = false;
  std::vector<long long> pointsPerSeat;
  std::vector<long long> matchesPerSeat;

  void PlayPointsMatches() {
    pointsMatches = true;
    pointsPerSeat.assign(winsPerSeat.size(), 0);
    matchesPerSeat.assign(winsPerSeat.size(), 0);
  }
  // One game's points (plays and the win) and, when it decided a match, its winner.
  void AddPoints(const int* points, int matchWinner) {
    for (std::size_t s = 0; s < pointsPerSeat.size(); ++s) pointsPerSeat[s] += points[s];
    if (matchWinner >= 0 && matchWinner < static_cast<int>(matchesPerSeat.size())) ++matchesPerSeat[matchWinner];
  }

  void Add(int winner, bool wasBlocked, int gameTurns) {
    ++games;
    if (winner >= 0 && winner < static_cast<int>(winsPerSeat.size())) ++winsPerSeat[winner];
    (wasBlocked ? blocked : dominoWins) += 1;
    turns += gameTurns;
  }
  void Add(const RulesGameResult& r) { Add(r.winner, r.blocked, r.turns); }

  double AverageTurns() const { return games ? static_cast<double>(turns) / games : 0; }
  double GamesPerSecond() const { return seconds > 0 ? games / seconds : 0; }

  // Member order is the one the tools reading it expect.
  nlohmann::ordered_json ToJson() const;
  std::string ToText() const;
};
