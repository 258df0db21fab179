#pragma once
// The result screen's tutorial step manager: a general dimmer, and dimmers that darken
// around the gifts bar and around the hearts and chances. It blocks nothing itself: the
// result logic switches the result panels off while a step is up. Its marks go to the
// player record's ResultsOnboarding.

#include <string>

#include "onboarding/OnboardingStepsManager.h"

class ResultScreenOnboardingManager : public OnboardingStepsManager {
 public:
  static inline engine::Ref<ResultScreenOnboardingManager> Current;

  engine::Ref<engine::Image> dimmer;
  engine::Ref<engine::Image> giftsBarDimmer;
  engine::Ref<engine::GameObject> giftsBarDimmerparent;
  engine::Ref<engine::Image> chancesBarDimmer;
  engine::Ref<engine::GameObject> chancesBarDimmerparent;
  OnboardingCompletionData resultsOnboardingData;

  ResultScreenOnboardingManager()
      : OnboardingStepsManager(resultsOnboardingData, &PlayFabData::ResultsOnboarding, "Result tutorial") {}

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

 private:
  engine::Routine HideAllThenShow(std::string id);
  void FadeDimmersOut(float duration);
};
