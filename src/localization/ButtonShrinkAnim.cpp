/*
 * Subscribes to the button's click on Awake and plays a sound and a short scale tween for each
 * accepted press. An outer sequence waits, then starts an inner one that shrinks, restores and
 * finally clears isAnimating.
 */
#include "localization/ButtonShrinkAnim.h"

#include "audio/SoundResolver.h"

using namespace engine;

void ButtonShrinkAnim::Awake() {
  if (!button) button = GetComponent<Button>();
  if (Button* b = button.get()) {
    token_ = b->onClick.Subscribe(*this, &ButtonShrinkAnim::OnPressed);
    subscribed_ = true;
  }
}

// Added once when created; a re-enabled button squeezes no more.
void ButtonShrinkAnim::OnDisable() {
  if (Button* b = button.get(); b && subscribed_) b->onClick.Unsubscribe(token_);
  subscribed_ = false;
  squeeze_.Kill();
  isAnimating = false;
}

void ButtonShrinkAnim::OnPressed() {
  // A second press during the squeeze would take the shrunken scale as its resting one.
  if (isAnimating) return;
  isAnimating = true;
  SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::ButtonClick, 0);
  RectTransform& t = button ? button->transform() : transform();
  // The callbacks run later, when the button may be gone, so each one looks it up again through
  // this reference.
  Ref<RectTransform> target(t);
  Sequence s = DOTween::Sequence();
  s.AppendInterval(0.05f);
  s.AppendCallback([this, target] {
    RectTransform* rt = target.get();
    if (!rt) return;
    const Vector3 rest = rt->localScale;
    Sequence inner = DOTween::Sequence();
    // From a scale of 1 this shrinks to 0.7, and the next callback adds the 0.3 back.
    inner.Append(DOScale(*rt, Vector3{rest.x - 0.3f, rest.y - 0.3f, 1}, 0.05f).SetEase(Ease::InOutCubic));
    inner.AppendCallback([target] {
      if (RectTransform* r = target.get()) {
        const Vector3 now = r->localScale;
        DOScale(*r, Vector3{now.x + 0.3f, now.y + 0.3f, 1}, 0.01f).SetEase(Ease::InOutCubic).SetTarget(*r);
      }
    });
    inner.AppendInterval(0.01f);
    inner.AppendCallback(Bind(this, [](ButtonShrinkAnim& self) { self.isAnimating = false; }));
    inner.SetTarget(*rt);
  });
  s.SetTarget(*this);
  squeeze_ = s;
}
