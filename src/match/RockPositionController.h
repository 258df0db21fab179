#pragma once
// Computes the centred row of a hand of up to seven tiles, spaced like two reference slots.

#include <vector>

#include "platform/engine.h"

class RockView;

class RockPositionController : public engine::Component {
 public:
  std::vector<engine::Vector3> rocksPosition;  // refilled on every call
  float width = 0;
  float offset = 0;
  engine::Ref<engine::RectTransform> firstPositionTransform;
  engine::Ref<engine::RectTransform> secondPositionTransform;

  void Initialize(engine::RectTransform* _firstPositionTransform, engine::RectTransform* _secondPositionTransform);
  const std::vector<engine::Vector3>& GetRocksPositionList(int rockCount, const RockView& rock);
};
