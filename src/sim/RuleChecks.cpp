#include "sim/RuleChecks.h"

namespace sim_checks {

namespace {

std::string Name(DominoTile t) { return "[" + std::to_string(t.top) + "|" + std::to_string(t.bottom) + "]"; }

bool Same(DominoTile a, DominoTile b) { return (a.top == b.top && a.bottom == b.bottom) || (a.top == b.bottom && a.bottom == b.top); }

int Pips(const std::vector<DominoTile>& hand) {
  int sum = 0;
  for (DominoTile t : hand) sum += t.top + t.bottom;
  return sum;
}

}  // namespace

Opening ExpectedOpening(const Hands& dealt, int previousWinner) {
  if (previousWinner >= 0) return {previousWinner, true, {}};
  for (int d = 6; d >= 0; --d)
    for (std::size_t seat = 0; seat < dealt.size(); ++seat)
      for (DominoTile t : dealt[seat])
        if (t.top == d && t.bottom == d) return {static_cast<int>(seat), false, t};
  for (int sum = 11; sum >= 0; --sum)
    for (std::size_t seat = 0; seat < dealt.size(); ++seat)
      for (DominoTile t : dealt[seat])
        if (t.top + t.bottom == sum) return {static_cast<int>(seat), false, t};
  return {0, true, {}};
}

std::string CheckOpening(const Hands& dealt, int previousWinner, const std::vector<DominoTile>& line) {
  if (line.empty()) return "nothing was played";
  const DominoTile first = line.front();
  int from = -1;
  for (std::size_t seat = 0; seat < dealt.size() && from < 0; ++seat)
    for (DominoTile t : dealt[seat])
      if (Same(t, first)) from = static_cast<int>(seat);
  const Opening expected = ExpectedOpening(dealt, previousWinner);
  if (from != expected.seat)
    return "the game was opened with " + Name(first) + " by seat " + std::to_string(from) + ", not by seat " +
           std::to_string(expected.seat);
  if (!expected.anyTile && !Same(first, expected.tile))
    return "seat " + std::to_string(from) + " opened with " + Name(first) + ", not with " + Name(expected.tile);
  return {};
}

std::string CheckBlockedWinner(const Hands& left, int winner) {
  int best = -1;
  for (std::size_t seat = 0; seat < left.size(); ++seat)
    if (best < 0 || Pips(left[seat]) < Pips(left[static_cast<std::size_t>(best)])) best = static_cast<int>(seat);
  if (winner == best) return {};
  return "the blocked game went to seat " + std::to_string(winner) + ", not to seat " + std::to_string(best) +
         " with the lowest pip total (" + std::to_string(Pips(left[static_cast<std::size_t>(best)])) + ")";
}

}  // namespace sim_checks
