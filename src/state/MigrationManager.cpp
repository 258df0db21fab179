#include "state/MigrationManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/kvstore.h"
#include "state/AchivmentsManager.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

using namespace engine;

int MigrationManager::RankFromOldName(const std::string& name) {
  static constexpr std::array<std::pair<std::string_view, int>, 6> ranks{{
      {"Rookie", 1}, {"Experienced", 2}, {"Professional", 3}, {"Master", 4}, {"Guru", 5}, {"Master Guru", 6},
  }};
  for (const auto& [text, rank] : ranks)
    if (name == text) return rank;
  return 0;
}

void MigrationManager::MigrateInto(AchivmentsData& data) {
  const int rank = RankFromOldName(KeyValueStore::Current().GetString(PrefsKeys::currentxp));
  // Only the record in memory changes; it reaches the store with the next achievements save.
  data.roundRow = 0;
  data.gamesPlayed = 0;
  data.rank = rank;
  data.gamesRow = 0;
  PrefsManager::PlayedGameNumber(PrefsManager::ReadInt32Text(PrefsKeys::numberofplayedgames, 0));
}

void MigrationManager::StartMigration() {
  if (AchivmentsManager* achivments = AchivmentsManager::instance.get()) {
    MigrateInto(achivments->data);
    return;
  }
  // Without the manager there is no record to carry the rank into; the count still moves.
  Debug::LogWarning("Migration: the achievements manager is not running; the old rank is not carried over");
  PrefsManager::PlayedGameNumber(PrefsManager::ReadInt32Text(PrefsKeys::numberofplayedgames, 0));
}
