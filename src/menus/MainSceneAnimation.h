#pragma once
// The main menu's entrance: the Play button and the coin counter spring in from below and
// above while the logo and the pieces of the home panel pop up. Touches wait until it ends.

#include "platform/engine.h"
#include "platform/tween.h"

class MenuAnimation;

class MainSceneAnimation : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> logoTransform;
  engine::Ref<engine::RectTransform> coinsTransform;
  engine::Ref<engine::RectTransform> dominoesTransform;
  engine::Ref<engine::RectTransform> playSoloTransform;
  engine::Ref<engine::RectTransform> playSoloStartTransform;
  engine::Ref<engine::RectTransform> coinsStartPosition;
  engine::Ref<engine::RectTransform> EnteryTransform;
  engine::Ref<engine::GameObject> blockButton;  // blocks touches while the entrance runs
  engine::Ref<MenuAnimation> menuAnimation;
  engine::Ref<engine::RectTransform> coinsFinishPosition;        // no behaviour
  engine::Ref<engine::RectTransform> leaderboardFinishPosition;  // no behaviour

  // Runs by itself when the menu starts.
  void Start() override { StartAnim(); }

  engine::Sequence StartAnim();
};
