#pragma once
// What the result screen asks of its tutorial. The tutorial itself comes with onboarding;
// a screen without one treats every step as shown.

#include <string>

#include "platform/engine.h"

class IResultOnboarding : public engine::Component {
 public:
  virtual bool AlreadyShown(const std::string& stepName) = 0;
  // Each starts its tutorial, which makes its face responsive again when it ends.
  virtual void BeginWinningOnboarding() = 0;
  virtual void BeginLoosingOnboarding() = 0;
  // The name of the first step of the result-screen tutorial.
  virtual std::string FirstStepName() = 0;
};
