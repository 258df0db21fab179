/*
 * Plays a panel's show and hide animations as one sequence at a time, kept in running_. Each
 * direction kills the previous sequence before starting its own, and hiding_ tells a closing panel
 * from an open one while its object is still active. The object is activated before the show
 * animation and deactivated only once the hide animation has ended.
 */
#include "kit/ModalView.h"

namespace ZelboHelpers {

using namespace engine;

bool ModalView::Fades() const {
  return showHideAnimation == ShowHideAnimation::Fade || showHideAnimation == ShowHideAnimation::FadeAndScale;
}

bool ModalView::Scales() const {
  return showHideAnimation == ShowHideAnimation::Scale || showHideAnimation == ShowHideAnimation::FadeAndScale;
}

bool ModalView::IsShowed() const { return gameObject().activeSelf() && !hiding_; }

void ModalView::Awake() {
  for (Ref<Button>& b : closeButtons)
    if (Button* button = b.get()) button->onClick.Subscribe(*this, &ModalView::CloseClicked);
}

void ModalView::CloseClicked() {
  OnCloseClicked.Invoke();
  Hide();
}

Sequence ModalView::Show() {
  // Also true while the show animation is playing, so a repeated call gets an empty sequence, not
  // the running one.
  if (IsShowed()) return DOTween::Sequence();
  // A show during a hide carries on from where the hide got to.
  const bool wasActive = gameObject().activeSelf();
  // Stops a pending hide, whose final callback would otherwise deactivate the panel after it was
  // shown again.
  running_.Kill();
  hiding_ = false;
  HandleWillShow();
  CanvasGroup* group = Fades() ? animatedCanvasGroup.get() : nullptr;
  RectTransform* rect = Scales() ? animatedRectTransform.get() : nullptr;
  // Start values are set only from inactive; a hide interrupted at alpha 0.4 fades up from 0.4.
  if (!wasActive) {
    if (group) group->alpha = 0;
    if (rect) rect->localScale = {showHideAnimationMinScale, showHideAnimationMinScale, showHideAnimationMinScale};
  }
  gameObject().SetActive(true);
  Sequence s = DOTween::Sequence();
  s.AppendInterval(0.001f);
  if (group) s.Append(DOFade(*group, 1, showHideAnimationDuration));
  if (rect) {
    Tween grow = DOScale(*rect, 1.f, showHideAnimationDuration);
    if (group) s.Join(grow);
    else s.Append(grow);
  }
  s.SetEase(Ease::Linear);
  s.AppendCallback(Bind(this, &ModalView::HandleDidShow));
  s.SetTarget(*this);
  running_ = s;
  return s;
}

Sequence ModalView::Hide() {
  if (!IsShowed()) return DOTween::Sequence();
  running_.Kill();
  // Set before the hook, so IsShowed is already false inside HandleWillHide.
  hiding_ = true;
  HandleWillHide();
  CanvasGroup* group = Fades() ? animatedCanvasGroup.get() : nullptr;
  RectTransform* rect = Scales() ? animatedRectTransform.get() : nullptr;
  Sequence s = DOTween::Sequence();
  if (group) s.Append(DOFade(*group, 0, showHideAnimationDuration));
  if (rect) {
    Tween shrink = DOScale(*rect, showHideAnimationMinScale, showHideAnimationDuration);
    if (group) s.Join(shrink);
    else s.Append(shrink);
  }
  s.SetEase(Ease::Linear);
  // Needed even with no animation, since the deactivation happens here; HandleDidHide runs on an
  // inactive object.
  s.AppendCallback(Bind(this, [](ModalView& self) {
    self.hiding_ = false;
    self.gameObject().SetActive(false);
    self.HandleDidHide();
  }));
  s.SetTarget(*this);
  running_ = s;
  return s;
}

}  // namespace ZelboHelpers
