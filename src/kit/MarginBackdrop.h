#pragma once
// Carries a screen's background out to the window's edges when the window's shape leaves
// margins around the reference area: a darkened copy of the background picture, scaled
// evenly to cover the whole window and drawn in the margins only, so the bars read as the
// screen's own surround rather than as black. Re-laid whenever the layout controller
// reports a new window size. It sits beside the background it extends (or under it).

#include "kit/LayoutController.h"
#include "platform/engine.h"

namespace ZelboHelpers {

class MarginBackdrop : public engine::Component {
 public:
  engine::Ref<engine::Image> source;  // none: the image of the parent object
  engine::Ref<LayoutController> layout;  // none: the first one up the parents
  engine::Color shade{0.5f, 0.52f, 0.56f, 1.f};  // multiplies the source's colour

  // The window's whole visible area in reference units (the reference area and its margins).
  static engine::Vector2 VisibleSize();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Relayout(); }
  void LateUpdate() override;
  void Relayout();

 private:
  engine::Image* Source() const;
  engine::Image* image_ = nullptr;
};

}  // namespace ZelboHelpers
