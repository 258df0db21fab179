#include "sim/PlayChoices.h"

#include <sstream>

namespace PlayChoices {

namespace {
constexpr DominoRules::PlayMode kModes[] = {DominoRules::PlayMode::Draw, DominoRules::PlayMode::Block,
                                             DominoRules::PlayMode::AllFives};
constexpr DominoRules::Strength kStrengths[] = {DominoRules::Strength::Easy, DominoRules::Strength::Normal,
                                                 DominoRules::Strength::Hard};
}  // namespace

const char* Name(DominoRules::PlayMode mode) {
  switch (mode) {
    case DominoRules::PlayMode::Draw: return "draw";
    case DominoRules::PlayMode::Block: return "block";
    case DominoRules::PlayMode::AllFives: return "allfives";
  }
  return "draw";
}

const char* Name(DominoRules::Strength strength) {
  switch (strength) {
    case DominoRules::Strength::Easy: return "easy";
    case DominoRules::Strength::Normal: return "normal";
    case DominoRules::Strength::Hard: return "hard";
  }
  return "normal";
}

std::optional<DominoRules::PlayMode> ParseMode(const std::string& word) {
  for (DominoRules::PlayMode m : kModes)
    if (word == Name(m)) return m;
  return std::nullopt;
}

std::optional<std::vector<DominoRules::Strength>> ParseStrengths(const std::string& list, int seats) {
  std::vector<DominoRules::Strength> out;
  std::istringstream in(list);
  std::string word;
  while (std::getline(in, word, ',')) {
    bool known = false;
    for (DominoRules::Strength s : kStrengths)
      if (word == Name(s)) {
        out.push_back(s);
        known = true;
      }
    if (!known) return std::nullopt;
  }
  if (out.size() == 1) out.assign(static_cast<std::size_t>(seats), out.front());
  if (static_cast<int>(out.size()) != seats) return std::nullopt;
  return out;
}

}  // namespace PlayChoices
