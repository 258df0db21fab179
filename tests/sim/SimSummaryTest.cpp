#include <gtest/gtest.h>

#include "sim/SimSummary.h"

TEST(SimSummary, TheJsonSummaryHasItsMembersInOrder) {
  SimSummary s(2);
  s.Add(0, false, 10);
  s.Add(1, true, 20);
  s.Add(0, false, 15);
  s.seconds = 0.5;
  // Turns average (10 + 20 + 15) / 3 = 15; 3 games in 0.5 seconds give 6.
  EXPECT_EQ(s.ToJson().dump(),
            R"({"games":3,"wins_per_seat":[2,1],"domino_wins":2,"blocked":1,"avg_turns":15.0,"games_per_second":6.0})");
  SimSummary none(4);
  EXPECT_EQ(none.ToJson().dump(),
            R"({"games":0,"wins_per_seat":[0,0,0,0],"domino_wins":0,"blocked":0,"avg_turns":0.0,"games_per_second":0.0})");
}

TEST(SimSummary, PointsMatchesAddTheirMembersOnlyWhenPlayed) {
  SimSummary s(2);
  s.PlayPointsMatches();
  s.Add(0, false, 10);
  const int first[] = {35, 10};
  s.AddPoints(first, -1);
  s.Add(1, true, 12);
  const int second[] = {0, 95};
  s.AddPoints(second, 1);
  EXPECT_EQ(s.ToJson().dump(),
            R"({"games":2,"wins_per_seat":[1,1],"domino_wins":1,"blocked":1,"avg_turns":11.0,"games_per_second":0.0,)"
            R"("points_per_seat":[35,105],"matches_per_seat":[0,1]})");
  EXPECT_NE(s.ToText().find("matches won per seat: 0 1"), std::string::npos);
}
