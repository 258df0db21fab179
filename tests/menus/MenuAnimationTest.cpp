// The shared menu animator on its own: pieces slide in from the offset and back out, the
// exit button pops after them, and pop-ups bounce to full size.

#include <gtest/gtest.h>

#include "menus/MenuAnimation.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class MenuAnimationTest : public testing_support::EngineTest {
 protected:
  // Start and Final give the slide its offset, Final minus Start, here (300, -100). The three
  // pieces share a parent and stand 200 apart, so a piece that ends in another's place misses its
  // check by far more than the tolerance.
  void SetUp() override {
    Scene& scene = LoadScene("Menu", [](Scene&) {});
    GameObject& root = scene.CreateObject("Root");
    animator = &root.AddComponent<MenuAnimation>();
    auto place = [&](const char* name, Vector2 at) {
      GameObject& o = scene.CreateObject(name, &root.transform());
      o.transform().anchoredPosition = at;
      return &o.transform();
    };
    animator->startPosition = place("Start", {0, 0});
    animator->finalPosition = place("Final", {300, -100});
    for (int i = 0; i < 3; ++i) {
      pieces.push_back(place("Piece", {0, 200.0f * i}));
      animator->objectList.push_back(pieces.back());
    }
    exitButton = &scene.CreateObject("Exit", &root.transform()).AddComponent<Button>();
    animator->exitButton = exitButton;
  }

  // Indexes follow the order in which SetUp made the pieces, even after a test has reversed a list
  // of them.
  Vector3 At(int i) const { return pieces[i]->position(); }

  MenuAnimation* animator = nullptr;
  std::vector<RectTransform*> pieces;
  Button* exitButton = nullptr;
};

TEST_F(MenuAnimationTest, ShowSlidesEveryPieceInAlongTheOffsetAndThenPopsTheExit) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "forward");
    // Emptied for each pass, so the comparison with the rest positions below sees just what this
    // ShowMenu recorded.
    animator->objectListFinishPositionList.clear();
    animator->reversteObjectListDirection = reversed;
    // A piece starts at its rest position minus this offset. Forward, that is 300 less in x and
    // 100 more in y; reversed, 300 more in x and 100 less in y.
    const Vector3 offset = Vector3(300, -100) * (reversed ? -1.0f : 1.0f);
    std::vector<Vector3> rest;
    for (int i = 0; i < 3; ++i) rest.push_back(At(i));

    Sequence s = animator->ShowMenu(false, 0);
    // No frame has run yet: ShowMenu itself must move the pieces to their starting places, or they
    // would be seen at rest before sliding in.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), rest[i] - offset) << i;
    ASSERT_EQ(animator->objectListFinishPositionList, rest);
    EXPECT_FLOAT_EQ(exitButton->transform().localScale.x, 0);  // pops only after the pieces

    // Every piece is home by the longest slide plus the longest delay; the exit pops then.
    Seconds(animator->showAnimDuration * 1.2f + 0.02f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Vector3::Distance(At(i), rest[i]), 0, 0.5f) << i;
    // Less than full size here shows that the exit button is still popping when the pieces have
    // arrived.
    EXPECT_LT(exitButton->transform().localScale.x, 1.0f);
    Seconds(0.6f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(exitButton->transform().localScale.x, 1);
  }
}

// The pieces leave to where a forward show would start them, rest minus (300, -100). With the
// reversed flag obeyed they would end at rest plus (300, -100) and miss by twice the offset.
TEST_F(MenuAnimationTest, HideSlidesThePiecesOutTheUnreversedWayAndPopsTheExitAway) {
  animator->reversteObjectListDirection = true;  // not used by the way out
  std::vector<Vector3> rest;
  for (int i = 0; i < 3; ++i) rest.push_back(At(i));
  animator->HideMenu(false, 0);
  Seconds(animator->hideAnimDuration * 1.1f + 0.05f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Vector3::Distance(At(i), rest[i] - Vector3(300, -100)), 0, 0.5f) << i;
  EXPECT_NEAR(exitButton->transform().localScale.x, 0, 1e-3);
}

// With nothing to animate, both sequences must still be returned and must end within three frames.
// The closing reset has no expectation of its own; it only has to cope with an empty list.
TEST_F(MenuAnimationTest, WorksWithNoPiecesAndNoExitButton) {
  animator->objectList.clear();
  animator->exitButton = nullptr;
  Sequence shown = animator->ShowMenu(false, 0);
  Sequence hidden = animator->HideMenu(false, 0);
  Frames(3);
  EXPECT_FALSE(shown.IsActive());
  EXPECT_FALSE(hidden.IsActive());
  animator->ResetObjectListPosition();
}

TEST_F(MenuAnimationTest, PopUpStartsAtNothingWaitsItsDelayAndBouncesToFullSize) {
  RectTransform& t = exitButton->transform();
  const float d = 5.5f;  // 0.55 s of bounces
  animator->PopUpShowAnimation(t, d, 0.3f);
  EXPECT_EQ(t.localScale, Vector3::zero());
  // Stops 0.05 s short of the 0.3 s delay, so the scale must still be zero.
  Seconds(0.25f);
  EXPECT_EQ(t.localScale, Vector3::zero());
  float peak = 0;
  // These frames have to cover the last 0.05 s of delay and the 0.55 s of bounces. The peak is
  // sampled once a frame and can fall just beside the true top, hence the tolerance on 1.2.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    peak = std::max(peak, t.localScale.x);
  }
  EXPECT_NEAR(peak, 1.2f, 0.03f);
  EXPECT_EQ(t.localScale, Vector3::one());
}

TEST_F(MenuAnimationTest, ObjectListShowFromStartReversesTheListInPlace) {
  MenuAnimation::PieceList list(animator->objectList);
  const Vector3 rest = At(0);
  // The flag turns the order of the list round but not the slide: the piece still starts at rest
  // minus (300, -100).
  animator->ObjectListShowFromStart(list, *animator->startPosition, *animator->finalPosition, true);
  EXPECT_EQ(list.front().get(), pieces[2]);
  EXPECT_EQ(list.back().get(), pieces[0]);
  EXPECT_EQ(At(0), rest - Vector3(300, -100));
  Seconds(animator->showAnimDuration * 1.2f + 0.05f);
  EXPECT_NEAR(Vector3::Distance(At(0), rest), 0, 0.5f);
}

}  // namespace
