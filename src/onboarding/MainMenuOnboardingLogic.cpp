#include "onboarding/MainMenuOnboardingLogic.h"

#include "onboarding/MainMenuScreenOnboardingManager.h"

using namespace engine;

namespace {
MainMenuScreenOnboardingManager* Steps() { return MainMenuScreenOnboardingManager::Current.get(); }
}  // namespace

bool MainMenuOnboardingLogic::AlreadyShown(const std::string& stepName) {
  Debug::LogDebug("Checking If Already Showed " + stepName);
  MainMenuScreenOnboardingManager* m = Steps();
  return !m || m->IsShown(stepName);
}

void MainMenuOnboardingLogic::BeginMenuOnboarding() {
  if (MainMenuScreenOnboardingManager* m = Steps()) m->ShowOnboardingStep("ProfileEdit");
}

void MainMenuOnboardingLogic::AdvanceOnboarding() {
  MainMenuScreenOnboardingManager* m = Steps();
  if (!m) return;
  const std::string next = m->NextStepName();
  // An empty name means that no step follows the current one.
  if (!next.empty()) m->ShowOnboardingStep(next);
}

void MainMenuOnboardingLogic::HideCurrentOnboardingStep() {
  if (MainMenuScreenOnboardingManager* m = Steps()) m->HideOnboardingStep();
}

void MainMenuOnboardingLogic::HideAndOpenProfile() {
  HideCurrentOnboardingStep();
  // Calling an empty std::function throws, so an unset one is skipped.
  if (openProfile) openProfile();
}
