#pragma once
// Carries the rank and game count of the earlier data layout into the current one. Runs at
// start-up while "launch_count" is 0, after the achievements manager has loaded its record.

#include <string>

#include "platform/engine.h"

struct AchivmentsData;

class MigrationManager : public engine::Component {
 public:
  void StartMigration();

  // "Rookie" 1 ... "Master Guru" 6; anything else (other letter case, empty) 0.
  static int RankFromOldName(const std::string& name);
  // The migration proper, into a given record (the manager's `data` in the game).
  static void MigrateInto(AchivmentsData& data);
};
