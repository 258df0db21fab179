#pragma once
// The frame of the fortune wheel's screen: one of two backgrounds at random, the wheel and
// its pointer popping in, the notice when there is no network, and the way out.

#include "platform/engine.h"

class MenuAnimation;

class SpinTheWheelManager : public engine::Component {
 public:
  static inline engine::Ref<SpinTheWheelManager> Instance;

  engine::Ref<::MenuAnimation> MenuAnimation;
  engine::Ref<engine::GameObject> FortuneWheel;
  engine::Ref<engine::GameObject> spinTheWheel;  // its image is the wheel's background
  engine::Ref<engine::GameObject> WheelArrow;
  engine::SpriteRef SpinTheWheelBackgroundImg;   // the second background
  engine::Ref<engine::GameObject> noInternetConnectionText;
  int randomIndex = 0;

  static constexpr float kPopUpDuration = 5.5f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void OnClose();
  void ShowCoinsMenu(int coinsValue);
};
