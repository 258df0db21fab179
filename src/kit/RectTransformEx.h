#pragma once
// Stretches a rectangle inside its parent with margins, clamped between a least and a
// greatest width and height (a panel that fills a phone but stops growing on a tablet).

#include "platform/engine.h"

namespace ZelboKit {

class RectTransformEx : public engine::Component {
 public:
  bool controlWidth = false;
  float left = 0, right = 0;
  float minWidth = 0, maxWidth = 100000;
  bool controlHeight = false;
  float top = 0, bottom = 0;
  float minHeight = 0, maxHeight = 100000;
  bool runOnceOnDevice = false;

  bool OverrideStretchWidth() const { return controlWidth; }
  void SetOverrideStretchWidth(bool v) { controlWidth = v; UpdateLayout(); }
  void SetLeft(float v) { left = v; UpdateLayout(); }
  void SetRight(float v) { right = v; UpdateLayout(); }
  void SetMinWidth(float v) { minWidth = v; UpdateLayout(); }
  void SetMaxWidth(float v) { maxWidth = v; UpdateLayout(); }
  bool OverrideStretchHeight() const { return controlHeight; }
  void SetOverrideStretchHeight(bool v) { controlHeight = v; UpdateLayout(); }
  void SetTop(float v) { top = v; UpdateLayout(); }
  void SetBottom(float v) { bottom = v; UpdateLayout(); }
  void SetMinHeight(float v) { minHeight = v; UpdateLayout(); }
  void SetMaxHeight(float v) { maxHeight = v; UpdateLayout(); }

  void UpdateLayout();
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Rect lastRect_, lastParentRect_;
  bool laidOut_ = false;
};

}  // namespace ZelboKit
