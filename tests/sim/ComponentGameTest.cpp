// Whole games on the game screen's own table, run by the simulator's runner.

#include <gtest/gtest.h>

#include <set>
#include <algorithm>
#include <cmath>

#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/Player.h"
#include "match/PlayerView.h"
#include "match/RoundController.h"
#include "match/RoundOneFlag.h"
#include "progression/OpponentGenericData.h"
#include "match/TableController.h"
#include "match/RockView.h"
#include "sim/HeadlessMatch.h"
#include "sim/HumanSeatBot.h"
#include "support/EngineFixture.h"

using namespace engine;

// Each test starts on a new in-memory key-value store, so no saved progress carries over. The flag
// at 1 gives ordinary shuffled deals.
class ComponentGame : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    RoundOneFlag::Set(1);
  }
};

TEST_F(ComponentGame, ComputerSeatsPlayGamesToTheirEndWithEveryCheckHolding) {
  for (int seats : {2, 4}) {
    SCOPED_TRACE(seats);
    HeadlessMatchOptions o;
    o.seats = seats;
    HeadlessGameRunner runner(o);
    // Seeded once before the loop: the games carry on one random sequence, so they can differ from
    // each other and still repeat on the next run.
    Random::InitState(5);
    for (int g = 0; g < 5; ++g) {
      const HeadlessGameRunner::Result r = runner.PlayOne();
      ASSERT_EQ(r.fault, "") << "game " << g;
      EXPECT_EQ(r.deal.size(), 28u);
      // A seat must be named the winner even when the game ended blocked.
      EXPECT_GE(r.winner, 0);
    }
  }
}

// Without the game's assets the simulator brings its own opponents: enough for four
// computer seats, so no game complains of a missing one.
TEST_F(ComponentGame, FourComputerSeatsEachGetAnOpponentWithoutTheGamesRoster) {
  OpponentGenericData::Instance()->genericOpponentsList.clear();
  HeadlessMatchOptions o;
  o.seats = 4;
  HeadlessGameRunner runner(o);
  Random::InitState(9);
  for (int g = 0; g < 3; ++g) ASSERT_EQ(runner.PlayOne().fault, "") << "game " << g;
  EXPECT_EQ(CountLogged("roster is too small"), 0);
  EXPECT_EQ(CountLogged("no opponent record"), 0);
  std::set<const Player*> bound;
  for (PlayerView* seat : runner.match().seats) bound.insert(seat->opponentView.get());
  EXPECT_EQ(bound.size(), 4u);
  EXPECT_EQ(bound.count(nullptr), 0u);
}

TEST_F(ComponentGame, WholeGamesRunThroughTheHumansTouchHandlers) {
  HeadlessMatchOptions o;
  o.humanSeat = o.humanBot = true;
  HeadlessGameRunner runner(o);
  Random::InitState(21);
  int plays = 0, draws = 0, humanWins = 0;
  for (int g = 0; g < 6; ++g) {
    const HeadlessGameRunner::Result r = runner.PlayOne();
    ASSERT_EQ(r.fault, "") << "game " << g;
    const HumanSeatBot* bot = runner.match().driver->GetComponent<HumanSeatBot>();
    plays += bot->plays;
    draws += bot->draws;
    // Seat 0 is the human's.
    humanWins += r.winner == 0;
  }
  // Checked over all six games, since a single one may well end without a draw or a human win.
  EXPECT_GT(plays, 0);
  EXPECT_GT(draws, 0);
  EXPECT_GT(humanWins, 0);
  EXPECT_EQ(RoundController::Instance()->roundOpponents.size(), 2u) << "one match: the same two records throughout";
}

// The field is the real table's at every window shape: taller on a tall phone, where the
// line runs on into the extra room, and as authored on a tablet; no tile leaves it.
TEST_F(ComponentGame, TheLineStaysInsideTheFieldAtTheTallestAndTheShortestShape) {
  struct Shape {
    const char* name;
    int width, height;
    float fieldHeight;  // 1140 as authored, and the 552 units a 9:20 window adds
  };
  for (const Shape& shape : {Shape{"9:20", 1080, 2400, 1140 + 552}, Shape{"3:4", 768, 1024, 1140}}) {
    SCOPED_TRACE(shape.name);
    Screen::SetResolution(shape.width, shape.height, 0);
    HeadlessGameRunner runner(HeadlessMatchOptions{});
    Random::InitState(11);
    float reach = 0;  // the farthest a line tile's centre got from the field's middle row
    for (int g = 0; g < 40; ++g) {
      const HeadlessGameRunner::Result r = runner.PlayOne();
      ASSERT_EQ(r.fault, "") << "game " << g;
      const RectTransform& field = *runner.match().frame;
      ASSERT_NEAR(field.rect().height, shape.fieldHeight, 0.5f);
      for (const auto& rock : runner.match().table->rocksOnTable)
        if (rock) reach = std::max(reach, std::abs(field.InverseTransformPoint(rock->transform().position().xy()).y));
    }
    // The authored bounds stop an end turning at 1000 / 2.1 from the middle.
    if (shape.fieldHeight > 1140) {
      EXPECT_GT(reach, 1000 / 2.1f) << "the line never used the extra height";
    }
  }
}
