#pragma once
// A curve through keys with tangents, read between them as cubic Hermite pieces and held at
// the first and last values outside them: how a timed motion (a spin, a fill) is shaped
// without writing a new ease for each screen.

#include <vector>

namespace ZelboKit {

class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
  };

  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // From (0, 0) to (1, 1) at an even pace.
  static AnimationCurve Linear();
  // From (0, 0) to (1, 1) leaving at `startSlope` and arriving at rest: fast, then settling.
  static AnimationCurve EaseOut(float startSlope = 3);

  float Evaluate(float time) const;  // no keys: 0
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace ZelboKit
