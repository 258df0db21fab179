#pragma once
// Watches the device's reachability once a frame and reports the state when watching starts
// and on every change.

#include <functional>

#include "platform/engine.h"

namespace engine::ads {

class NetworkWatch : public Component {
 public:
  std::function<void(bool connected)> onChanged;
  void Update() override;

 private:
  int last_ = -1;  // none reported yet
};

}  // namespace engine::ads
