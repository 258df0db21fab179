#pragma once
// The match screen's tutorial step manager.
//
// TODO: the pop-up views, the timer-based hiding and the completion record saved in the
// player record come with the onboarding framework. Until then it only remembers, for the
// life of the screen, which steps were asked to show.

#include <set>
#include <string>

#include "platform/engine.h"

class OnboardingManager : public engine::Component {
 public:
  static inline engine::Ref<OnboardingManager> Current;

  void Awake() override {
    if (!Current) Current = this;
  }
  void ShowOnboardingStep(const std::string& id, bool timerBased = false) {
    (void)timerBased;
    shown.insert(id);
    currentStep = id;
  }
  void HideOnboardingStep(const std::string& = {}) { currentStep.clear(); }
  bool IsShown(const std::string& id) const { return shown.count(id) != 0; }

  std::set<std::string> shown;
  std::string currentStep;
};
