#pragma once
// What the hearts reward scene is opened with: the hearts to award and the title shown.

#include <string>
#include <utility>

struct BonusHearts {
  int amount = 0;
  std::string text;

  BonusHearts() = default;
  BonusHearts(int amount_, std::string text_) : amount(amount_), text(std::move(text_)) {}
};
