/*
 * Shows the result screen's tutorial one step at a time. A request is checked first, then a
 * coroutine clears the former step, waits, and brings in the dimmer and the view of the new one.
 * The view is remembered in currentStep, which hiding and advancing rely on.
 */
#include "onboarding/ResultScreenOnboardingManager.h"

#include "platform/tween.h"

using namespace engine;

namespace {
constexpr float kShowDelay = 0.5f;
constexpr float kDimmerAlpha = 0.5f;

// Fades a dimmer out and then takes its holder off the screen.
void FadeAway(Image* img, GameObject* holder, float duration) {
  if (!img) return;
  // Kept as a Ref because the completion runs later, when the holder may be gone.
  Ref<GameObject> h(holder ? holder : &img->gameObject());
  OnboardingStepsManager::FadeDimmer(*img, 0, duration).OnComplete([h] {
    if (h) h->SetActive(false);
  });
}

void FadeIn(Image* img, GameObject* holder) {
  if (!img) return;
  (holder ? holder : &img->gameObject())->SetActive(true);
  OnboardingStepsManager::FadeDimmer(*img, kDimmerAlpha, 0.5f);
}
}  // namespace

void ResultScreenOnboardingManager::Start() {
  EnsureInitialised();
  if (Image* d = dimmer.get()) d->gameObject().SetActive(false);
  if (GameObject* g = giftsBarDimmerparent.get()) g->SetActive(false);
  if (GameObject* g = chancesBarDimmerparent.get()) g->SetActive(false);
}

void ResultScreenOnboardingManager::FadeDimmersOut(float duration) {
  FadeAway(dimmer.get(), nullptr, duration);
  FadeAway(giftsBarDimmer.get(), giftsBarDimmerparent.get(), duration);
  FadeAway(chancesBarDimmer.get(), chancesBarDimmerparent.get(), duration);
}

bool ResultScreenOnboardingManager::ShowOnboardingStep(const std::string& id, bool) {
  if (!CanShow(id)) return false;
  StartCoroutine(HideAllThenShow(id));
  // Marked at once, not when the pop-up appears, so leaving the screen during the delay still
  // counts the step as shown.
  UpdateOnboardingStepCompletion(id);
  return true;
}

Routine ResultScreenOnboardingManager::HideAllThenShow(std::string id) {
  FadeDimmersOut(0.1f);
  HideAllViews(pupUpsDuration * 0.5f);
  // Longer than the 0.1 s dimmer fade and, at the default 0.6 s, the 0.3 s hiding of the views, so
  // the former step has time to go before the next appears.
  co_await WaitForSecondsRealtime(kShowDelay);
  if (id == "GiftsBar") FadeIn(giftsBarDimmer.get(), giftsBarDimmerparent.get());
  else if (id == "HeartsAndChances") FadeIn(chancesBarDimmer.get(), chancesBarDimmerparent.get());
  else FadeIn(dimmer.get(), nullptr);
  if (OnboardingStepBehaviour* view = ViewFor(id)) {
    view->Show(pupUpsDuration);
    currentStep = view;
  }
}

// The name is ignored: the view shown last is hidden. currentStep stays set, so the next step can
// still be found afterwards.
void ResultScreenOnboardingManager::HideOnboardingStep(const std::string&) {
  OnboardingStepBehaviour* view = currentStep.get();
  if (!view) return;
  FadeDimmersOut(0.5f);
  view->Hide(pupUpsDuration * 0.5f);
}
