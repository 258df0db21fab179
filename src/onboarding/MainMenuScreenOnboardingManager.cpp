/*
 * Shows a menu step in two parts: the call marks the step and blocks touches at once, and a
 * coroutine brings up the pop-up half a second later. Hiding works on currentStep and fades the
 * hand and dimmer before switching them off.
 */
#include "onboarding/MainMenuScreenOnboardingManager.h"

#include "platform/tween.h"

using namespace engine;

namespace {
constexpr float kShowDelay = 0.5f;
constexpr float kDimmerAlpha = 0.75f;

void SetActive(const Ref<GameObject>& obj, bool active) {
  if (GameObject* o = obj.get()) o->SetActive(active);
}

// Fades a picture out and then takes it off the screen.
void FadeAway(Image* img) {
  if (!img) return;
  // The callback runs after the fade, so it holds a Ref and tests it before use.
  Ref<GameObject> obj(&img->gameObject());
  OnboardingStepsManager::FadeDimmer(*img, 0, 0.5f).OnComplete([obj] {
    if (obj) obj->SetActive(false);
  });
}
}  // namespace

void MainMenuScreenOnboardingManager::Start() {
  EnsureInitialised();
  if (Image* d = dimmer.get()) d->gameObject().SetActive(false);
}

bool MainMenuScreenOnboardingManager::ShowOnboardingStep(const std::string& id, bool) {
  if (!CanShow(id)) return false;
  StartCoroutine(HideAllThenShow(id));
  UpdateOnboardingStepCompletion(id);
  // Must follow StartCoroutine: the routine turns the blocker off before its first wait, and in
  // the other order it would end up off.
  SetActive(raycastBlocker, true);
  return true;
}

Routine MainMenuScreenOnboardingManager::HideAllThenShow(std::string id) {
  HideAllViews(pupUpsDuration * 0.5f);
  SetActive(raycastBlocker, false);
  co_await WaitForSecondsRealtime(kShowDelay);
  if (id == "ProfileEdit") {
    for (Image* img : {handImage.get(), dimmer.get()}) {
      if (!img) continue;
      // Start and FadeAway leave these objects inactive, so they are switched on before the fade.
      img->gameObject().SetActive(true);
      FadeDimmer(*img, img == handImage.get() ? 1.f : kDimmerAlpha, 0.5f);
    }
  }
  if (OnboardingStepBehaviour* view = ViewFor(id)) {
    view->Show(pupUpsDuration);
    // From here on HideOnboardingStep acts on this view; during the delay it still meant the one
    // before.
    currentStep = view;
  }
}

void MainMenuScreenOnboardingManager::HideOnboardingStep(const std::string&) {
  OnboardingStepBehaviour* view = currentStep.get();
  if (!view) return;
  SetActive(raycastBlocker, false);
  FadeAway(handImage.get());
  FadeAway(dimmer.get());
  view->Hide(pupUpsDuration * 0.5f);
}

// Reads the blocker, not currentStep, because currentStep keeps its value after a hide.
bool MainMenuScreenOnboardingManager::StepIsUp() const {
  const GameObject* blocker = raycastBlocker.get();
  return blocker && blocker->activeSelf();
}
