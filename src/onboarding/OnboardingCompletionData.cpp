/*
 * Turns the list of step marks into JSON text and back, and fits a stored list to the configured
 * steps. A loaded record goes through FromJson and then MatchSteps, after which Find and Mark work
 * by name on the first match.
 */
#include "onboarding/OnboardingCompletionData.h"

#include <nlohmann/json.hpp>

OnboardingCompletionData OnboardingCompletionData::Fresh(const std::vector<std::string>& names) {
  OnboardingCompletionData d;
  for (const auto& n : names) d.stepsCompleted.push_back({n, false});
  return d;
}

std::string OnboardingCompletionData::ToJson() const {
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (const auto& s : stepsCompleted) {
    nlohmann::ordered_json e;
    e["name"] = s.name;
    e["status"] = s.status;
    steps.push_back(std::move(e));
  }
  nlohmann::ordered_json j;
  j["stepsCompleted"] = std::move(steps);
  return j.dump();
}

std::optional<OnboardingCompletionData> OnboardingCompletionData::FromJson(const std::string& text) {
  // Exceptions are off, so bad or empty text gives a discarded value, which is not an object and
  // ends as nullopt.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  OnboardingCompletionData d;
  // An object without the list is a valid record with no marks, unlike one whose list has the
  // wrong type.
  if (!j.contains("stepsCompleted")) return d;
  if (!j["stepsCompleted"].is_array()) return std::nullopt;
  for (const auto& e : j["stepsCompleted"]) {
    if (!e.is_object()) continue;
    OnboardingStepCompletionData s;
    // A missing or wrongly typed field keeps its default: no name, or not shown.
    if (e.contains("name") && e["name"].is_string()) s.name = e["name"].get<std::string>();
    if (e.contains("status") && e["status"].is_boolean()) s.status = e["status"].get<bool>();
    d.stepsCompleted.push_back(std::move(s));
  }
  return d;
}

// Stored A shown, B unshown, X shown with the names B, C, A becomes B unshown, C unshown, A shown,
// X shown: four entries instead of three, so the result is true.
bool OnboardingCompletionData::MatchSteps(const std::vector<std::string>& names) {
  std::vector<OnboardingStepCompletionData> old = std::move(stepsCompleted);
  // Each stored entry is used once; a duplicate name goes to the end, behind the one Find returns.
  std::vector<bool> used(old.size(), false);
  stepsCompleted.clear();
  for (const auto& n : names) {
    OnboardingStepCompletionData entry{n, false};
    for (std::size_t i = 0; i < old.size(); ++i)
      if (!used[i] && old[i].name == n) {
        entry.status = old[i].status;
        used[i] = true;
        break;
      }
    stepsCompleted.push_back(std::move(entry));
  }
  // Copied, not moved, because the comparison below still reads the old entries.
  for (std::size_t i = 0; i < old.size(); ++i)
    if (!used[i] && !old[i].name.empty()) stepsCompleted.push_back(old[i]);
  if (stepsCompleted.size() != old.size()) return true;
  for (std::size_t i = 0; i < old.size(); ++i)
    if (old[i].name != stepsCompleted[i].name || old[i].status != stepsCompleted[i].status) return true;
  return false;
}

// The pointer leads into the vector, so it is good only until the list changes.
const OnboardingStepCompletionData* OnboardingCompletionData::Find(const std::string& name) const {
  for (const auto& s : stepsCompleted)
    if (s.name == name) return &s;
  return nullptr;
}

bool OnboardingCompletionData::Mark(const std::string& name) {
  for (auto& s : stepsCompleted)
    if (s.name == name) {
      s.status = true;
      return true;
    }
  return false;
}
