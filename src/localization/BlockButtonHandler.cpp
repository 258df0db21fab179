/*
 * Passes the click straight to the navigation manager's PopScene.
 */
#include "localization/BlockButtonHandler.h"

#include "kit/NavigationManager.h"

void BlockButtonHandler::OnBackButtonClick() { ZelboHelpers::NavigationManager::PopScene(); }
