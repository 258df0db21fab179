/*
 * Opens the arena road through a navigation controller among the button's parents, or else the
 * current one, and does nothing when neither exists.
 */
#include "progression/ArenaRoadButton.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/MenuRequests.h"

using namespace engine;
using ZelboHelpers::NavigationController;

void ArenaRoadButton::OpenRoad() {
  NavigationController* nav = GetComponentInParent<NavigationController>();
  if (!nav) nav = NavigationController::Current();
  if (!nav) return;
  MenuRequests::MarkTabsInMainMenu.Invoke(false);
  nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_05Game_roads, false);
}
