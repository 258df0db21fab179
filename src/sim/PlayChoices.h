#pragma once
// The simulator's words for the ways to play and the computer's strengths.

#include <optional>
#include <string>
#include <vector>

#include "match/ComputerStrength.h"
#include "match/PlayModes.h"

namespace PlayChoices {

// "draw", "block" or "allfives".
std::optional<DominoRules::PlayMode> ParseMode(const std::string& word);

// "easy", "normal" or "hard", one for every seat or a comma-separated list of one per seat
// from seat 0 ("hard,normal"). None when a word is unknown or the count fits neither.
std::optional<std::vector<DominoRules::Strength>> ParseStrengths(const std::string& list, int seats);

const char* Name(DominoRules::PlayMode mode);
const char* Name(DominoRules::Strength strength);

}  // namespace PlayChoices
