// The simulator's own reading of the opening rule and of a blocked game's winner, which it
// holds every game to.

#include <gtest/gtest.h>

#include "sim/RuleChecks.h"

namespace {

using sim_checks::CheckBlockedWinner;
using sim_checks::CheckOpening;
using sim_checks::Hands;
using T = DominoTile;

TEST(RuleChecks, TheOpeningMustBeTheHighestDoubleElseTheHighestSumElseThePreviousWinnersAnyTile) {
  const Hands withDoubles = {{{1, 2}, {5, 5}, {0, 3}}, {{4, 4}, {6, 2}, {3, 3}}};
  const Hands noDoubles = {{{0, 1}, {2, 5}, {1, 6}}, {{6, 5}, {0, 2}, {4, 6}}};
  const Hands sameSums = {{{0, 1}, {2, 4}, {1, 5}}, {{3, 4}, {0, 2}, {2, 5}}};  // sum 7 twice in seat 1
  struct Case {
    const char* what;
    const Hands& dealt;
    int previousWinner;
    std::vector<T> line;
    bool holds;
  };
  const Case cases[] = {
      {"the highest double opens", withDoubles, -1, {{5, 5}, {5, 2}}, true},
      {"turned round it is the same tile", withDoubles, -1, {{5, 5}}, true},
      {"a lower double does not", withDoubles, -1, {{4, 4}}, false},
      {"nor another tile of the right seat", withDoubles, -1, {{1, 2}}, false},
      {"the highest sum opens without doubles", noDoubles, -1, {{5, 6}}, true},
      {"a lower sum does not", noDoubles, -1, {{4, 6}}, false},
      {"the first of two equal sums in hand order", sameSums, -1, {{3, 4}}, true},
      {"not the second", sameSums, -1, {{2, 5}}, false},
      {"the previous winner opens with any tile", withDoubles, 0, {{0, 3}}, true},
      {"even over the highest double elsewhere", withDoubles, 0, {{1, 2}}, true},
      {"but nobody else opens then", withDoubles, 0, {{4, 4}}, false},
      {"an empty line is no opening", withDoubles, -1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string fault = CheckOpening(c.dealt, c.previousWinner, c.line);
    EXPECT_EQ(fault.empty(), c.holds) << fault;
  }
}

TEST(RuleChecks, ABlockedGameGoesToTheLowestPipTotalAndATieToTheFirstSeat) {
  const Hands left = {{{6, 6}}, {{1, 2}, {0, 3}}, {{5, 1}}};  // 12, 6, 6
  EXPECT_EQ(CheckBlockedWinner(left, 1), "");
  EXPECT_NE(CheckBlockedWinner(left, 2), "") << "a tie goes to the seat first in seat order";
  EXPECT_NE(CheckBlockedWinner(left, 0), "");
  // More tiles but fewer pips still wins a blocked game.
  EXPECT_EQ(CheckBlockedWinner({{{6, 5}}, {{0, 1}, {1, 1}, {0, 2}}}, 1), "");
}

}  // namespace
