#pragma once
// A name plate that carries a flag only when the player has one: with a flag the name sits
// beside it, without one the name takes the middle of the plate.

#include "platform/engine.h"

class NamePlateLayout : public engine::Component {
 public:
  engine::Ref<engine::Image> flag;
  engine::Ref<engine::RectTransform> name;
  engine::Vector2 nameBesideFlag;  // anchored positions of the name
  engine::Vector2 nameAlone;

  void LateUpdate() override;
};
