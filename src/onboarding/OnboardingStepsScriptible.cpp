#include "onboarding/OnboardingStepsScriptible.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/json_member.h"

using namespace engine;

OnboardingStepsScriptible OnboardingStepsScriptible::Load(const std::string& path) {
  auto asset = Resources::LoadText(path);
  if (!asset) {
    Debug::LogError("Onboarding: no steps asset '" + path + "'; the tutorial has no steps");
    return {};
  }
  return FromJsonText(asset->text, path);
}

OnboardingStepsScriptible OnboardingStepsScriptible::FromJsonText(const std::string& text, const std::string& what) {
  OnboardingStepsScriptible out;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("onboardingSteps") || !j["onboardingSteps"].is_array()) {
    Debug::LogError("Onboarding: the steps asset '" + what + "' is not a list of steps");
    return out;
  }
  const std::string owner = "Onboarding: '" + what + "'";
  const std::string table = JsonMember(j, "table", "Tutorial", owner);
  for (const auto& s : j["onboardingSteps"]) {
    OnboardingStep step;
    step.stepName = JsonMember(s, "stepName", "", owner);
    if (step.stepName.empty()) {
      Debug::LogWarning("Onboarding: a step without a name in '" + what + "' is left out");
      continue;
    }
    const std::string entry = JsonMember(s, "textToShow", step.stepName, owner);
    step.textToShow = LocalizedString(table, entry);
    out.onboardingSteps.push_back(std::move(step));
  }
  return out;
}

// When a name occurs twice the first one wins.
int OnboardingStepsScriptible::IndexOf(const std::string& stepName) const {
  for (std::size_t i = 0; i < onboardingSteps.size(); ++i)
    if (onboardingSteps[i].stepName == stepName) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> OnboardingStepsScriptible::Names() const {
  std::vector<std::string> names;
  for (const auto& s : onboardingSteps) names.push_back(s.stepName);
  return names;
}
