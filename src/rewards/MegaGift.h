#pragma once
// The mega gift of a completed streak, opened on the main menu: a chest the player taps
// open, a large coin award flown to the counter, and the streak starting again one arena on.

#include "platform/engine.h"
#include "platform/tween.h"

class GiftsBar;

class MegaGift : public engine::Component {
 public:
  inline static engine::Ref<MegaGift> Current;
  engine::Ref<engine::Animator> giftAnimator;  // triggers "TriggerGift" and "OpenGift"
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CanvasGroup> awardsContainer;
  engine::Ref<engine::RectTransform> coinsStartPosition;
  engine::Ref<engine::RectTransform> coinsEndPosition;
  engine::Ref<engine::Text> coinsCount;
  engine::Ref<GiftsBar> giftsBar;

  static constexpr float kFlyAt = 1, kEndAt = 4;

  // Raised once the gift has gone from the screen, for what waited behind it.
  engine::Event<> OnGiftClosed;
  // From its trigger until it has gone: nothing else opens over it meanwhile.
  bool showing() const { return shown_ && !closed_; }

  void Awake() override;
  void OnDestroy() override;

  void TriggerGift();
  void OpenGift();
  void AddAwards();
  // The award of the current arena: 1000 x its place in the list of all arenas.
  static int Amount();

 private:
  void PayOut(int amount);
  void Finish();
  bool shown_ = false;
  bool opened_ = false;
  bool closed_ = false;
};
