#include "onboarding/OnboardingManager.h"

#include "match/GameStateMachine.h"

using namespace engine;

void OnboardingManager::Start() {
  if (!gameStateMachine) gameStateMachine = gameObject().scene() ? gameObject().scene()->FindObjectOfType<GameStateMachine>() : nullptr;
  EnsureInitialised();
}

// The blocker and the table's input are set to opposite states, so that only one of them is on.
void OnboardingManager::SetTouch(bool enabled) {
  if (Image* blocker = raycastBlockerImage.get()) blocker->SetEnabled(!enabled);
  if (GameStateMachine* m = gameStateMachine.get())
    if (m->touchInput) m->touchInput->SetEnabled(enabled);
}

bool OnboardingManager::ShowOnboardingStep(const std::string& id, bool timerBased) {
  if (!CanShow(id)) return false;
  StartCoroutine(HideAllThenShow(id, timerBased));
  UpdateOnboardingStepCompletion(id);
  // Comes after the coroutine's start, whose opening part lets touches through again.
  SetTouch(false);
  return true;
}

Routine OnboardingManager::HideAllThenShow(std::string id, bool timerBased) {
  HideAllViews(pupUpsDuration * 0.5f);
  SetTouch(true);
  co_await WaitForSecondsRealtime(kShowDelay);
  Image* dim = id == "HighestDouble" ? dimmerWithCutOut.get() : dimmer.get();
  if (dim) FadeDimmer(*dim, kDimmerAlpha, 0.5f);
  OnboardingStepBehaviour* view = ViewFor(id);
  if (view) {
    view->Show(pupUpsDuration);
    currentStep = view;
  }
  if (!timerBased) co_return;
  // A timed step starts to hide 4.5 s after the call: the 0.5 s delay plus these 4 s.
  co_await WaitForSecondsRealtime(kTimerSpan);
  // Only its own step: one that came up since (the first computer turn's) stays.
  if (currentStep.get() == view) HideOnboardingStep();
}

void OnboardingManager::EndWithTheGame() {
  StopAllCoroutines();
  HideAllViews(pupUpsDuration * 0.5f);
  for (Image* d : {dimmer.get(), dimmerWithCutOut.get()})
    if (d) FadeDimmer(*d, 0, 0.5f);
}

void OnboardingManager::HideOnboardingStep(const std::string&) {
  OnboardingStepBehaviour* view = currentStep.get();
  if (!view) return;
  // Which dimmer the step used is not remembered, so both are faded out.
  if (Image* d = dimmer.get()) FadeDimmer(*d, 0, 0.5f);
  if (Image* d = dimmerWithCutOut.get()) FadeDimmer(*d, 0, 0.5f);
  view->Hide(pupUpsDuration * 0.5f);
  SetTouch(true);
}
