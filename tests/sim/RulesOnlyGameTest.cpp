/*
 * Plays whole games with the rules-only simulator and replays their recorded moves to see that
 * each was allowed. Shuffled turns a seed into a deal, Play returns the result and fills the move
 * list, and CheckGame follows both with its own hands, boneyard and line ends. Hand-made deals
 * then pin down which seat opens and with which tile. Throughout, seat s holds the seven tiles
 * from index 7 * s, and a previous winner of -1 leaves the opening to the dealt hands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/DominoRules.h"
#include "sim/RulesOnlyGame.h"

using namespace DominoRules;
using Kind = RulesMove::Kind;

namespace {

// Shuffles the set from its creation order, so the seed alone decides the deal.
std::array<DominoTile, kSetSize> Shuffled(std::uint64_t seed) {
  auto deal = CreationOrder();
  SimRandom random(seed);
  RulesOnlyGame::Shuffle(deal.data(), random);
  return deal;
}

// Replays a game's moves against the deal with an independent bookkeeping of hands, the
// boneyard and the line, and fails on any move the rules do not allow.
void CheckGame(const std::array<DominoTile, kSetSize>& deal, int seats, const RulesGameResult& result,
               const std::vector<RulesMove>& moves) {
  std::vector<std::vector<DominoTile>> hands(seats);
  for (int s = 0; s < seats; ++s) hands[s].assign(deal.begin() + 7 * s, deal.begin() + 7 * s + 7);
  // With two seats the boneyard is tiles 14 to 27. With four seats all 28 are dealt and the range
  // is empty.
  std::vector<DominoTile> boneyard(deal.begin() + 7 * seats, seats == 2 ? deal.end() : deal.begin() + 7 * seats);
  // Index of the next tile to draw. The boneyard vector itself never shrinks, so its size less
  // this is what remains.
  std::size_t drawn = 0;
  TableEnds ends;
  std::vector<DominoTile> line;
  // Any held tile fits an empty table; an empty hand can never play.
  auto canPlay = [&](int s) {
    return std::any_of(hands[s].begin(), hands[s].end(), [&](DominoTile t) {
      return ends.Empty() || t.HasNumber(ends.top) || t.HasNumber(ends.bottom);
    });
  };
  // The turn moves on after a play or a pass only. A draw skips the end of the loop, so the same
  // seat must move again and no turn is counted: draw, draw, play is one turn.
  int expectedSeat = result.openingSeat;
  std::vector<bool> passed(seats, false);
  int turns = 0;
  for (std::size_t k = 0; k < moves.size(); ++k) {
    const RulesMove& m = moves[k];
    ASSERT_EQ(m.seat, expectedSeat) << "move " << k;
    auto& hand = hands[m.seat];
    if (m.kind == Kind::Draw) {
      ASSERT_FALSE(canPlay(m.seat)) << "drew while holding a playable tile, move " << k;
      ASSERT_LT(drawn, boneyard.size());
      ASSERT_EQ(m.tile, boneyard[drawn]) << "the boneyard is drawn from its front";
      hand.push_back(boneyard[drawn++]);
      continue;
    }
    ++turns;
    if (m.kind == Kind::Pass) {
      ASSERT_FALSE(canPlay(m.seat)) << "passed while holding a playable tile, move " << k;
      ASSERT_EQ(drawn, boneyard.size()) << "passed with tiles left to draw";
      // Stays set until this seat plays again, so at the end it tells whether the seat has passed
      // since its last play.
      passed[m.seat] = true;
    } else {
      auto it = std::find(hand.begin(), hand.end(), m.tile);
      ASSERT_NE(it, hand.end()) << "played a tile it does not hold, move " << k;
      if (!ends.Empty()) {
        ASSERT_TRUE(m.tile.HasNumber(ends.top) || m.tile.HasNumber(ends.bottom));
      }
      hand.erase(it);
      // Comes after the fit check above, which needs the ends as they were before this tile.
      ends.Place(m.tile, true);
      line.push_back(m.tile);
      passed[m.seat] = false;
    }
    expectedSeat = (expectedSeat + 1) % seats;
  }
  EXPECT_EQ(turns, result.turns);
  // Every tile is somewhere, once.
  std::size_t total = line.size() + (boneyard.size() - drawn);
  for (auto& h : hands) total += h.size();
  EXPECT_EQ(total, static_cast<std::size_t>(kSetSize));
  if (result.blocked) {
    EXPECT_TRUE(std::all_of(passed.begin(), passed.end(), [](bool p) { return p; }));
    // A blocked game may only end when no seat holds a fitting tile; otherwise the winner must
    // have emptied its hand.
    for (int s = 0; s < seats; ++s) EXPECT_FALSE(canPlay(s));
  } else {
    EXPECT_TRUE(hands[result.winner].empty());
  }
}

}  // namespace

TEST(RulesOnlyGame, GamesFollowTheRulesOverManyDeals) {
  for (int seats : {2, 4}) {
    int blocked = 0;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
      const auto deal = Shuffled(seed);
      std::vector<RulesMove> moves;
      const RulesGameResult r = RulesOnlyGame::Play(deal.data(), seats, -1, &moves);
      CheckGame(deal, seats, r, moves);
      // A fatal assertion inside CheckGame returns from that function only, so the test has to
      // stop itself.
      if (::testing::Test::HasFatalFailure()) return;
      blocked += r.blocked;
      if (seats == 4) {
        EXPECT_TRUE(std::none_of(moves.begin(), moves.end(), [](const RulesMove& m) { return m.kind == Kind::Draw; }));
        EXPECT_EQ(moves.front().tile, DominoTile(6, 6)) << "the [6|6] is always dealt and opens";
      }
    }
    EXPECT_GT(blocked, 0) << "blocked games happen in " << seats << "-seat play";
  }
}

TEST(RulesOnlyGame, TheHighestDoubleOpensAndTheOtherTilesWait) {
  // Seat 1 holds [5|5] as its last tile and the highest double; its first tile would do too.
  std::array<DominoTile, kSetSize> deal{};
  const DominoTile seat0[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}};
  const DominoTile seat1[] = {{0, 5}, {1, 5}, {2, 3}, {2, 4}, {3, 4}, {1, 1}, {5, 5}};
  std::copy(std::begin(seat0), std::end(seat0), deal.begin());
  std::copy(std::begin(seat1), std::end(seat1), deal.begin() + 7);
  auto rest = CreationOrder();
  int k = 14;
  // Fills slots 14 to 27 with the tiles not dealt above; k reaches 28 because the two hands hold
  // 14 different tiles.
  for (DominoTile t : rest)
    if (std::none_of(deal.begin(), deal.begin() + 14, [&](DominoTile d) { return d.SameTile(t); })) deal[k++] = t;
  ASSERT_EQ(k, kSetSize);
  // The boneyard holds [6|6] but only dealt hands count.
  std::vector<RulesMove> moves;
  const RulesGameResult r = RulesOnlyGame::Play(deal.data(), 2, -1, &moves);
  EXPECT_EQ(r.openingSeat, 1);
  EXPECT_EQ(moves.front().tile, DominoTile(5, 5));
  CheckGame(deal, 2, r, moves);
}

TEST(RulesOnlyGame, WithoutDoublesTheHighestPipSumOpens) {
  std::array<DominoTile, kSetSize> deal{};
  // No hand holds a double. Seat 0's best sum is 6 + 4 = 10 and seat 1's is 6 + 5 = 11, so seat 1
  // opens with [6|5].
  const DominoTile dealt[] = {{0, 1}, {0, 2}, {0, 3}, {6, 4}, {1, 2}, {1, 3}, {1, 4},
                              {0, 5}, {1, 5}, {2, 3}, {6, 5}, {3, 4}, {0, 6}, {1, 6}};
  std::copy(std::begin(dealt), std::end(dealt), deal.begin());
  int k = 14;
  for (DominoTile t : CreationOrder())
    if (std::none_of(deal.begin(), deal.begin() + 14, [&](DominoTile d) { return d.SameTile(t); })) deal[k++] = t;
  ASSERT_EQ(k, kSetSize);
  std::vector<RulesMove> moves;
  const RulesGameResult r = RulesOnlyGame::Play(deal.data(), 2, -1, &moves);
  EXPECT_EQ(r.openingSeat, 1);
  EXPECT_EQ(moves.front().tile, DominoTile(6, 5));
  CheckGame(deal, 2, r, moves);
}

TEST(RulesOnlyGame, ThePreviousWinnerOpensWithAnyTile) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    const auto deal = Shuffled(seed);
    std::vector<RulesMove> moves;
    // Seat 1 is given as the previous winner, so it opens whatever the hands hold; deal[7] is its
    // first tile.
    const RulesGameResult r2 = RulesOnlyGame::Play(deal.data(), 2, 1, &moves);
    EXPECT_EQ(r2.openingSeat, 1);
    EXPECT_EQ(moves.front().tile, deal[7]) << "two seats: the first tile of the hand";
    moves.clear();
    const RulesGameResult r4 = RulesOnlyGame::Play(deal.data(), 4, 3, &moves);
    EXPECT_EQ(r4.openingSeat, 3);
    // Four seats: the lowest double of the hand, else its lowest pip sum.
    const DominoTile* hand = deal.data() + 21;
    // The hand starts at 7 * 3 = 21 for seat 3. All seven tiles are offered, as the table is still
    // empty.
    EXPECT_EQ(moves.front().tile, hand[ComputerChoice(hand, AllOf(7), false)]);
  }
}

TEST(RulesOnlyGame, TheSameSeedDealsTheSameGame) {
  auto a = Shuffled(77), b = Shuffled(77), c = Shuffled(78);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  std::vector<RulesMove> ma, mb;
  RulesOnlyGame::Play(a.data(), 2, -1, &ma);
  // Equal deals must also give equal moves, so Play may not bring in chance of its own.
  RulesOnlyGame::Play(b.data(), 2, -1, &mb);
  EXPECT_EQ(ma, mb);
}
