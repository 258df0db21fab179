/*
 * Links the flow of the result screen to the step manager. Beginning a tutorial shows its first
 * step and makes the won or lost panel unresponsive; HideOnboardingStepWithEnableResults is the
 * call that hides the step and restores the panel. Neither controller is kept here: both are
 * looked up at each use and may be absent.
 */
#include "onboarding/ResultScreenOnboardingLogic.h"

#include "onboarding/ResultScreenOnboardingManager.h"
#include "progression/ResultController.h"

using namespace engine;

namespace {
ResultScreenOnboardingManager* Steps() { return ResultScreenOnboardingManager::Current.get(); }

CanvasGroup* Face(bool win) {
  ResultController* c = ResultController::Current.get();
  if (!c) return nullptr;
  return win ? c->winScreen.get() : c->looseScreen.get();
}
}  // namespace

// Without a manager the step counts as shown, so a caller that asks first does not begin a
// tutorial nothing could display.
bool ResultScreenOnboardingLogic::AlreadyShown(const std::string& stepName) {
  ResultScreenOnboardingManager* m = Steps();
  return !m || m->IsShown(stepName);
}

std::string ResultScreenOnboardingLogic::FirstStepName() {
  ResultScreenOnboardingManager* m = Steps();
  return m ? m->FirstStepName() : std::string();
}

void ResultScreenOnboardingLogic::BeginWinningOnboarding() { Begin("First", true); }

void ResultScreenOnboardingLogic::BeginLoosingOnboarding() { Begin("FirstLoose", false); }

void ResultScreenOnboardingLogic::Begin(const char* step, bool win) {
  ResultScreenOnboardingManager* m = Steps();
  // A step that cannot come up must not leave the panel waiting for its last button.
  const bool shown = m && m->ShowOnboardingStep(step);
  ResultController::SetResponsive(Face(win), !shown);
}

// On the last step the next name is empty and nothing happens: the pop-up stays until one of the
// hide methods is called.
void ResultScreenOnboardingLogic::AdvanceOnboarding() {
  ResultScreenOnboardingManager* m = Steps();
  if (!m) return;
  const std::string next = m->NextStepName();
  if (!next.empty()) m->ShowOnboardingStep(next);
}

void ResultScreenOnboardingLogic::HideCurrentOnboardingStep() {
  if (ResultScreenOnboardingManager* m = Steps()) m->HideOnboardingStep();
}

void ResultScreenOnboardingLogic::HideOnboardingStepWithEnableResults(bool isWin) {
  HideCurrentOnboardingStep();
  ResultController::SetResponsive(Face(isWin), true);
}
