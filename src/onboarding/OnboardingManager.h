#pragma once
// The game screen's tutorial step manager: shows one step at a time over a dimmer (the one
// with a cut-out for "HighestDouble"), swallows touches while a step is up, marks a step as
// shown the moment it is asked for and keeps the marks in the player record's
// GameplayOnboarding.

#include <string>

#include "onboarding/OnboardingStepsManager.h"

class GameStateMachine;

class OnboardingManager : public OnboardingStepsManager {
 public:
  static inline engine::Ref<OnboardingManager> Current;

  engine::Ref<engine::Image> dimmer;
  engine::Ref<engine::Image> dimmerWithCutOut;
  engine::Ref<engine::Image> raycastBlockerImage;
  OnboardingCompletionData gameplayOnboardingData;
  engine::Ref<GameStateMachine> gameStateMachine;

  OnboardingManager() : OnboardingStepsManager(gameplayOnboardingData, &PlayFabData::GameplayOnboarding, "Gameplay tutorial") {}

  void Awake() override {
    if (!Current) Current = this;
  }
  void Start() override;

  // False (and nothing changes) when the step has no pop-up or there is no player record.
  bool ShowOnboardingStep(const std::string& id, bool timerBased = false);
  // Hides whatever step is up; the name is not used.
  void HideOnboardingStep(const std::string& id = {});
  // The game is over: every step on its way or up goes with its dimmers; the touches stay
  // as the ended game left them.
  void EndWithTheGame();

  static constexpr float kShowDelay = 0.5f;   // real time between the call and the pop-up
  static constexpr float kTimerSpan = 4.f;    // real time a timed step stays up
  static constexpr float kDimmerAlpha = 0.5f;

 private:
  engine::Routine HideAllThenShow(std::string id, bool timerBased);
  void SetTouch(bool enabled);
};
