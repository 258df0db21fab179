#pragma once
// The one rule for right-to-left reading, carried by every screen's root: while the locale
// reads right to left, everything placed on the screen is mirrored about its parent's
// middle. Rows, tab bars, cards and top bars then read from the right, bars fill from the
// right, and text aligned to the start of a line aligns to its right. Pictures are not
// turned over (a switch or an arrow that points asks for it, see RightToLeftMirror), and
// what a label says is left alone, numbers included. A part that must keep its place (the
// game table, a road drawn in one picture) carries KeepLeftToRight. Objects made later
// (list rows, cards) are mirrored as they appear; a change of locale mirrors back.

#include <unordered_map>

#include "platform/engine.h"

class KeepLeftToRight : public engine::Component {};

class RightToLeftLayout : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Brings every piece in line with the selected locale now.
  void Apply();

  // Mirrors one object's own placement about its parent's middle (its children follow).
  static void Mirror(engine::RectTransform& t);

 private:
  void Walk(engine::RectTransform& t, bool rightToLeft);
  // Pieces mirrored so far, by address; the reference tells a reused address from the piece.
  std::unordered_map<const engine::RectTransform*, engine::Ref<engine::RectTransform>> mirrored_;
  bool rightToLeft_ = false;
};
