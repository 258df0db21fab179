#pragma once
// The first-play coin bonus: tells the player about the gift and shows it landing when they
// claim it. The coins are credited before, in the save that ends the first launch, so a game
// closed in between keeps them; the counters hold them back until they land.

#include "kit/NavigationController.h"
#include "kit/SceneInfo.h"
#include "platform/engine.h"

class ExtraCoinsScene : public engine::Component {
 public:
  static constexpr int kWelcomeCoins = 250;
  int counsAmount = 0;
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<engine::Text> coinsAmountText;

  void Start() override { UpdateText(); }
  void OnDestroy() override;
  void GrantCoins();
  void UpdateText();
  void ExitScene(const ZelboHelpers::SceneResult& result);

 private:
  bool granted_ = false;
};
