#pragma once
// What the coins reward scene is opened with: the amount to award and the title shown.

#include <string>

struct BonusInput {
  int count = 0;
  std::string text;
};
