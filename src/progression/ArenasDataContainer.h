#pragma once
// Lists of arenas: the plain container that travels as JSON, and the data asset that comes
// with the game (the full list, or the arenas open on a new account).

#include <optional>
#include <string>
#include <vector>

#include "progression/ArenaData.h"

struct ArenasDataContainer {
  std::vector<ArenaData> Arenas;
};

struct ArenasDataScriptible {
  std::vector<ArenaData> Arenas;

  void CopyFromContainer(const ArenasDataContainer& container) { Arenas = container.Arenas; }

  // The asset at `path` ("arenasData" reads assets/arenasData.json); none, logged, when it is
  // missing or unreadable.
  static std::optional<ArenasDataScriptible> Load(const std::string& path);
};
