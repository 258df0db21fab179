/*
 * Ties hearts to the shared reward scene: ReadInput fills the optional input, and the overrides
 * answer the base class from it and from the scene's references.
 */
#pragma once
// The hearts reward scene: the coins scene's twin for the heart stock.

#include <optional>

#include "rewards/BonusHearts.h"
#include "rewards/RewardScene.h"

class BonusHeartsSceneController : public RewardScene {
 public:
  engine::Ref<engine::Text> heartsCountText;
  engine::Ref<engine::Image> heartsImage;
  engine::Ref<engine::Image> heartsViewImage;
  std::optional<BonusHearts> input;

 protected:
  void ReadInput() override;
  // With no input this gives 0, and Credited gives false.
  int Amount() const override { return input ? input->amount : 0; }
  bool Credited() const override { return input && input->credited; }
  engine::Text* CountText() const override { return heartsCountText.get(); }
  FlyCurrency& NewFlight() const override;
  engine::RectTransform* FlyFrom() const override;
  engine::RectTransform* FlyTo() const override;
};
