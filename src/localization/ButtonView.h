#pragma once
// A two-picture switch (sound on and off): one picture shows at a time.

#include "platform/engine.h"

class ButtonView : public engine::Component {
 public:
  engine::Ref<engine::Image> onImage, offImage;
  void SwitchState();
  void SwitchState(bool state);
  bool IsOn() const;
};
