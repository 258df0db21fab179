// The component-driven game and the rules-only game are the same game: for one deal they
// make the same plays and draws and end the same way.

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/HeadlessMatch.h"
#include "match/GamePace.h"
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

// The component game ended as the rules game did, with the same tiles everywhere.
void ExpectSameGame(const HeadlessGameRunner::Result& r, const HeadlessMatch& m, int seats,
                    const std::vector<RulesMove>& moves, const RulesGameResult& expected) {
  const MatchSnapshot want = Replay(r.deal, seats, moves);
  const MatchSnapshot got = TakeSnapshot(m);
  EXPECT_EQ(got.line, want.line);
  EXPECT_EQ(got.hands, want.hands);
  EXPECT_EQ(got.boneyard, want.boneyard);
  EXPECT_EQ(r.winner, expected.winner);
  EXPECT_EQ(r.blocked, expected.blocked);
  EXPECT_EQ(r.turns, expected.turns);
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
    ExpectSameGame(r, m, seats, moves, expected);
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

namespace {

struct Way {
  DominoRules::PlayMode mode;
  std::vector<DominoRules::Strength> strengths;
  int seats = 2;
};

class SameGameEveryWay : public testing_support::EngineTest, public ::testing::WithParamInterface<Way> {};

RulesGameSetup SetupOf(const Way& way) {
  RulesGameSetup setup;
  setup.mode = way.mode;
  for (std::size_t s = 0; s < way.strengths.size(); ++s) setup.strength[s] = way.strengths[s];
  return setup;
}

}  // namespace

// Each way to play and each strength that draws no numbers makes the same game on the
// components as in the rule functions: the same moves, the same end, the same points.
TEST_P(SameGameEveryWay, ComponentsAndRulesMakeTheSameGameAndPoints) {
  const Way& way = GetParam();
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  RoundOneFlag::Set(1);
  HeadlessMatchOptions o;
  o.seats = way.seats;
  o.mode = way.mode;
  o.strengths = way.strengths;
  HeadlessGameRunner runner(o);
  const RulesGameSetup setup = SetupOf(way);
  int scored = 0;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    const HeadlessGameRunner::Result r = runner.PlayOne();
    ASSERT_EQ(r.fault, "");
    std::vector<RulesMove> moves;
    const RulesGameResult expected = RulesOnlyGame::Play(r.deal.data(), way.seats, setup, -1, &moves);
    ExpectSameGame(r, runner.match(), way.seats, moves, expected);
    EXPECT_EQ(r.gameScore, expected.score);
    EXPECT_EQ(r.playPoints, std::vector<int>(expected.playPoints, expected.playPoints + way.seats));
    if (way.mode == DominoRules::PlayMode::Block) {
      EXPECT_EQ(TakeSnapshot(runner.match()).boneyard.size(), way.seats == 2 ? 14u : 0u) << "nobody draws in Block";
    }
    for (int p : r.playPoints) scored += p;
    if (HasFailure()) return;
  }
  if (way.mode == DominoRules::PlayMode::AllFives) {
    EXPECT_GT(scored, 0);
  }
}

using DominoRules::PlayMode;
using DominoRules::Strength;
INSTANTIATE_TEST_SUITE_P(
    Ways, SameGameEveryWay,
    ::testing::Values(Way{PlayMode::Block, {}}, Way{PlayMode::AllFives, {}}, Way{PlayMode::Draw, {Strength::Hard, Strength::Normal}},
                      Way{PlayMode::Block, {Strength::Normal, Strength::Hard}},
                      Way{PlayMode::AllFives, {Strength::Hard, Strength::Hard}},
                      Way{PlayMode::AllFives, {Strength::Hard, Strength::Normal, Strength::Hard, Strength::Normal}, 4}));

// The pace changes timings only: at Fast every deal still makes the rules' game.
TEST(SamePace, TheFastPacePlaysTheRulesGames) {
  testing_support::EngineHarness harness;
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  RoundOneFlag::Set(1);
  HeadlessGameRunner runner(HeadlessMatchOptions{});
  GamePace::Set(GamePace::Pace::Fast);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    const HeadlessGameRunner::Result r = runner.PlayOne();
    ASSERT_EQ(r.fault, "");
    std::vector<RulesMove> moves;
    const RulesGameResult expected = RulesOnlyGame::Play(r.deal.data(), 2, -1, &moves);
    ExpectSameGame(r, runner.match(), 2, moves, expected);
  }
  GamePace::Set(GamePace::Pace::Normal);
}
