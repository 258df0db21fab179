#pragma once
// Our own advertisement for the game's table themes, shown full-screen over everything. A
// countdown runs for `duration` seconds of real time; when it ends the reward is earned and
// the close button appears. The back key leaves at any time: before the end nothing is
// earned. The overlay tells its presenter once how it was left, even when it is unloaded
// from outside.

#include <functional>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"

class HouseAdController : public engine::Component {
 public:
  static constexpr const char* kScenePath = "04 Additive Menus/00 Shared/House Ad/House Ad";
  // The advertisement showing now.
  static inline engine::Ref<HouseAdController> Current;

  // Settings that come with the scene.
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::RectTransform> countdown;  // the ring with the seconds left
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Image> countdownRing;      // filled by the time left
  engine::Ref<engine::Image> progressFill;       // filled by the time gone
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> rewardNotice;
  std::vector<engine::Ref<engine::RectTransform>> slides;  // the themes, shown in turn
  float duration = 6;
  float slideTravel = 1400;  // how far a theme card slides in from

  // Set by the presenter.
  engine::ads::AdKind kind = engine::ads::AdKind::Rewarded;
  std::function<void(engine::ads::PlaybackOutcome)> onFinished;

  bool earned() const { return earned_; }
  float remaining() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnCloseButtonClick();

 private:
  void Earn();
  void Leave();
  void Report(engine::ads::PlaybackOutcome outcome);
  engine::Routine Slideshow();
  float elapsed_ = 0;
  bool earned_ = false, leaving_ = false;
};
