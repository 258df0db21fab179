#pragma once
// The main menu's tutorial step manager: a dimmer, a pointing hand at the profile for
// "ProfileEdit", and a blocker that swallows touches outside the pop-up while a step is up.
// Its marks go to the player record's MenuOnboarding.

#include <string>

#include "onboarding/OnboardingStepsManager.h"

class MainMenuScreenOnboardingManager : public OnboardingStepsManager {
 public:
  static inline engine::Ref<MainMenuScreenOnboardingManager> Current;

  engine::Ref<engine::Image> dimmer;
  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::GameObject> raycastBlocker;
  OnboardingCompletionData menuOnboardingData;

  MainMenuScreenOnboardingManager()
      : OnboardingStepsManager(menuOnboardingData, &PlayFabData::MenuOnboarding, "Menu tutorial") {}

  void Awake() override {
    if (!Current) Current = this;
  }
  void Start() override;
  void OnDestroy() override {
    if (Current.get() == this) Current.reset();
  }

  // False (and nothing changes) when the step has no pop-up or there is no player record.
  bool ShowOnboardingStep(const std::string& id, bool timerBased = false);
  void HideOnboardingStep(const std::string& id = {});
  // A step's pop-up is up (or coming up): other prompts wait their turn.
  bool StepIsUp() const;

 private:
  engine::Routine HideAllThenShow(std::string id);
};
