#pragma once
// The ordered steps of one screen's tutorial, read from a data asset ("Onboarding/<name>"):
//   { "table": "Tutorial", "onboardingSteps": [ { "stepName": "Welcome", "textToShow": "Welcome" } ] }
// The order matters: advancing shows the step after the current one, and view i shows step i.

#include <string>
#include <vector>

#include "onboarding/OnboardingStep.h"

class OnboardingStepsScriptible {
 public:
  std::vector<OnboardingStep> onboardingSteps;

  // An unreadable or missing asset is logged and gives no steps.
  static OnboardingStepsScriptible Load(const std::string& path);
  static OnboardingStepsScriptible FromJsonText(const std::string& text, const std::string& what);

  // Position of the step of that name; -1 when there is none.
  int IndexOf(const std::string& stepName) const;
  std::vector<std::string> Names() const;
};
