#include "progression/WinningStreakAnimationCoordinator.h"

#include "progression/GiftsBar.h"

using namespace engine;

void WinningStreakAnimationCoordinator::Awake() {
  if (!Current) Current = this;
}

void WinningStreakAnimationCoordinator::OnDestroy() {
  if (Current == this) Current.reset();
  rays_.Kill();
}

void WinningStreakAnimationCoordinator::StartWinningAnimation() {
  if (Animator* a = animator.get()) a->SetTrigger("Win");
  if (RectTransform* rays = raysRotator.get()) {
    // A slow full turn every minute, for ever.
    rays->localEulerAngles = {0, 0, 0};
    rays_.Kill();
    rays_ = DOTween::To(Bind(rays, [](RectTransform& t) { return t.localEulerAngles.z; }),
                        Bind(rays, [](RectTransform& t, float z) { t.localEulerAngles.z = z; }), -360.f, 60)
                .SetTarget(*rays)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Restart);
  }
}

void WinningStreakAnimationCoordinator::TriggerAdvanceInStreak() { OnAdvanceInStreak.Invoke(); }

void WinningStreakAnimationCoordinator::TriggerGiftsBarAdvance() {
  if (GiftsBar* bar = giftsBar.get()) bar->FillImagesAndContinue();
}

void WinningStreakAnimationCoordinator::CheckAndTriggerOnboarding() { OnReadyForOnboarding.Invoke(); }
