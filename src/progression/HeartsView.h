#pragma once
// The hearts counter: the player's heart stock, with a button to the hearts store.

#include "kit/SceneInfo.h"
#include "platform/engine.h"
#include "platform/tween.h"

class HeartsView : public engine::Component {
 public:
  engine::Ref<engine::Text> heartsCountText;
  engine::Ref<engine::Button> moreheartsButton;
  engine::Event<ZelboHelpers::SceneResult> OnGetheartsMenuClosed;  // the store's result
  engine::Tween textScaling;  // nothing sets it

  static constexpr float kBumpFontSize = 50;

  void Start() override;
  void Update() override;

  void OnheartsButtonClick();
  void SetheartsCountText(int count);
  bool IsEnoughhearts(int heartsCount) const;
  void UpdateheartsText();

 private:
  static int Stock();
};
