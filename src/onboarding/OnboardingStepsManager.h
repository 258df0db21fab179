#pragma once
// What the tutorial step managers of the game screen, the main menu and the result screen
// share: the steps and their views (view i shows step i), the completion record kept in one
// field of the player record, marking and looking steps up by name.
//
// A stored record that does not match the configured steps (a game update added one) keeps
// its marks by name and gets the new steps as not shown. A step name with no view or no
// entry is logged once and counts as shown, so nothing waits for a pop-up that cannot come.
// Without a player record nothing can be kept, so every step counts as shown.

#include <set>
#include <string>
#include <vector>

#include "onboarding/OnboardingCompletionData.h"
#include "onboarding/OnboardingStepBehaviour.h"
#include "onboarding/OnboardingStepsScriptible.h"
#include "online/PlayFabData.h"
#include "platform/engine.h"
#include "platform/tween.h"

class OnboardingStepsManager : public engine::Component {
 public:
  OnboardingStepsScriptible onboardingSteps;
  std::vector<engine::Ref<OnboardingStepBehaviour>> onboardingStepBehaviours;
  engine::Ref<OnboardingStepBehaviour> currentStep;  // the view shown last; never cleared
  float pupUpsDuration = 0.6f;

  void Start() override { EnsureInitialised(); }

  // The record's mark for the step.
  bool IsShown(const std::string& stepName);
  // Writes the record into its field of the player record and saves the player record.
  void SeralizeToPrefsManager();
  // Reads the field back into the record (matched to the configured steps) and returns it.
  OnboardingCompletionData DeSeralizeFromPrefsManager();
  // The name of the record's first step; empty when it has none.
  std::string FirstStepName();
  // The step after the one whose view is current; empty (logged) on the last step.
  std::string NextStepName();
  OnboardingStepBehaviour* ViewFor(const std::string& stepName);
  OnboardingCompletionData& Completion() { return *data_; }
  // Fades a dimmer (or a hand), taking over from a fade still running on it.
  static engine::Tween FadeDimmer(engine::Image& dimmer, float alpha, float duration);

 protected:
  OnboardingStepsManager(OnboardingCompletionData& data, std::string PlayFabData::*field, const char* what)
      : data_(&data), field_(field), what_(what) {}
  void EnsureInitialised();
  // True when the step can be shown; otherwise logged once.
  bool CanShow(const std::string& id);
  // Marks the step as shown and saves.
  void UpdateOnboardingStepCompletion(const std::string& id);
  void HideAllViews(float duration);
  bool HasRecord() const;

 private:
  void LogOnce(const std::string& key, const std::string& line);
  OnboardingCompletionData* data_;
  std::string PlayFabData::*field_;
  const char* what_;
  bool initialised_ = false;
  std::set<std::string> logged_;
};
