#pragma once
// What the coins and hearts reward scenes share: the glowing background and its two turning
// rays, the flight started at once, and the close after a few seconds or on a tap.

#include "kit/NavigationController.h"
#include "platform/engine.h"
#include "platform/tween.h"

class FlyCurrency;

class RewardScene : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> shine1;
  engine::Ref<engine::Image> shine2;
  engine::Tween shineTween;
  engine::Tween shine2Tween;

  static constexpr float kAutoClose = 3.0f;

  void Start() override;
  void OnExitButtonClick();

 protected:
  // The amount of the scene's input; none gives 0.
  virtual int Amount() const = 0;
  // Whether the opener has credited the amount already.
  virtual bool Credited() const { return false; }
  virtual engine::Text* CountText() const = 0;
  virtual FlyCurrency& NewFlight() const = 0;
  virtual engine::RectTransform* FlyFrom() const = 0;
  virtual engine::RectTransform* FlyTo() const = 0;
  // Reads the scene's input record.
  virtual void ReadInput() = 0;
  const ZelboHelpers::SceneInfo* Info() const;

 private:
  engine::Tween Turn(engine::Image& ray, float direction);
  bool closing_ = false;
};
