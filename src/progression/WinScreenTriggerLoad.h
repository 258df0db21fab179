#pragma once
// A hook for an animation event on the win screen: starts the hand-over of its manager.
// The win screen's own start already starts it, so our win animation leaves this alone;
// a second call would run the three waits again and load the next screen twice.

#include "platform/engine.h"
#include "progression/WinScreenManager.h"

class WinScreenTriggerLoad : public engine::Component {
 public:
  engine::Ref<WinScreenManager> winScreenManager;

  void LoadNextScenes() {
    if (WinScreenManager* m = winScreenManager.get()) m->LoadNextScenes();
  }
};
