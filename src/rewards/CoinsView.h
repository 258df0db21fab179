#pragma once
// The coin counter of the menu screens: the player's balance, with a button to the store.

#include "kit/SceneInfo.h"
#include "platform/engine.h"

class CoinsView : public engine::Component {
 public:
  engine::Ref<engine::Text> coinsCountText;
  engine::Event<ZelboHelpers::SceneResult> OnGetCoinsMenuClosed;  // the store's close callback

  static constexpr float kBumpFontSize = 50;

  void Awake() override;
  void Update() override;

  void OnCoinsButtonClick();
  void SetCoinsCountText(int count);
  void UpdateCoinsText();

 private:
  static int Balance();
};
