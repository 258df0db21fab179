// Curves through keys: held outside the keys, exact at them, shaped by their tangents between.

#include <gtest/gtest.h>

#include "kit/AnimationCurve.h"

namespace {

using ZelboKit::AnimationCurve;

TEST(AnimationCurve, ReadsItsKeysAndTheShapeBetweenThem) {
  struct Case {
    const char* curve;
    AnimationCurve c;
    float time, value;
  };
  const AnimationCurve linear = AnimationCurve::Linear();
  const AnimationCurve easeOut = AnimationCurve::EaseOut(3);  // 1 - (1 - t)^3
  // Keys given out of order, with a piece that is not the unit one.
  const AnimationCurve hump({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 4, 0, 0}});
  for (const Case& k : {Case{"linear", linear, 0.25f, 0.25f}, Case{"linear", linear, -3, 0}, Case{"linear", linear, 7, 1},
                        Case{"ease out", easeOut, 0.5f, 0.875f}, Case{"ease out", easeOut, 0.1f, 0.271f},
                        Case{"ease out", easeOut, 1.02f, 1}, Case{"hump", hump, 1, 4}, Case{"hump", hump, 1.5f, 2},
                        Case{"hump", hump, 0.5f, 2}, Case{"empty", AnimationCurve(), 0.5f, 0}}) {
    SCOPED_TRACE(std::string(k.curve) + " at " + std::to_string(k.time));
    EXPECT_NEAR(k.c.Evaluate(k.time), k.value, 1e-4f);
  }
}

}  // namespace
