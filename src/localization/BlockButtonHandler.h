#pragma once
// Bound to a back button: steps back once in the scene history, without a transition.

#include "platform/engine.h"

class BlockButtonHandler : public engine::Component {
 public:
  void OnBackButtonClick();
};
