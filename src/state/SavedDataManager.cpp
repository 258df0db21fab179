/*
 * Holds the record in memory and moves it to and from the store: Awake loads it, each change is
 * saved and loaded again, and the kept instance saves once more when destroyed.
 * keepUnreadableText_ ties these together. Load sets it when the stored value could not be fully
 * read, OnDestroy then leaves that value alone, and Save clears it.
 */
#include "state/SavedDataManager.h"

#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

using namespace engine;

void SavedDataManager::Awake() {
  Load();
  if (Instance && Instance.get() != this) {
    Object::Destroy(&gameObject());
    return;
  }
  Instance = this;
  Object::DontDestroyOnLoad(&gameObject());
}

void SavedDataManager::OnDestroy() {
  // The duplicate that Awake removes also gets here; without this check it would write its own
  // copy over the kept instance's record.
  if (Instance.get() != this) return;
  if (!keepUnreadableText_) Save();
}

void SavedDataManager::Load() {
  KeyValueStore& store = KeyValueStore::Current();
  keepUnreadableText_ = false;
  currentSaveData = SaveData{};
  if (!store.HasKey(PrefsKeys::SaveData)) return;
  const std::string* text = store.FindString(PrefsKeys::SaveData);
  if (!text) {
    Debug::LogWarning("SaveData: the stored value is not a text; starting a new record");
    keepUnreadableText_ = true;
    return;
  }
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  std::string problems;
  if (json.is_discarded()) problems = "not valid JSON";
  else SaveData::FromJson(json, currentSaveData, &problems);
  if (!problems.empty()) {
    Debug::LogWarning("SaveData: the stored record is unreadable (" + problems + "); using defaults for it");
    // One bad member is enough to set this, even though the good members were loaded.
    keepUnreadableText_ = true;
  }
}

void SavedDataManager::Save() {
  keepUnreadableText_ = false;
  KeyValueStore::Current().SetString(PrefsKeys::SaveData, currentSaveData.ToJson().dump());
}

void SavedDataManager::NameEntered(const std::string& enteredName) {
  currentSaveData.enteredName = enteredName;
  Save();
  Load();
}

void SavedDataManager::SaveScore(std::int64_t score) {
  currentSaveData.score += score;
  Save();
  Load();
}
