/*
 * Checks how a window size becomes a canvas resolution, a scale factor and a camera size. Each
 * test sets the screen first, then builds a scene with one controller, and some change the screen
 * again afterwards to see the controller follow. The screen is shared by the whole process, so
 * TearDown puts it back.
 */
#include <gtest/gtest.h>

#include "kit/LayoutController.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using ZelboHelpers::LayoutController;
using Device = LayoutController::DeviceType;
using Match = LayoutController::MatchMode;

// Matching the width gives a height of width * h / w, as in 1242 * 2340 / 1080 = 2691. Matching
// the height gives 2208 * 1080 / 2340, about 1019 wide. In landscape the 1242 becomes the height.
struct FitCase {
  const char* shape;
  int w, h;
  Device device;
  Match match;
  Vector2 canvas;  // expected fitted canvas resolution
};

// Portrait phones keep the 1242 width and grow taller; the 3:4 tablet keeps its 1536 width.
const FitCase kFits[] = {
    {"9:16 phone", 1080, 1920, Device::Phone, Match::MatchReferenceWidth, {1242.f, 2208.f}},
    {"9:19.5 phone", 1080, 2340, Device::Phone, Match::MatchReferenceWidth, {1242.f, 2691.f}},
    {"3:4 tablet", 1536, 2048, Device::Tablet, Match::MatchReferenceWidth, {1536.f, 2048.f}},
    {"9:19.5 by height", 1080, 2340, Device::Phone, Match::MatchReferenceHeight, {2208.f * 1080 / 2340, 2208.f}},
    {"landscape phone", 1920, 1080, Device::Phone, Match::MatchReferenceWidth, {1242.f * 1920 / 1080, 1242.f}},
};

class LayoutControllerTest : public testing_support::EngineTest {
 protected:
  // Both match modes get the same value, so a case need not care which one its device reads.
  LayoutController& Build(Device device, Match match) {
    LayoutController* made = nullptr;
    LoadScene("Layout", [&](Scene& s) {
      made = &s.CreateObject("Layout").AddComponent<LayoutController>();
      made->targetDevice = device;
      made->phoneMatchMode = match;
      made->tabletMatchMode = match;
    });
    return *made;
  }
  void TearDown() override {
    Screen::SetResolution(1242, 2208, 0);
    EngineTest::TearDown();
  }
};

TEST_F(LayoutControllerTest, FitsEachWindowShapeWithoutCuttingOrStretching) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.shape);
    Screen::SetResolution(c.w, c.h, 0);
    LayoutController& layout = Build(c.device, c.match);
    const Vector2 canvas = layout.CurrentCanvasResolution();
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.5f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.5f);
    // Same shape as the window: nothing stretched.
    EXPECT_NEAR(canvas.x / canvas.y, static_cast<float>(c.w) / c.h, 1e-4f);
    // Pixels per canvas unit: 2340 / 2691 is about 0.87, the same as 1080 / 1242 across.
    EXPECT_NEAR(layout.canvasScaleFactor(), c.h / canvas.y, 1e-4f);
  }
}

TEST_F(LayoutControllerTest, AutoPicksTheDeviceFromTheScreenAndTheCameraFollows) {
  Screen::SetResolution(1536, 2048, 264);  // about 9.7 inches
  LayoutController& layout = Build(Device::Auto, Match::MatchReferenceWidth);
  EXPECT_EQ(layout.CurrentLayoutDevice(), Device::Tablet);
  EXPECT_NEAR(layout.cameraOrthographicSize(), 8.f, 1e-4f);  // half-width 6 over a 3:4 window
  // About 6.1 inches. No frame runs before the next check, so the answer cannot depend on a
  // per-frame update.
  Screen::SetResolution(1080, 2340, 420);
  EXPECT_EQ(layout.CurrentLayoutDevice(), Device::Phone);
}

TEST_F(LayoutControllerTest, ReportsEveryResizeOnceFromTheFirstFrame) {
  Screen::SetResolution(1080, 1920, 0);
  LayoutController& layout = Build(Device::Phone, Match::MatchReferenceWidth);
  int changes = 0;
  // Subscribed after the build but before a frame has run, so the first report must come from a
  // frame.
  layout.OnLayoutChanged.Subscribe([&] { ++changes; });
  Frames(3);
  EXPECT_EQ(changes, 1);  // the first frame always counts
  Screen::SetResolution(1080, 2340, 0);
  Frames(2);
  EXPECT_EQ(changes, 2);
  // Half-width 4.5 over a 1080 by 2340 window gives 9.75.
  EXPECT_NEAR(layout.cameraOrthographicSize(), 4.5f * 2340 / 1080, 1e-3f);
  EXPECT_FLOAT_EQ(layout.oldScreenSize.y, 2340.f);
}

}  // namespace
