#pragma once
// The pop-up view of one tutorial step: it grows in and fades in when shown, and shrinks and
// fades out, no longer taking touches, when hidden.

#include "onboarding/OnboardingStep.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/tween.h"

class OnboardingStepBehaviour : public engine::Component {
 public:
  OnboardingStep myStep;
  engine::Ref<engine::LocalizedText> myText;  // may be none: a view without text
  engine::Ref<engine::RectTransform> pointer;   // the card's arrow, may be none

  // Slides the arrow along the card's edge to stand over a world x, as far as the card reaches.
  void PointAt(float worldX);

  void Init(const OnboardingStep& step, const engine::LocalizedString& localizedString);
  void Show(float duration);
  void Hide(float duration);
  bool IsShown() const { return shown_; }

 private:
  void Find();
  void Stop();
  void Animate(bool show, float duration);
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Tween fade_, scale_;
  bool shown_ = false;
};
