#pragma once
// What the coins reward scene is opened with: the amount to award and the title shown.

#include <string>

struct BonusInput {
  int count = 0;
  std::string text;
  // The opener has already credited the coins (in the same save as what earned them): the
  // scene only shows them landing.
  bool credited = false;
};
