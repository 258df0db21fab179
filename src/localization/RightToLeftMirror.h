#pragma once
// Mirrors a row laid out for left-to-right reading when the locale reads right to left, and
// back when it changes again while the screen is open: each piece moves to the other side
// of its parent's centre, and the flipped ones (a switch, an arrow) turn over as well.

#include <vector>

#include "platform/engine.h"

class RightToLeftMirror : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> pieces;   // placed as for left to right
  std::vector<engine::Ref<engine::RectTransform>> flipped;  // also turned over

  void OnEnable() override;
  void OnDisable() override;
  void Apply();

 private:
  std::vector<float> leftToRightX_;  // the pieces' places as built
  bool captured_ = false;
};
