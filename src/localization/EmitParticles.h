#pragma once
// A burst of confetti from the first particle system among its children.

#include "platform/engine.h"

class EmitParticles : public engine::Component {
 public:
  static constexpr int kBurst = 144;
  engine::Ref<engine::ParticleSystem> TheParticles;
  void Start() override;
  void EmitSomeParticles();
};
