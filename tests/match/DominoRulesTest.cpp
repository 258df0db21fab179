/*
 * Checks the domino rules as plain functions over arrays, with no scene or frames: which tiles may
 * be played, which one a computer seat takes, who opens, who wins a blocked game, what the win
 * scores and how a joined tile changes the ends of the line. Hands go in as a tile pointer with a
 * count. Sets of tiles are bit masks in which bit i stands for the tile at index i of the hand, so
 * a mask makes sense only with the hand it was made from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/DominoRules.h"

using namespace DominoRules;
using T = DominoTile;

namespace {

// Both optional masks use the same hand indices as the result; zero means that no tile is marked
// or on the table.
HandMask Playable(const std::vector<T>& hand, int top, int bottom, HandMask marked = 0, HandMask onTable = 0) {
  return PlayableTiles(hand.data(), static_cast<int>(hand.size()), top, bottom, marked, onTable);
}

}  // namespace

// Tiles run by top number, and the bottom number starts at the top one. [0|0] to [0|6] fill
// indices 0 to 6, so index 7 is [1|1] and no [1|0] exists.
TEST(DominoRules, CreationOrderHoldsEveryTileOnceTopHalfLower) {
  const auto set = CreationOrder();
  EXPECT_EQ(set.front(), T(0, 0));
  EXPECT_EQ(set[1], T(0, 1));
  EXPECT_EQ(set[7], T(1, 1));
  EXPECT_EQ(set.back(), T(6, 6));
  for (int i = 0; i < kSetSize; ++i)
    for (int j = i + 1; j < kSetSize; ++j) EXPECT_FALSE(set[i].SameTile(set[j])) << i << " " << j;
}

TEST(DominoRules, EmptyTableLetsEveryTileOpenUnlessOneIsMarked) {
  const std::vector<T> hand{{1, 2}, {6, 6}, {3, 4}};
  EXPECT_EQ(Playable(hand, kNoNumber, kNoNumber), 0b111u);
  EXPECT_EQ(Playable(hand, kNoNumber, kNoNumber, Bit(1)), Bit(1));
  // One end unknown counts as an empty table.
  EXPECT_EQ(Playable(hand, 2, kNoNumber), 0b111u);
}

TEST(DominoRules, PlayableTilesShowAnOpenNumberAndAreNotOnTheTable) {
  const std::vector<T> hand{{1, 2}, {5, 5}, {2, 6}, {3, 4}, {0, 5}};
  // With 2 and 5 open, only [3|4] at index 3 shows neither number, so every bit but bit 3 is set.
  EXPECT_EQ(Playable(hand, 2, 5), Bit(0) | Bit(1) | Bit(2) | Bit(4));
  EXPECT_EQ(Playable(hand, 2, 5, 0, Bit(1)), Bit(0) | Bit(2) | Bit(4));
  EXPECT_EQ(Playable(hand, 6, 6), Bit(2));
  EXPECT_EQ(Playable(hand, 0, 1), Bit(0) | Bit(4));
  EXPECT_EQ(Playable({}, 2, 5), 0u);
}

TEST(DominoRules, TwoSeatComputerPlaysTheFirstPlayableInHandOrder) {
  const std::vector<T> hand{{1, 2}, {5, 5}, {2, 6}};
  // All three tiles fit, yet index 0 is taken: with the last argument true, the double [5|5] gets
  // no preference.
  EXPECT_EQ(ComputerChoice(hand.data(), Playable(hand, 2, 5), true), 0);
  EXPECT_EQ(ComputerChoice(hand.data(), 0, true), -1);
}

// The false passed as the last argument selects the four-seat rule. Without a double the pip sums
// decide: [6|1] has 7 and [2|0] has 2, so index 1 is taken.
TEST(DominoRules, FourSeatComputerPrefersTheLowestDoubleThenTheLowestPipSum) {
  struct Case {
    std::vector<T> hand;
    int expected;
  } cases[] = {
      {{{6, 6}, {3, 3}}, 1},
      {{{3, 3}, {6, 6}}, 0},
      {{{6, 1}, {2, 0}}, 1},
      {{{4, 1}, {2, 3}, {0, 5}}, 0},  // equal sums: the earliest
      {{{0, 1}, {5, 5}}, 1},          // any double beats a low sum
  };
  for (const auto& c : cases) {
    const HandMask all = AllOf(static_cast<int>(c.hand.size()));
    EXPECT_EQ(ComputerChoice(c.hand.data(), all, false), c.expected);
  }
  const std::vector<T> hand{{6, 6}, {3, 3}, {1, 1}};
  // [1|1] is the lowest double in the hand, but its bit is not in the mask, so the choice is
  // between [6|6] and [3|3].
  EXPECT_EQ(ComputerChoice(hand.data(), Bit(0) | Bit(1), false), 1) << "only playable tiles count";
}

TEST(DominoRules, OpeningGoesToTheHighestDoubleThenToTheHighestPipSum) {
  std::vector<T> a{{1, 2}, {3, 3}, {4, 5}};
  std::vector<T> b{{5, 5}, {0, 1}};
  // FindOpening gets one tile pointer for each seat, with the counts in the same seat order.
  const T* hands[] = {a.data(), b.data()};
  int counts[] = {3, 2};
  Opening o = FindOpening(hands, counts, 2);
  EXPECT_EQ(o.seat, 1);
  EXPECT_EQ(o.tileIndex, 0);
  EXPECT_EQ(o.doubleNumber, 5);

  // No doubles: the [6|5] opens; equal sums go to the first seat, then the first tile.
  std::vector<T> c{{1, 2}, {6, 4}};
  // The sums are 3 and 10 in the first hand, 7 and 11 in the second, so seat 1 opens with its tile
  // at index 1.
  std::vector<T> d{{3, 4}, {6, 5}};
  const T* hands2[] = {c.data(), d.data()};
  int counts2[] = {2, 2};
  o = FindOpening(hands2, counts2, 2);
  EXPECT_EQ(o.seat, 1);
  EXPECT_EQ(o.tileIndex, 1);
  EXPECT_EQ(o.pipSum, 11);

  // The sum 9 occurs three times, as [4|5], [3|6] and [6|3]. Seats are compared in order and then
  // tiles, which leaves seat 0, index 1.
  std::vector<T> e{{1, 2}, {4, 5}, {3, 6}};
  std::vector<T> f{{2, 1}, {6, 3}};
  const T* hands3[] = {e.data(), f.data()};
  int counts3[] = {3, 2};
  o = FindOpening(hands3, counts3, 2);
  EXPECT_EQ(o.seat, 0);
  EXPECT_EQ(o.tileIndex, 1);

  // With no tiles at all the seat still reads 0, so only the tile index of -1 tells a caller that
  // there is no opening.
  int none[] = {0, 0};
  o = FindOpening(hands3, none, 2);
  EXPECT_EQ(o.seat, 0);
  EXPECT_EQ(o.tileIndex, -1);
}

TEST(DominoRules, BlockedGameGoesToTheLowestPipsAndTiesToTheFirstSeat) {
  int sizes[] = {3, 2};
  int pips[] = {12, 12};
  EXPECT_EQ(BlockedWinner(sizes, pips, 2, true), 0);
  int pips2[] = {13, 12};
  EXPECT_EQ(BlockedWinner(sizes, pips2, 2, true), 1);
  // Not blocked: only the seats with the fewest tiles are candidates.
  int pips3[] = {1, 30};
  // Seat 1 holds two tiles against three and is the only candidate, so it wins with 30 pips
  // against 1.
  EXPECT_EQ(BlockedWinner(sizes, pips3, 2, false), 1);
  EXPECT_EQ(BlockedWinner(sizes, pips3, 2, true), 0);
  // The fewest tiles are two, held by seats 0, 2 and 3 with 9, 7 and 7 pips. Seat 1 has the lowest
  // pips but five tiles, and the tie at 7 goes to seat 2.
  int sizes4[] = {2, 5, 2, 2};
  int pips4[] = {9, 1, 7, 7};
  EXPECT_EQ(BlockedWinner(sizes4, pips4, 4, false), 2);
}

TEST(DominoRules, WinScoreIsTheOthersPipsLessTheWinnersNeverNegative) {
  int pips[] = {5, 10, 3, 0};
  // The others hold 5 + 10 + 3 = 18 and the winner 0. For seat 0 below it is 10 + 3 + 0 - 5 = 8.
  EXPECT_EQ(WinScore(pips, 4, 3), 18);
  EXPECT_EQ(WinScore(pips, 4, 0), 8);
  int pips2[] = {20, 4};
  // 4 - 20 would be -16, which is held at 0.
  EXPECT_EQ(WinScore(pips2, 2, 0), 0);
}

TEST(DominoRules, JoiningAnEndGivesTheEndItsNewNumberAndThePlainRotation) {
  struct Case {
    T tile;
    int top, bottom;
    // Matters only for a tile that fits both ends: true takes the top end, false the bottom.
    bool bothTop;
    bool isTop;
    int number;
    float rotation;
  } cases[] = {
      {{5, 1}, 5, 2, true, true, 1, 180},   // top half touches the top end
      {{1, 5}, 5, 2, true, true, 1, 0},
      {{2, 4}, 5, 2, true, false, 4, 0},    // bottom end, top half matches
      {{4, 2}, 5, 2, true, false, 4, 180},  // bottom end, bottom half matches
      {{5, 2}, 5, 2, true, true, 2, 180},   // both ends: the computer takes the top
      {{5, 2}, 5, 2, false, false, 5, 180}, // both ends, the bottom chosen
      {{3, 3}, 3, 6, true, true, 3, 0},     // a double keeps the number
      {{6, 6}, 3, 6, true, false, 6, 0},
      {{2, 5}, 5, 5, true, true, 2, 0},
  };
  // The rotation follows the touching half. It is 180 when the tile's top half meets the top end
  // or its bottom half meets the bottom end, and 0 otherwise; a double stays at 0.
  for (const auto& c : cases) {
    const Join j = JoinTile(c.tile, c.top, c.bottom, c.bothTop);
    EXPECT_EQ(j.isTop, c.isTop) << int(c.tile.top) << "|" << int(c.tile.bottom);
    EXPECT_EQ(j.newNumber, c.number) << int(c.tile.top) << "|" << int(c.tile.bottom);
    EXPECT_EQ(j.rotation, c.rotation) << int(c.tile.top) << "|" << int(c.tile.bottom);
  }
}

TEST(DominoRules, TheFirstTileSetsBothEnds) {
  TableEnds ends;
  EXPECT_TRUE(ends.Empty());
  EXPECT_TRUE(ends.Place({5, 2}));
  EXPECT_EQ(ends.top, 5);
  EXPECT_EQ(ends.bottom, 2);
  EXPECT_TRUE(ends.Place({5, 1}));
  EXPECT_EQ(ends.top, 1);
  // [2|2] fits only the bottom end, so Place answers false, where joining the top end gave true.
  // Being a double, it leaves 2 open.
  EXPECT_FALSE(ends.Place({2, 2}));
  EXPECT_EQ(ends.bottom, 2);
}
