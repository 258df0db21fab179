/*
 * Works out each offset on request from the two stored lengths, so no cached vector can go stale.
 * Up and Down forms mirror each other in y. The plain floats at the end repeat components of the
 * vectors without their sign.
 */
#pragma once
// The step vectors of the table line for one tile size: W is the tile's short side, H its
// long side. Every placement in the line adds one of these to an end's position.

#include "platform/engine.h"

class OffsetPosition {
 public:
  OffsetPosition() = default;
  // The long side comes first; swapped arguments compile and distort the steps.
  OffsetPosition(float height, float width) : rockHeight_(height), rockWidth_(width) {}

  float RockWidth() const { return rockWidth_; }
  float RockHeight() const { return rockHeight_; }

  engine::Vector3 Up() const { return {0, H()}; }
  engine::Vector3 Down() const { return {0, -H()}; }
  // With H 80 and W 40 this is 40 + 20 = 60, half a long side plus half a short one. AfterHalfUp
  // gives 80 - 20 = 60 too, but the two agree only when H is twice W.
  engine::Vector3 HalfUp() const { return {0, H() / 2 + W() / 2}; }
  engine::Vector3 HalfDown() const { return {0, -H() / 2 - W() / 2}; }
  engine::Vector3 AfterHalfUp() const { return {0, H() - W() / 2}; }
  engine::Vector3 AfterHalfDown() const { return {0, W() / 2 - H()}; }
  engine::Vector3 HorizontalLeftUp() const { return {-H() / 4, H() / 2 + W() / 2}; }
  engine::Vector3 HorizontalLeftDown() const { return {-H() / 4, -H() / 2 - W() / 2}; }
  engine::Vector3 HorizontalRightUp() const { return {H() / 4, H() / 2 + W() / 2}; }
  engine::Vector3 HorizontalRightDown() const { return {H() / 4, -H() / 2 - W() / 2}; }
  // The sign of y runs against the name: with H 80 and W 40 the Up form is (-60, -20).
  engine::Vector3 AfterHorizontalLeftUp() const { return {-H() / 2 - W() / 2, -H() / 4}; }
  engine::Vector3 AfterHorizontalLeftDown() const { return {-H() / 2 - W() / 2, H() / 4}; }
  engine::Vector3 AfterHorizontalRightUp() const { return {H() / 2 + W() / 2, -H() / 4}; }
  engine::Vector3 AfterHorizontalRightDown() const { return {H() / 2 + W() / 2, H() / 4}; }
  engine::Vector3 LeftAndUp() const { return {W() / 2 - H(), W() / 2}; }
  engine::Vector3 LeftAndDown() const { return {W() / 2 - H(), -W() / 2}; }
  engine::Vector3 RightAndUp() const { return {H() - W() / 2, W() / 2}; }
  engine::Vector3 RightAndDown() const { return {H() - W() / 2, -W() / 2}; }
  // Three quarters of the long side, so 60 up and 20 aside for H 80.
  engine::Vector3 UpAndLeft() const { return {-H() / 4, 3 * H() / 4}; }
  engine::Vector3 UpAndRight() const { return {H() / 4, 3 * H() / 4}; }
  engine::Vector3 DownAndLeft() const { return {-H() / 4, -3 * H() / 4}; }
  engine::Vector3 DownAndRight() const { return {H() / 4, -3 * H() / 4}; }

  float XAside() const { return H() - W() / 2; }
  float XAfterAside() const { return H() / 4; }
  float YAside() const { return W() / 2; }
  float YAfterAside() const { return 3 * H() / 4; }
  float YHalf() const { return H() / 2 + W() / 2; }

 private:
  float H() const { return rockHeight_; }
  float W() const { return rockWidth_; }
  float rockHeight_ = 0;
  float rockWidth_ = 0;
};
