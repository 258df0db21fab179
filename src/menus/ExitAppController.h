#pragma once
// The question before leaving the game: back keeps playing, yes quits.

#include "platform/engine.h"

class ExitAppController : public engine::Component {
 public:
  void OnBackButtonClick();
  void OnYesButtonClick();
};
