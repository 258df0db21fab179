// The rank ladder's counting: which games count at which rank, the rows, the climb and the
// shares shown as progress.

#include <gtest/gtest.h>

#include "platform/kvstore.h"
#include "state/AchivmentsManager.h"
#include "state/PrefsManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class RanksTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    manager = &SceneManager::PersistentScene().CreateObject("AchivmentsManager").AddComponent<AchivmentsManager>();
  }
  void TearDown() override { KeyValueStore::SetCurrent(KeyValueStore::InMemory()); }
  AchivmentsData Stored() const {
    AchivmentsData d;
    AchivmentsData::FromJson(nlohmann::json::parse(PrefsManager::Achievements()), d);
    return d;
  }
  AchivmentsManager* manager = nullptr;
};

TEST_F(RanksTest, TenGamesTwoWinsInARowAndTwoRoundsInARowLeaveAmateur) {
  for (int i = 0; i < 8; ++i) manager->LoseGame(1, 1);  // any game counts at rank 0
  manager->WinRound(1, 1);
  manager->LoseRound(1, 1);  // the row breaks before its goal
  manager->WinRound(1, 1);
  manager->WinRound(1, 1);
  manager->LoseRound(1, 1);  // a row at its goal stays
  EXPECT_EQ(manager->data.roundRow, 2);
  manager->WinGame(1, 1);
  EXPECT_EQ(manager->GetRank(), 0);
  manager->WinGame(1, 1);
  EXPECT_EQ(manager->GetRank(), 1);
  EXPECT_EQ(manager->data.gamesPlayed, 0);
  EXPECT_EQ(manager->data.gamesRow, 0);
  EXPECT_EQ(manager->data.roundRow, 0);
  EXPECT_EQ(Stored().rank, 1) << "kept after every report";
  EXPECT_EQ(manager->strings.Ranks[manager->GetRank()].rank, "Rookie");
  EXPECT_EQ(manager->strings.RanksAR[manager->GetRank()].rank, "متدرب");
}

TEST_F(RanksTest, WhichGamesCountDependsOnTheRank) {
  struct Case {
    int rank, pts, rounds;
    bool win;
    int rowBefore;              // games won in a row before the report, from 0 played
    int gamesPlayed, gamesRow;  // after it
  };
  const Case cases[] = {
      {1, 100, 12, true, 1, 1, 2},   // a big enough game counts for both
      {1, 100, 6, true, 1, 1, 2},    // the points target alone is enough
      {1, 50, 12, true, 1, 1, 2},    // and so is the rounds target alone
      {1, 99, 11, true, 1, 0, 2},    // just short of both: not played, but any win adds to the row
      {1, 50, 6, true, 1, 0, 2},
      {3, 100, 12, true, 1, 0, 0},   // at rank 3 a 12-round win breaks the row
      {3, 250, 20, true, 1, 1, 2},
      {3, 250, 20, false, 1, 1, 0},  // a loss breaks a row short of its goal
      {3, 250, 20, false, 2, 1, 2},  // and keeps one that has reached it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << " pts " << c.pts << " rounds " << c.rounds);
    manager->SetProgress(c.rowBefore, 0, 0, c.rank);
    if (c.win) manager->WinGame(c.pts, c.rounds);
    else manager->LoseGame(c.pts, c.rounds);
    EXPECT_EQ(manager->data.gamesPlayed, c.gamesPlayed);
    EXPECT_EQ(manager->data.gamesRow, c.gamesRow);
    EXPECT_EQ(manager->GetRank(), c.rank);
    EXPECT_EQ(Stored().gamesRow, c.gamesRow);
  }
}

// The kind of game that counts everywhere is the table's largest targets.
TEST_F(RanksTest, TheLongestGameCountsForEveryGoalOfEveryRank) {
  const AchivmentsStrings::GameKind longest = manager->strings.LongestGame();
  EXPECT_EQ(longest.pts, 250);
  EXPECT_EQ(longest.rounds, 20);
  for (const RankCondition& c : manager->strings.Conditions)
    for (const GameType* goal : {&c.playGames, &c.gamesRow, &c.roundsRow})
      EXPECT_TRUE(goal->Counts(longest.pts, longest.rounds));
}

TEST_F(RanksTest, ProgressAveragesTheThreeGoalsEachCappedAtOne) {
  manager->SetProgress(1, 3, 5, 0);  // 1 of 2 in a row, 3 of 2 rounds, 5 of 10 played
  EXPECT_FLOAT_EQ(manager->GetProgress(), (0.5f + 0.5f + 1.0f) / 3.0f);
  // The top rank still clears its counters when its goals are met.
  manager->SetProgress(4, 4, 100, 6);
  manager->CheckConditions();
  EXPECT_EQ(manager->GetRank(), 6);
  EXPECT_EQ(manager->data.gamesPlayed, 0);
}

}  // namespace
