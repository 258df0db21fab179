#pragma once
// A dismissable card: its OK button removes it.

#include "platform/engine.h"

class PanelManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> thisObject;

  void OnOkPressed();
};
