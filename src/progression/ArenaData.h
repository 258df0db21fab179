#pragma once
// One arena: its id, its three pictures and the completed streaks at which it opens.
// A value record; the open list stores copies of it as JSON text inside the player record.

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine.h"

struct ArenaData {
  std::string Id;
  std::string arenaSmallBackgroundName;      // resource path, used as it stands
  std::string arenaLargeBackgroundName;      // file name under "ArenasSprites/"
  std::string arenaLargeGreyBackgroundName;  // file name under "ArenasSprites/"
  int StreaksToUnlock = 0;
  bool isUnlocked = false;

  static constexpr const char* kLargeFolder = "ArenasSprites/";

  // The large picture, grey when locked; none when it cannot be loaded.
  engine::SpriteRef ArenaLargeBackground(bool isLocked) const;
  engine::SpriteRef ArenaSmallBackground() const;

  bool operator==(const ArenaData&) const = default;

  nlohmann::ordered_json ToJson() const;
  // Missing or null members keep their defaults; members of another type too, logged.
  static ArenaData FromJson(const nlohmann::json& json);
};
