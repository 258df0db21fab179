#pragma once
// The button the back key presses on its screen. The key then leaves the screen the way its
// own close button does, with the same handlers: the opener hears the same answer and
// whatever the button gives back (the menu's tab bar) comes back too.

#include <string>

#include "platform/engine.h"

namespace ZelboHelpers {

class BackKeyButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;

  // Presses the button if the player could press it now (shown and interactable); a screen
  // whose way out is hidden for the moment (a spin under way) ignores the key.
  void Press();

  // The back key's button of the loaded scene at `path`, if it names one.
  static BackKeyButton* Of(const std::string& path);
};

}  // namespace ZelboHelpers
