#include <gtest/gtest.h>

#include "MatchTestSupport.h"

using namespace engine;

namespace {

void ExpectAt(const ReturnRockPosition& p, Vector3 where, float rotation, const char* what) {
  EXPECT_NEAR(p.position.x, where.x, 1e-3) << what;
  EXPECT_NEAR(p.position.y, where.y, 1e-3) << what;
  EXPECT_EQ(p.rotation, rotation) << what;
}

}  // namespace

class TableLine : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Build();
    Frames(1);
    computer = m.seats[1];
  }
  ReturnRockPosition Play(int top, int bottom, PlayerView* who = nullptr) {
    return m.table->AddRock(Rock(top, bottom), who ? who : computer, false, false);
  }
  // The real table with its turning area resized, for the geometry of small tables.
  void BuildWithArea(Vector2 size) {
    Build();
    // The area follows the field's frame; here it is given a size of its own.
    RectTransform& area = *m.table->tableArea;
    area.anchorMin = area.anchorMax = {0.5f, 0.5f};
    area.anchoredPosition = {0, 0};
    area.sizeDelta = size;
    Frames(1);
    computer = m.seats[1];
  }
  PlayerView* computer = nullptr;
};

TEST_F(TableLine, AFirstDoubleLiesAcrossAndTheNextTileSitsAHalfStepAway) {
  ExpectAt(Play(3, 3), {0, 0}, 90, "first double");
  EXPECT_EQ(m.table->TopNumber(), 3);
  EXPECT_EQ(m.table->BottomNumber(), 3);
  ExpectAt(Play(3, 5), {0, H - W / 2}, 180, "next at the top");
  EXPECT_EQ(m.table->TopNumber(), 5);
  EXPECT_EQ(m.table->BottomNumber(), 3);
}

TEST_F(TableLine, AnUprightFirstTileAndTheRotationAtEachEnd) {
  ExpectAt(Play(5, 2), {0, 0}, 0, "first");
  EXPECT_EQ(m.table->topTableRock.rockState, RockState::Start);
  ExpectAt(Play(5, 1), {0, H}, 180, "top half to the top end");
  EXPECT_EQ(m.table->TopNumber(), 1);
  ExpectAt(Play(2, 4), {0, -H}, 0, "top half to the bottom end");
  ExpectAt(Play(6, 4), {0, -2 * H}, 180, "bottom half to the bottom end");
  EXPECT_EQ(m.table->BottomNumber(), 6);
  EXPECT_EQ(m.table->RockValidating(*Rock(1, 0)), true);
  EXPECT_EQ(m.table->RockValidating(*Rock(0, 0)), false);
}

TEST_F(TableLine, TheLineTurnsNearTheEdgeAndLaterTilesAreFlipped) {
  // The game screen's table: bounds 1000 / 2.1 from the centre of the line, so the top end
  // has room for a double below y 224 and for a tile below y 308.
  Play(5, 2);
  ExpectAt(Play(5, 5), {0, H / 2 + W / 2}, 90, "a double across");
  ExpectAt(Play(5, 1), {0, 1.5f * H}, 180, "after the double");
  ExpectAt(Play(1, 3), {-H / 4, 1.5f * H + H / 2 + W / 2}, -90, "no room for a double: crosswise");
  EXPECT_EQ(m.table->topTableRock.rockState, RockState::Horizontal);
  EXPECT_FALSE(m.table->topTableRock.revers);
  ExpectAt(Play(3, 4), {-H / 4 - H / 2 - W / 2, 1.5f * H + H / 2 + W / 2 - H / 4}, 0, "beside it, flipped from 180");
  EXPECT_TRUE(m.table->topTableRock.revers);
  EXPECT_EQ(m.table->topTableRock.rockState, RockState::Vertical);
  // Now running down: a double lies across (not flipped), then tiles flip.
  const Vector3 beside = m.table->topTableRock.position;
  ExpectAt(Play(4, 4), beside + Vector3(0, -H / 2 - W / 2), 90, "double after the turn");
  ExpectAt(Play(4, 1), beside + Vector3(0, -H / 2 - W / 2) + Vector3(0, W / 2 - H), 0, "after the double, flipped");
  EXPECT_EQ(m.table->TopNumber(), 1);
  // The bottom end is untouched by all this.
  EXPECT_EQ(m.table->bottomTableRock.rockState, RockState::Start);
  EXPECT_FALSE(m.table->bottomTableRock.revers);
}

TEST_F(TableLine, WithNoRoomForATileTheEndStepsAsideAndTheLineShifts) {
  // A short table: no room for even one more tile above the first.
  BuildWithArea({1100, 300});
  Play(5, 2);
  const float rootX = m.table->lineRoot->localPosition().x;
  ExpectAt(Play(5, 1), {0, H}, 180, "the first step is always straight");
  ExpectAt(Play(1, 4), {0 + W / 2 - H, H + W / 2}, -90, "aside, to the left");
  EXPECT_EQ(m.table->topTableRock.rockState, RockState::Aside);
  ExpectAt(Play(4, 0), {W / 2 - H - H / 4, H + W / 2 - 3 * H / 4}, 0, "back down, flipped");
  EXPECT_TRUE(m.table->topTableRock.revers);
  // The table is wide enough here, so the line did not move.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(m.table->lineRoot->localPosition().x, rootX);
}

TEST_F(TableLine, ANarrowTableShiftsTheLineBackByATileLength) {
  BuildWithArea({200, 900});
  const float rootX = m.table->lineRoot->localPosition().x;
  Play(5, 2);
  Play(5, 1);
  Play(1, 3);  // y 336 + 168 > 900 / 2.1: the next top tile turns
  EXPECT_EQ(m.table->topTableRock.rockState, RockState::Vertical);
  Play(3, 4);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(m.table->lineRoot->localPosition().x, rootX + H) << "the top end turned left: the line moves right";
  // The bounds stay where the table is: once shifted, the line has room on its left again.
  Play(2, 6);
  Play(6, 0);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(m.table->lineRoot->localPosition().x, rootX + H);
}

TEST_F(TableLine, BothEndsMatchingTilesGoTopForTheComputerAndByDistanceForTheHuman) {
  Build({2, true});
  Frames(1);
  PlayerView* human = m.seats[0];
  computer = m.seats[1];
  Play(3, 3);
  // Ends both at the origin: exactly as far from both, so the bottom end.
  RockView* equal = Rock(3, 1);
  equal->transform().SetPosition(Vector3(200, 0));
  EXPECT_FALSE(m.table->AddRock(equal, human, false, false).isTopConnect);
  EXPECT_EQ(m.table->BottomNumber(), 1);
  EXPECT_EQ(TableController::handposition, Vector3(200, 0));

  // Top end 3 still at the origin, bottom end 1 at (0, -90).
  RockView* both = Rock(1, 3);
  both->transform().SetPosition(Vector3(0, -70));
  EXPECT_FALSE(m.table->AddRock(both, human, false, false).isTopConnect) << "dropped nearer the bottom end";
  // Both ends show 3 now; a drop above the line goes to the top.
  RockView* high = Rock(3, 6);
  high->transform().SetPosition(Vector3(0, 50));
  EXPECT_TRUE(m.table->AddRock(high, human, false, false).isTopConnect);
  EXPECT_EQ(m.table->TopNumber(), 6);

  // The computer takes the top whatever the geometry.
  Build();
  Frames(1);
  computer = m.seats[1];
  Play(3, 3);
  RockView* c = Rock(3, 5);
  c->transform().SetPosition(Vector3(0, -500));
  EXPECT_TRUE(m.table->AddRock(c, computer, false, false).isTopConnect);
}
