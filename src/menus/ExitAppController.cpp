/*
 * Answers the question before leaving: back goes through the enclosing navigation controller and
 * does nothing without one, while yes quits directly.
 */
#include "menus/ExitAppController.h"

#include "kit/NavigationController.h"

using namespace engine;

void ExitAppController::OnBackButtonClick() {
  if (auto* nav = GetComponentInParent<ZelboHelpers::NavigationController>()) nav->NavigateBack();
}

void ExitAppController::OnYesButtonClick() {
  Debug::Log("Exit: the player leaves the game");
  Application::Quit();
}
