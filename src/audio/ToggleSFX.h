#pragma once
// Gives the toggle on its object a click whenever its value changes.

#include "platform/engine.h"

class ToggleSFX : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;  // the toggle on this object when left unset

  void OnEnable() override;
  void OnDisable() override;
};
