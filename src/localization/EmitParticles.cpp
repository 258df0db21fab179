/*
 * Looks the particle system up once at start; with none held, a burst does nothing.
 */
#include "localization/EmitParticles.h"

void EmitParticles::Start() {
  TheParticles = GetComponentInChildren<engine::ParticleSystem>(true);
  if (!TheParticles) engine::Debug::LogWarning("EmitParticles: " + gameObject().name + " has no particle system among its children; give it one");
}

void EmitParticles::EmitSomeParticles() {
  if (engine::ParticleSystem* p = TheParticles.get()) p->Emit(kBurst);
}
