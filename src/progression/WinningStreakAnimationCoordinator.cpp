/*
 * Starts the win animation and relays the events it sends back: the gifts bar is filled directly,
 * while the other two are raised for listeners. A reference that is not set just skips its step.
 */
#include "progression/WinningStreakAnimationCoordinator.h"

#include "localization/RaysRotator.h"
#include "progression/GiftsBar.h"

using namespace engine;

void WinningStreakAnimationCoordinator::Awake() {
  if (!Current) Current = this;
}

// Clears the shared reference only if this object holds it.
void WinningStreakAnimationCoordinator::OnDestroy() {
  if (Current == this) Current.reset();
}

void WinningStreakAnimationCoordinator::StartWinningAnimation() {
  if (Animator* a = animator.get()) a->SetTrigger("Win");
  if (RaysRotator* rays = raysRotator.get()) rays->StartRotating();
}

void WinningStreakAnimationCoordinator::TriggerAdvanceInStreak() { OnAdvanceInStreak.Invoke(); }

void WinningStreakAnimationCoordinator::TriggerGiftsBarAdvance() {
  if (GiftsBar* bar = giftsBar.get()) bar->FillImagesAndContinue();
}

void WinningStreakAnimationCoordinator::CheckAndTriggerOnboarding() { OnReadyForOnboarding.Invoke(); }
