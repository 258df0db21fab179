/*
 * Starts three independent animations, each skipped when its reference is empty. The rays turn 360
 * degrees in 24 seconds, 15 a second, and linear easing with endless incremental loops keeps the
 * turn free of jumps.
 */
#include "menus/SplashIntro.h"

#include "menus/MenuAnimation.h"
#include "platform/tween.h"

using namespace engine;

void SplashIntro::Start() {
  MenuAnimation* animator = GetComponent<MenuAnimation>();
  if (!animator) animator = &gameObject().AddComponent<MenuAnimation>();
  if (RectTransform* t = logo.get()) animator->PopUpShowAnimation(*t, 8, 0.05f);
  if (RectTransform* t = rays.get())
    DOLocalRotate(*t, Vector3(0, 0, -360), 24).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  if (Image* fill = loadingFill.get()) {
    fill->fillAmount = 0;
    DOFillAmount(*fill, 1, loadingDuration).SetEase(Ease::InOutSine);
  }
}
