#pragma once
// The first-play coin bonus: tells the player about the gift and hands it to the coins
// reward scene when they claim it.

#include "kit/NavigationController.h"
#include "kit/SceneInfo.h"
#include "platform/engine.h"

class ExtraCoinsScene : public engine::Component {
 public:
  int counsAmount = 0;
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<engine::Text> coinsAmountText;

  void Start() override { UpdateText(); }
  void GrantCoins();
  void UpdateText();
  void ExitScene(const ZelboHelpers::SceneResult& result);

 private:
  bool granted_ = false;
};
