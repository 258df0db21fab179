#pragma once
// The coins reward scene: shows the amount and flies the coins to the counter, which
// credits them (see FlyCurrency); closes itself after a few seconds.

#include <optional>

#include "rewards/BonusInput.h"
#include "rewards/RewardScene.h"

class BonusSceneController : public RewardScene {
 public:
  engine::Ref<engine::Text> coinsCountText;
  engine::Ref<engine::Image> coinsImage;      // the coins fly from here
  engine::Ref<engine::Image> coinsViewImage;  // to here
  std::optional<BonusInput> input;

 protected:
  void ReadInput() override;
  int Amount() const override { return input ? input->count : 0; }
  bool Credited() const override { return input && input->credited; }
  engine::Text* CountText() const override { return coinsCountText.get(); }
  FlyCurrency& NewFlight() const override;
  engine::RectTransform* FlyFrom() const override;
  engine::RectTransform* FlyTo() const override;
};
