#pragma once
// One panel of the main menu's strip. Its tab button calls SwitchToMe().

#include "platform/engine.h"

class MenuTabsController;

class UIPanel : public engine::Component {
 public:
  engine::Vector2 panelPosition;  // no behaviour
  engine::Ref<engine::RectTransform> rectTransform;       // taken at Init
  engine::Ref<MenuTabsController> menuTabsController;     // taken at Init

  void Init(MenuTabsController& tabsController);
  void SwitchToMe();
};
