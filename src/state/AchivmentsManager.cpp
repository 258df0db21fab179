#include "state/AchivmentsManager.h"

#include "state/PrefsManager.h"

using namespace engine;

void AchivmentsManager::Awake() {
  instance = this;
  Object::DontDestroyOnLoad(&gameObject());
  LoadAchivments();
}

void AchivmentsManager::LoadAchivments() {
  const std::string text = PrefsManager::Achievements();
  data = AchivmentsData{};
  if (text.empty()) return;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !AchivmentsData::FromJson(json, data))
    Debug::LogWarning("Achivments: the stored record is unreadable; starting from rank 0");
}

void AchivmentsManager::SaveAchivments() { PrefsManager::Achievements(data.ToJson().dump()); }
