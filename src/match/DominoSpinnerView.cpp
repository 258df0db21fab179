/*
 * Spins a domino with an endless tween once the object is enabled, and stops that tween when the
 * component is destroyed. A clickable spinner also closes its parent on a click.
 */
#include "match/DominoSpinnerView.h"

#include "platform/tween.h"

using namespace engine;

void DominoSpinnerView::OnEnable() {
  // OnEnable can run again after a disable, so started_ keeps a second endless loop off the same
  // rect.
  if (started_ || !onStart || !rotatedRect) return;
  started_ = true;
  // Two half turns without easing, looping for ever.
  RectTransform& t = *rotatedRect;
  const float half = rotationTime / 2;
  Sequence spin = DOTween::Sequence();
  spin.Append(DOLocalRotate(t, {0, 0, -180}, half).SetEase(Ease::Linear));
  spin.Append(DOLocalRotate(t, {0, 0, -360}, half).SetEase(Ease::Linear));
  spin.SetLoops(-1, LoopType::Restart);
  spin.SetTarget(t);
}

void DominoSpinnerView::OnDestroy() {
  if (rotatedRect) DOTween::Kill(*rotatedRect);
}

void DominoSpinnerView::OnClick() {
  if (!clickable) return;
  if (RectTransform* parent = transform().parent()) Object::Destroy(&parent->gameObject());
}
