#pragma once
// Checks of a finished game against the rules as written down, worked out here from the
// tiles alone: they never call the rule code the game plays by, so a fault there cannot
// hide itself. Each returns an empty string, or what is wrong.

#include <string>
#include <vector>

#include "match/DominoRules.h"

namespace sim_checks {

using Hands = std::vector<std::vector<DominoTile>>;  // per seat, in hand order

// The seat that must open and the tile it must open with, for hands as dealt. A game that
// continues a match is opened by the previous winner's seat (previousWinner >= 0) with any
// tile; otherwise by the seat holding the highest double, else the tile with the highest
// pip sum (the first such seat in seat order, its first such tile in hand order), else seat 0.
struct Opening {
  int seat = 0;
  bool anyTile = true;
  DominoTile tile;
};
Opening ExpectedOpening(const Hands& dealt, int previousWinner);

// The first tile of the line must be the expected opening, played from the expected seat.
std::string CheckOpening(const Hands& dealt, int previousWinner, const std::vector<DominoTile>& line);

// A blocked game goes to the lowest pip total left in hand; equal totals to the seat first
// in seat order.
std::string CheckBlockedWinner(const Hands& left, int winner);

}  // namespace sim_checks
