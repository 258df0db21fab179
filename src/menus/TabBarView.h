#pragma once
// The look of the tab bar: the raised plate slides under the tab of the panel asked for, and
// that tab's icon lifts and grows while the others rest.

#include <vector>

#include "platform/engine.h"

class MenuTabsController;

class TabBarView : public engine::Component {
 public:
  engine::Ref<MenuTabsController> strip;
  engine::Ref<engine::RectTransform> highlight;
  std::vector<engine::Ref<engine::RectTransform>> icons;  // one per panel, in panel order
  std::vector<engine::Ref<engine::Text>> captions;        // one per panel
  float lift = 26;
  float activeScale = 1.18f;
  float moveDuration = 0.25f;

  void Update() override;

 private:
  void Show(int index, bool animate);
  int shown_ = -1;
  std::vector<engine::Vector2> iconRest_;
};
