#pragma once
// What the hearts reward scene is opened with: the hearts to award and the title shown.

#include <string>
#include <utility>

struct BonusHearts {
  int amount = 0;
  std::string text;
  // The opener has already credited the hearts (in the same save as what earned them): the
  // scene only shows them landing.
  bool credited = false;

  BonusHearts() = default;
  BonusHearts(int amount_, std::string text_, bool credited_ = false)
      : amount(amount_), text(std::move(text_)), credited(credited_) {}
};
