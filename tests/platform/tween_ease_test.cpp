/*
 * Checks Evaluate, which maps a progress t to an eased value, against a table of expected points.
 * Each row of the table becomes a test of its own, with the curve, its extra parameter, t and the
 * result. The rows cover end points, points in between where a wrong branch or scale would show,
 * and t outside the range.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/tween.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  // Back curves read this as the size of their overshoot, Flash as the number of flashes. The
  // other rows pass kBack, and their expected values do not depend on it.
  float overshoot;
  float t;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in EaseCase's namespace.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name << " at " << c.t; }

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheStandardCurve) {
  const EaseCase& c = GetParam();
  // The tolerance covers the six-decimal rounding of the table and float error.
  EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-4f) << c.name << " at " << c.t;
}

constexpr float kBack = 1.70158f;

// OutBack at 0.5 with overshoot s is 1 + 0.25 * (s - 0.5 * (s + 1)), which gives 1.087698 for
// 1.70158 and 0.875 for 0. Flash splits the range into as many equal legs as it has flashes,
// running up and down in turn. With 3 the value is 1 at a third, 0 at two thirds and 1 again at
// the end; with 2, t = 0.75 is halfway down the second leg, so 0.5.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(
        // End points.
        EaseCase{"Linear", Ease::Linear, kBack, 0, 0}, EaseCase{"Linear", Ease::Linear, kBack, 1, 1},
        EaseCase{"InSine", Ease::InSine, kBack, 0, 0}, EaseCase{"InSine", Ease::InSine, kBack, 1, 1},
        EaseCase{"OutSine", Ease::OutSine, kBack, 0, 0}, EaseCase{"OutSine", Ease::OutSine, kBack, 1, 1},
        EaseCase{"InOutSine", Ease::InOutSine, kBack, 0, 0}, EaseCase{"InOutSine", Ease::InOutSine, kBack, 1, 1},
        EaseCase{"InQuad", Ease::InQuad, kBack, 1, 1}, EaseCase{"OutQuad", Ease::OutQuad, kBack, 1, 1},
        EaseCase{"InOutQuad", Ease::InOutQuad, kBack, 0, 0}, EaseCase{"InOutQuad", Ease::InOutQuad, kBack, 1, 1},
        EaseCase{"InOutCubic", Ease::InOutCubic, kBack, 0, 0}, EaseCase{"InOutCubic", Ease::InOutCubic, kBack, 1, 1},
        EaseCase{"InOutExpo", Ease::InOutExpo, kBack, 0, 0}, EaseCase{"InOutExpo", Ease::InOutExpo, kBack, 1, 1},
        EaseCase{"OutBack", Ease::OutBack, kBack, 0, 0}, EaseCase{"OutBack", Ease::OutBack, kBack, 1, 1},
        EaseCase{"InOutBack", Ease::InOutBack, kBack, 0, 0}, EaseCase{"InOutBack", Ease::InOutBack, kBack, 1, 1},
        // Midpoints and quarters.
        EaseCase{"Linear", Ease::Linear, kBack, 0.3f, 0.3f},
        EaseCase{"InSine", Ease::InSine, kBack, 0.5f, 0.292893f},
        EaseCase{"OutSine", Ease::OutSine, kBack, 0.5f, 0.707107f},
        EaseCase{"InOutSine", Ease::InOutSine, kBack, 0.5f, 0.5f},
        EaseCase{"InOutSine", Ease::InOutSine, kBack, 0.25f, 0.146447f},
        EaseCase{"InQuad", Ease::InQuad, kBack, 0.5f, 0.25f},
        EaseCase{"OutQuad", Ease::OutQuad, kBack, 0.5f, 0.75f},
        EaseCase{"InOutQuad", Ease::InOutQuad, kBack, 0.25f, 0.125f},
        EaseCase{"InOutQuad", Ease::InOutQuad, kBack, 0.75f, 0.875f},
        EaseCase{"InOutCubic", Ease::InOutCubic, kBack, 0.25f, 0.0625f},
        EaseCase{"InOutCubic", Ease::InOutCubic, kBack, 0.75f, 0.9375f},
        EaseCase{"InOutExpo", Ease::InOutExpo, kBack, 0.5f, 0.5f},
        EaseCase{"InOutExpo", Ease::InOutExpo, kBack, 0.25f, 0.015625f},
        // Back eases overshoot by their amplitude; zero amplitude is a plain cubic.
        EaseCase{"OutBack", Ease::OutBack, kBack, 0.5f, 1.087698f},
        EaseCase{"OutBack 0", Ease::OutBack, 0, 0.5f, 0.875f},
        EaseCase{"InBack", Ease::InBack, kBack, 0.5f, -0.087698f}, EaseCase{"InBack", Ease::InBack, kBack, 1, 1},
        EaseCase{"InOutBack", Ease::InOutBack, kBack, 0.5f, 0.5f},
        EaseCase{"InOutBack", Ease::InOutBack, kBack, 0.25f, -0.099684f},
        EaseCase{"InOutBack", Ease::InOutBack, kBack, 0.75f, 1.099684f},
        // Flash: the amplitude counts the flashes; an even count ends where it began.
        EaseCase{"Flash 1", Ease::Flash, 1, 0.5f, 0.5f}, EaseCase{"Flash 1", Ease::Flash, 1, 1, 1},
        EaseCase{"Flash 2", Ease::Flash, 2, 0.25f, 0.5f}, EaseCase{"Flash 2", Ease::Flash, 2, 0.5f, 1},
        EaseCase{"Flash 2", Ease::Flash, 2, 0.75f, 0.5f}, EaseCase{"Flash 2", Ease::Flash, 2, 1, 0},
        EaseCase{"Flash 3", Ease::Flash, 3, 2.f / 3, 0}, EaseCase{"Flash 3", Ease::Flash, 3, 1, 1},
        EaseCase{"Flash 4", Ease::Flash, 4, 0, 0},
        // Outside [0, 1] clamps.
        EaseCase{"OutQuad below", Ease::OutQuad, kBack, -1, 0}, EaseCase{"InQuad above", Ease::InQuad, kBack, 2, 1}));

}  // namespace
