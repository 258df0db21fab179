// The component-driven game and the rules-only game are the same game: for one deal they
// make the same plays and draws and end the same way.

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/HeadlessMatch.h"
#include "match/RoundOneFlag.h"
#include "sim/RulesOnlyGame.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// What the rules-only game leaves on the table, in the snapshot's terms.
MatchSnapshot Replay(const std::vector<DominoTile>& deal, int seats, const std::vector<RulesMove>& moves) {
  MatchSnapshot s;
  for (int p = 0; p < seats; ++p) s.hands.emplace_back(deal.begin() + 7 * p, deal.begin() + 7 * p + 7);
  if (seats == 2) s.boneyard.assign(deal.begin() + 14, deal.end());
  for (const RulesMove& m : moves) {
    auto& hand = s.hands[m.seat];
    if (m.kind == RulesMove::Kind::Draw) {
      hand.push_back(s.boneyard.front());
      s.boneyard.erase(s.boneyard.begin());
    } else if (m.kind == RulesMove::Kind::Play) {
      hand.erase(std::find(hand.begin(), hand.end(), m.tile));
      s.line.push_back(m.tile);
    }
  }
  return s;
}

class SameGame : public testing_support::EngineTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(SameGame, ComponentsAndRulesMakeTheSameMovesForManySeeds) {
  const int seats = GetParam();
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  RoundOneFlag::Set(1);  // ordinary shuffled deals
  HeadlessMatchOptions o;
  o.seats = seats;
  HeadlessGameRunner runner(o);
  int blocked = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    const HeadlessGameRunner::Result r = runner.PlayOne();
    ASSERT_EQ(r.fault, "");
    ASSERT_EQ(r.deal.size(), 28u);
    const HeadlessMatch& m = runner.match();

    std::vector<RulesMove> moves;
    const RulesGameResult expected = RulesOnlyGame::Play(r.deal.data(), seats, -1, &moves);
    const MatchSnapshot want = Replay(r.deal, seats, moves);
    const MatchSnapshot got = TakeSnapshot(m);
    EXPECT_EQ(got.line, want.line);
    EXPECT_EQ(got.hands, want.hands);
    EXPECT_EQ(got.boneyard, want.boneyard);
    EXPECT_EQ(r.winner, expected.winner);
    EXPECT_EQ(r.blocked, expected.blocked);
    EXPECT_EQ(r.turns, expected.turns);
    blocked += expected.blocked;
    if (HasFailure()) return;
  }
  EXPECT_GT(blocked, 0);
}

// The human's seat played through the touch handlers with the computer's choice makes the
// same game, and the games form a match: each opens with the previous winner, whose
// opening turn counts once. (A tile fitting both ends of a first double joins the bottom
// end when the human drops it, as the ends lie at one point; the rules put it on top, so
// those games differ and are left out.)
TEST(SameMatch, TheHumansTouchesPlayTheRulesGameAndTurnsCountFromTheOpeningSeat) {
  testing_support::EngineHarness harness;
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  RoundOneFlag::Set(1);
  HeadlessMatchOptions o;
  o.humanSeat = o.humanBot = true;
  HeadlessGameRunner runner(o);
  Random::InitState(33);
  int lastWinner = -1, compared = 0, openedByTheComputer = 0;
  for (int g = 0; g < 40; ++g) {
    SCOPED_TRACE("game " + std::to_string(g));
    const HeadlessGameRunner::Result r = runner.PlayOne();
    ASSERT_EQ(r.fault, "");
    std::vector<RulesMove> moves;
    const RulesGameResult expected = RulesOnlyGame::Play(r.deal.data(), 2, lastWinner, &moves);
    if (TakeSnapshot(runner.match()).line == Replay(r.deal, 2, moves).line) {
      ++compared;
      EXPECT_EQ(r.winner, expected.winner);
      EXPECT_EQ(r.turns, expected.turns);
      openedByTheComputer += lastWinner == 1;
    }
    lastWinner = r.winner;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(compared, 30);
  EXPECT_GT(openedByTheComputer, 5);
}

INSTANTIATE_TEST_SUITE_P(Seats, SameGame, ::testing::Values(2, 4));
