/*
 * Builds finished tutorial records from the step assets themselves, so a step added to an asset is
 * covered without a change here.
 */
#include "support/Tutorials.h"

#include "onboarding/OnboardingCompletionData.h"
#include "onboarding/OnboardingStepsScriptible.h"

namespace testing_support {

namespace {
std::string AllShown(const char* asset) {
  OnboardingCompletionData d = OnboardingCompletionData::Fresh(OnboardingStepsScriptible::Load(asset).Names());
  // Fresh supplies an entry per step name; only the status flags change before serialising.
  for (auto& s : d.stepsCompleted) s.status = true;
  return d.ToJson();
}
}  // namespace

void MarkTutorialsDone(PlayFabData& record) {
  record.GameplayOnboarding = AllShown("Onboarding/GameplaySteps");
  record.MenuOnboarding = AllShown("Onboarding/MenuSteps");
  record.ResultsOnboarding = AllShown("Onboarding/ResultSteps");
}

}  // namespace testing_support
