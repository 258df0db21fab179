#pragma once
// Receives the events of the win face's animation: the counter's advance, the gifts bar's
// advance and, at the end, the tutorial check that hands the face its touches.

#include "platform/engine.h"
#include "platform/tween.h"

class GiftsBar;
class RaysRotator;

class WinningStreakAnimationCoordinator : public engine::Component {
 public:
  static inline engine::Ref<WinningStreakAnimationCoordinator> Current;

  engine::Ref<GiftsBar> giftsBar;              // the win face's gifts bar
  engine::Ref<engine::Animator> animator;       // started by the trigger "Win"
  engine::Ref<RaysRotator> raysRotator;          // turns the rays behind the counter
  // The animation's events, for the result screen to act on: the counter steps up, and the
  // animation has played far enough for the tutorial or the buttons.
  engine::Event<> OnAdvanceInStreak;
  engine::Event<> OnReadyForOnboarding;

  void Awake() override;
  void OnDestroy() override;

  void StartWinningAnimation();
  // Animation events.
  void TriggerAdvanceInStreak();
  void TriggerGiftsBarAdvance();
  void CheckAndTriggerOnboarding();
};
