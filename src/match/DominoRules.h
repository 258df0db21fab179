#pragma once
// The rules of block dominoes over plain tile values: what a seat may play, what the computer
// plays, who opens, where a tile joins the line, and who wins. The screen components, the
// simulator and the tests all ask these same functions, so there is one rule book.
//
// Hands are arrays of tile values in hand order; sets of hand positions are bit masks (a hand
// never holds more than 21 tiles: 7 dealt and at most 14 drawn).

#include <array>
#include <cstdint>

#include "match/AppConfig.h"

struct DominoTile {
  std::int8_t top = 0;
  std::int8_t bottom = 0;

  constexpr DominoTile() = default;
  constexpr DominoTile(int t, int b) : top(static_cast<std::int8_t>(t)), bottom(static_cast<std::int8_t>(b)) {}
  constexpr bool IsDouble() const { return top == bottom; }
  constexpr int PipSum() const { return top + bottom; }
  constexpr bool HasNumber(int number) const { return top == number || bottom == number; }
  // The same tile whichever half is on top.
  constexpr bool SameTile(DominoTile o) const {
    return (top == o.top && bottom == o.bottom) || (top == o.bottom && bottom == o.top);
  }
  constexpr bool operator==(const DominoTile&) const = default;
};

namespace DominoRules {

inline constexpr int kNoNumber = -1;     // an end of an empty table
inline constexpr int kSetSize = 28;
inline constexpr int kDealtPerSeat = AppConfig::EACH_PLAYER_ROCKS_COUNT;
inline constexpr int kStartDouble = AppConfig::START_ROCK_DOTS_COUNT;
inline constexpr int kMaxHand = 21;
inline constexpr int kMaxSeats = 4;
using HandMask = std::uint32_t;

constexpr HandMask Bit(int index) { return HandMask{1} << index; }
constexpr HandMask AllOf(int count) { return count >= 32 ? ~HandMask{0} : Bit(count) - 1; }

// The set in the order it is created: [0|0], [0|1], ..., [0|6], [1|1], ..., [6|6].
constexpr std::array<DominoTile, kSetSize> CreationOrder() {
  std::array<DominoTile, kSetSize> set{};
  int k = 0;
  for (int i = 0; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) set[k++] = DominoTile(i, j);
  return set;
}

// The playable hand positions. With an empty table (either end kNoNumber) every tile may
// open unless some are marked as the start tile, then only those. Otherwise a tile plays
// when it is not on the table and shows either open number.
inline HandMask PlayableTiles(const DominoTile* hand, int count, int topCount, int bottomCount,
                              HandMask startMarked = 0, HandMask onTable = 0) {
  const HandMask all = AllOf(count);
  if (topCount == kNoNumber || bottomCount == kNoNumber)
    return (startMarked & all) ? (startMarked & all) : all;
  // Numbers as bits: a tile plays when its bits meet the open ends' bits. Branch-free,
  // because the simulator asks this millions of times a second.
  const unsigned ends = (1u << topCount) | (1u << bottomCount);
  HandMask playable = 0;
  for (int i = 0; i < count; ++i) {
    const unsigned bits = (1u << hand[i].top) | (1u << hand[i].bottom);
    playable |= static_cast<HandMask>((bits & ends) != 0) << i;
  }
  return playable & ~onTable;
}

// The computer's choice among the playable positions, or -1. Two seats: the first in hand
// order. Four seats: the lowest double, else the lowest pip sum (earliest on ties).
inline int ComputerChoice(const DominoTile* hand, HandMask playable, bool twoPlayerGame) {
  if (!playable) return -1;
  if (twoPlayerGame) return __builtin_ctz(playable);
  // One key per tile, smallest wins: doubles by number, then the rest by pip sum, then the
  // hand position so that ties go to the earliest.
  unsigned best = ~0u;
  for (HandMask m = playable; m; m &= m - 1) {
    const int i = __builtin_ctz(m);
    const DominoTile t = hand[i];
    const unsigned rank = t.IsDouble() ? static_cast<unsigned>(t.top) : 16u + static_cast<unsigned>(t.PipSum());
    const unsigned key = (rank << 5) | static_cast<unsigned>(i);
    best = key < best ? key : best;
  }
  return static_cast<int>(best & 31u);
}

// First hand position holding the double of `number` (HasStartRock), or -1.
inline int IndexOfDouble(const DominoTile* hand, int count, int number) {
  for (int i = 0; i < count; ++i)
    if (hand[i].top == number && hand[i].bottom == number) return i;
  return -1;
}

// First hand position whose pip sum is `sum` (FindRockFromDotsCount), or -1.
inline int IndexOfPipSum(const DominoTile* hand, int count, int sum) {
  for (int i = 0; i < count; ++i)
    if (hand[i].PipSum() == sum) return i;
  return -1;
}

inline int HandPipSum(const DominoTile* hand, int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += hand[i].PipSum();
  return sum;
}

// Who opens a game with no previous winner: the highest double, searched seat by seat from
// [6|6] down; failing any double, the highest pip sum from 11 down; failing that, seat 0.
struct Opening {
  int seat = 0;
  int tileIndex = -1;  // the tile to mark as the start tile; -1 when none was found
  int doubleNumber = -1;  // the double that was found, or -1
  int pipSum = -1;        // the pip sum that was found, or -1
};
inline Opening FindOpening(const DominoTile* const* hands, const int* counts, int seats) {
  for (int d = kStartDouble; d >= 0; --d)
    for (int s = 0; s < seats; ++s)
      if (int i = IndexOfDouble(hands[s], counts[s], d); i >= 0) return {s, i, d, -1};
  for (int sum = 11; sum >= 0; --sum)
    for (int s = 0; s < seats; ++s)
      if (int i = IndexOfPipSum(hands[s], counts[s], sum); i >= 0) return {s, i, -1, sum};
  return {};
}

// The winner of a game nobody dominoed: among the seats with the fewest tiles (all seats
// when the game is blocked), the lowest pip sum; ties go to the first in seat order.
inline int BlockedWinner(const int* handSizes, const int* pipSums, int seats, bool gameIsBlocked) {
  int fewest = handSizes[0];
  for (int s = 1; s < seats; ++s) fewest = handSizes[s] < fewest ? handSizes[s] : fewest;
  int winner = -1;
  for (int s = 0; s < seats; ++s) {
    if (!gameIsBlocked && handSizes[s] != fewest) continue;
    if (winner < 0 || pipSums[s] < pipSums[winner]) winner = s;
  }
  return winner < 0 ? 0 : winner;
}

// Points of a won game: the other seats' pips minus the winner's own, never below 0.
inline int WinScore(const int* pipSums, int seats, int winner) {
  int score = 0;
  for (int s = 0; s < seats; ++s) score += s == winner ? -pipSums[s] : pipSums[s];
  return score < 0 ? 0 : score;
}

inline bool MatchesEnd(DominoTile t, int endNumber) { return t.HasNumber(endNumber); }

// Where a tile joins a line that already has tiles, and what the joined end shows next.
// `rotation` is the plain rule's angle (0 or 180) before any turn of the snake flips it.
struct Join {
  bool isTop = true;
  int newNumber = kNoNumber;
  float rotation = 0;
};
// A tile matching both ends goes where `bothEndsTop` says (a computer seat: always the top).
// A tile matching one end joins it, the top end tested first.
inline Join JoinTile(DominoTile t, int topCount, int bottomCount, bool bothEndsTop = true) {
  const bool top = MatchesEnd(t, topCount);
  const bool bottom = MatchesEnd(t, bottomCount);
  Join j;
  j.isTop = (top && bottom) ? bothEndsTop : top;
  const int end = j.isTop ? topCount : bottomCount;
  if (t.IsDouble()) {
    j.newNumber = end;
    j.rotation = 0;
  } else if (t.top == end) {
    j.newNumber = t.bottom;
    j.rotation = j.isTop ? 180.f : 0.f;
  } else {
    j.newNumber = t.top;
    j.rotation = j.isTop ? 0.f : 180.f;
  }
  return j;
}

// The two open numbers of the line.
struct TableEnds {
  int top = kNoNumber;
  int bottom = kNoNumber;
  bool Empty() const { return top == kNoNumber || bottom == kNoNumber; }
  // Adds a tile; returns the end it joined (true: top). The first tile sets both ends.
  bool Place(DominoTile t, bool bothEndsTop = true) {
    if (Empty()) {
      top = t.top;
      bottom = t.bottom;
      return true;
    }
    const Join j = JoinTile(t, top, bottom, bothEndsTop);
    (j.isTop ? top : bottom) = j.newNumber;
    return j.isTop;
  }
};

}  // namespace DominoRules
