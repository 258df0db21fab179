#pragma once
// The back key (Escape on desktop) for the whole run: it closes the topmost overlay, and on
// the main menu with nothing above it asks whether to leave the game. An overlay that names
// its close button (BackKeyButton) is closed by that button; screens that handle the key
// themselves (dialogs, the about screen) are left to do so.

#include "platform/engine.h"

namespace ZelboHelpers {
class NavigationController;
}

class ExitOnBackButton : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;

  // The one handler of the run, made in the persistent scene on first call.
  static ExitOnBackButton& Ensure();

  void Update() override;

 private:
  ZelboHelpers::NavigationController* Navigation();
};
