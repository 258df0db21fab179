#pragma once
// One tutorial step: its name, which the tutorial logic asks for, and the entry of the
// string table its pop-up shows.

#include <string>

#include "platform/localization.h"

struct OnboardingStep {
  std::string stepName;
  engine::LocalizedString textToShow;
};
