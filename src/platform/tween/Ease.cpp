// The standard easing curves (Robert Penner's equations), t in [0, 1].

#include <cmath>

#include "platform/tween.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// A triangle wave of `flashes` half-periods; odd counts end at 1, even ones back at 0.
float Flash(float t, float flashes) {
  // Zero flashes would divide by zero in the step below, so such counts fall back to linear
  // progress.
  if (flashes <= 0) return t;
  const float step = 1.f / flashes;
  // Index is the 1-based half-period that holds t, and even ones run downhill. With 3 flashes and
  // t 0.5, the index is 2 and local goes from 0.167 to -0.167, so the result is 0.5, halfway back
  // down. At t 0 the index is 0 and the result is still 0.
  const int index = static_cast<int>(std::ceil(t * flashes));
  float local = t - step * static_cast<float>(index - 1);
  const float dir = (index % 2 != 0) ? 1.f : -1.f;
  if (dir < 0) local -= step;
  const float res = local * dir / step;
  return res > 1 ? 1 : res;
}
}  // namespace

// Progress outside 0 to 1 is clamped before the curve is chosen. The overshoot argument has two
// meanings: how far the Back curves swing past their ends, and the number of half-periods for
// Flash.
float Evaluate(Ease ease, float t, float overshoot) {
  if (t <= 0) t = 0;
  if (t >= 1) t = 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: {
      const float u = t * 2;
      if (u < 1) return 0.5f * u * u;
      return -0.5f * ((u - 1) * (u - 3) - 1);
    }
    case Ease::InOutCubic: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u;
      u -= 2;
      return 0.5f * (u * u * u + 2);
    }
    case Ease::InOutExpo: {
      // The power curve does not quite touch its ends: t 0 would give about 0.0005 and t 1 about
      // 0.9995, so both are returned exactly.
      if (t == 0) return 0;
      if (t == 1) return 1;
      const float u = t * 2;
      if (u < 1) return 0.5f * std::pow(2.f, 10 * (u - 1));
      return 0.5f * (2 - std::pow(2.f, -10 * (u - 1)));
    }
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::Flash: return Flash(t, overshoot);
  }
  return t;
}

}  // namespace engine
