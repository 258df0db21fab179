/*
 * Follows a panel through showing and hiding, with and without animation. RecordingView logs the
 * four hooks, so a test can check their order against the panel's active state, alpha and scale.
 * Start values are read straight after the call and end values once enough time has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ModalView.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using ZelboHelpers::ModalView;
using Anim = ModalView::ShowHideAnimation;

// Records its hooks in order.
class RecordingView : public ModalView {
 public:
  std::vector<std::string> calls;
  void HandleWillShow() override { calls.push_back("will show"); }
  void HandleDidShow() override { calls.push_back("did show"); }
  void HandleWillHide() override { calls.push_back("will hide"); }
  void HandleDidHide() override { calls.push_back("did hide"); }
};

class ModalViewTest : public testing_support::EngineTest {
 protected:
  // The active state is set last, once the view's fields are filled in, and one frame then runs
  // before the test acts. The close button keeps its default place, which is where Tap({0, 0})
  // lands.
  RecordingView& Build(Anim anim, bool startShown) {
    RecordingView* made = nullptr;
    LoadScene("Modal", [&](Scene& s) {
      GameObject& root = s.CreateObject("Root");
      root.AddComponent<Canvas>();
      root.transform().StretchToParent();
      GameObject& panel = s.CreateObject("Panel", &root.transform());
      panel.transform().sizeDelta = {600, 600};
      GameObject& close = s.CreateObject("Close", &panel.transform());
      close.transform().sizeDelta = {200, 200};
      close.AddComponent<Image>();
      close_ = &close.AddComponent<Button>();
      made = &panel.AddComponent<RecordingView>();
      made->showHideAnimation = anim;
      made->animatedRectTransform = panel.transform();
      made->animatedCanvasGroup = panel.AddComponent<CanvasGroup>();
      made->closeButtons = {close_};
      panel.SetActive(startShown);
    });
    Frames(1);
    return *made;
  }
  Button* close_ = nullptr;
};

TEST_F(ModalViewTest, ShowingAShownPanelOrHidingAHiddenOneDoesNothing) {
  RecordingView& shown = Build(Anim::FadeAndScale, true);
  EXPECT_FLOAT_EQ(shown.Show().Duration(), 0);
  EXPECT_TRUE(shown.calls.empty());
  // Switched off directly, without Hide, so the next call has to go by the panel's real state.
  shown.gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(shown.Hide().Duration(), 0);
  EXPECT_TRUE(shown.calls.empty());
  EXPECT_FALSE(shown.gameObject().activeSelf());
}

TEST_F(ModalViewTest, WithoutAnimationTheHookThenThePanelThenTheDidShow) {
  RecordingView& view = Build(Anim::None, false);
  view.Show();
  EXPECT_TRUE(view.gameObject().activeSelf());
  // Even without animation "did show" is not called inside Show; it arrives in the frames that
  // follow.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"will show"}));
  EXPECT_FLOAT_EQ(view.animatedCanvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(view.transform().localScale.x, 1);
  Frames(2);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"will show", "did show"}));
}

TEST_F(ModalViewTest, FadesAndGrowsInAndACloseButtonFadesItOut) {
  RecordingView& view = Build(Anim::FadeAndScale, false);
  view.Show();
  // No frame has run yet: Show itself sets the start values, so the panel cannot flash at full
  // size first.
  EXPECT_FLOAT_EQ(view.animatedCanvasGroup->alpha, 0);
  EXPECT_FLOAT_EQ(view.transform().localScale.x, 0.5f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(view.animatedCanvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(view.transform().localScale.x, 1);
  int closed = 0;
  view.OnCloseClicked.Subscribe([&] { ++closed; });
  Tap({0, 0});
  EXPECT_EQ(closed, 1);
  // The view stops counting as shown when the hide begins, before the time for the fade has run.
  EXPECT_FALSE(view.IsShowed());
  Seconds(0.3f);
  EXPECT_FALSE(view.gameObject().activeSelf());
  // Hiding ends at the same half scale that showing starts from.
  EXPECT_NEAR(view.transform().localScale.x, 0.5f, 1e-4);
  EXPECT_EQ(view.calls.back(), "did hide");
}

TEST_F(ModalViewTest, AHideDuringAShowStartsFromWhereTheShowGotTo) {
  RecordingView& view = Build(Anim::Fade, false);
  view.Show();
  Seconds(0.1f);
  const float reached = view.animatedCanvasGroup->alpha;
  // Guards the checks below: with the show barely begun or already finished, they could not tell a
  // smooth turn from a jump.
  ASSERT_GT(reached, 0.2f);
  ASSERT_LT(reached, 0.8f);
  view.Hide();
  Frames(1);
  // One frame into the hide, alpha is no higher than where the show got to and has not dropped to
  // nothing.
  EXPECT_LE(view.animatedCanvasGroup->alpha, reached);
  EXPECT_GT(view.animatedCanvasGroup->alpha, 0.1f);
  Seconds(0.3f);
  EXPECT_FALSE(view.gameObject().activeSelf());
  // And a show after that comes back in full.
  view.Show();
  // The show that was cut short must not hold back a later one.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(view.animatedCanvasGroup->alpha, 1);
  EXPECT_TRUE(view.IsShowed());
}

}  // namespace
