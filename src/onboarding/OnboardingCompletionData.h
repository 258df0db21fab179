#pragma once
// Which tutorial steps a player has been shown, kept as JSON text in a field of the player
// record: {"stepsCompleted":[{"name":"Welcome","status":true},...]}, one entry per
// configured step at the step's position.

#include <optional>
#include <string>
#include <vector>

struct OnboardingStepCompletionData {
  std::string name;
  bool status = false;
};

struct OnboardingCompletionData {
  std::vector<OnboardingStepCompletionData> stepsCompleted;

  // Every named step, not shown yet.
  static OnboardingCompletionData Fresh(const std::vector<std::string>& names);
  std::string ToJson() const;
  // None when the text is not such a record.
  static std::optional<OnboardingCompletionData> FromJson(const std::string& text);

  // Lines a stored list up with the configured steps (a game update may add, drop or reorder
  // steps): each configured step keeps its stored mark by name, a new one starts unshown,
  // and marks of steps this version does not know stay at the end. True when it changed.
  bool MatchSteps(const std::vector<std::string>& names);

  const OnboardingStepCompletionData* Find(const std::string& name) const;
  // Marks the first entry of that name as shown; false when there is none.
  bool Mark(const std::string& name);
};
