#include "onboarding/OnboardingStepBehaviour.h"

#include <algorithm>

using namespace engine;

void OnboardingStepBehaviour::Init(const OnboardingStep& step, const LocalizedString& localizedString) {
  myStep = step;
  if (LocalizedText* text = myText.get()) text->SetString(localizedString);
  Find();
}

void OnboardingStepBehaviour::PointAt(float worldX) {
  RectTransform* arrow = pointer.get();
  if (!arrow) return;
  // From the card's centre, in screen units: the card is not scaled by its parents.
  const float dx = worldX - transform().position().x;
  const float half = transform().sizeDelta.x * 0.5f - 90;
  arrow->anchoredPosition.x = std::clamp(dx, -half, half);
}

void OnboardingStepBehaviour::Find() {
  rect_ = &transform();
  group_ = GetComponent<CanvasGroup>();
  if (!group_) group_ = &gameObject().AddComponent<CanvasGroup>();
}

void OnboardingStepBehaviour::Stop() {
  // A show that follows a hide (or the other way) takes over at once.
  if (fade_.IsActive()) fade_.Kill();
  if (scale_.IsActive()) scale_.Kill();
}

void OnboardingStepBehaviour::Show(float duration) { Animate(true, duration); }

void OnboardingStepBehaviour::Hide(float duration) { Animate(false, duration); }

void OnboardingStepBehaviour::Animate(bool show, float duration) {
  if (!group_) Find();
  Stop();
  shown_ = show;
  CanvasGroup& g = *group_;
  fade_ = DOFade(g, show ? 1.f : 0.f, duration * 0.5f).SetEase(Ease::InOutExpo);
  g.interactable = show;
  g.blocksRaycasts = show;
  scale_ = DOScale(*rect_, show ? 1.f : 0.2f, duration).SetEase(Ease::InOutExpo);
}
