#pragma once
// The main menu's tutorial, begun on the player's first visit: it points to the profile and
// its last pop-up opens it.

#include <functional>
#include <string>

#include "platform/engine.h"

class MainMenuOnboardingLogic : public engine::Component {
 public:
  static inline engine::Ref<MainMenuOnboardingLogic> Current;
  // What the last pop-up's button opens (the profile), set by the screen.
  std::function<void()> openProfile;

  void Awake() override {
    if (!Current) Current = this;
  }
  void OnDestroy() override {
    if (Current.get() == this) Current.reset();
  }

  bool AlreadyShown(const std::string& stepName);
  void BeginMenuOnboarding();
  void AdvanceOnboarding();
  void HideCurrentOnboardingStep();
  // The last pop-up's button: the tutorial ends and the profile opens.
  void HideAndOpenProfile();
};
