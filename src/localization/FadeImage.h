#pragma once
// Fades its image to a set opacity when it begins running.

#include "platform/engine.h"

class FadeImage : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  float finish = 0;
  void Start() override;
};
