/*
 * Passes a tab press to the strip given at Init; before Init it does nothing.
 */
#include "menus/UIPanel.h"

#include "menus/MenuTabsController.h"

void UIPanel::Init(MenuTabsController& tabsController) {
  rectTransform = &transform();
  menuTabsController = &tabsController;
}

void UIPanel::SwitchToMe() {
  if (MenuTabsController* strip = menuTabsController.get()) strip->SwitchPanel(this);
}
