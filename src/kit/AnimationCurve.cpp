/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes;
 * the search relies on the constructor's sorting.
 */
#include "kit/AnimationCurve.h"

#include <algorithm>

namespace ZelboKit {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order, which decides the direction of a jump
  // there.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

AnimationCurve AnimationCurve::EaseOut(float startSlope) {
  return AnimationCurve({{0, 0, startSlope, startSlope}, {1, 1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two range checks above guarantee a key on either side, so next is neither begin nor end.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // EaseOut(3) at time 0.5 gives s = 0.5 and 0.125 * 3 + 0.5 * 1 = 0.875.
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time: scaled by the piece's length for the unit form.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace ZelboKit
