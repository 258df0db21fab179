#pragma once
// Bound to buttons: a player's touch restarts the wait before the idle voice prompt.

#include "platform/engine.h"

class UserActionWatcher : public engine::Component {
 public:
  static constexpr float kIdleSeconds = 30;
  void OnButtonClick();
};
