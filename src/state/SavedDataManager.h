#pragma once
// Keeps the "SaveData" record (name typed by the player, coins, score) for the whole run.
// The first instance becomes Instance and survives scene changes; a later one removes its
// own object. Both load the record when created.

#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "state/SaveData.h"

class SavedDataManager : public engine::Component {
 public:
  static inline engine::Ref<SavedDataManager> Instance;
  SaveData currentSaveData;
  std::string gamerScore;  // kept for the record's shape; nothing sets or reads them
  std::string gamerRank;
  bool isTeams = true;

  void Awake() override;
  void OnDestroy() override;  // the kept instance lives until the game quits: save then

  // Reads "SaveData" into currentSaveData, or a new record when the key is absent. A text
  // that is not a readable record gives a new record and a warning, and is left in the
  // store until the game writes the record itself (NameEntered, SaveScore, Save).
  void Load();
  void Save();  // writes the record; the store's own flush makes it permanent
  void NameEntered(const std::string& enteredName);
  void SaveScore(std::int64_t score);
  void LoadBalance() {}

 private:
  bool keepUnreadableText_ = false;
};
