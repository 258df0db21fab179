#pragma once
// The open arenas as JSON text: {"Arenas": [ {Id, arenaSmallBackgroundName, ...}, ... ]}.

#include <optional>
#include <string>

#include "progression/ArenasDataContainer.h"

class ArenaJsonHandler {
 public:
  std::string SerializeToJson(const ArenasDataContainer& container) const;
  // None, logged, when the text is not such an object; entries that are not objects are
  // skipped.
  std::optional<ArenasDataContainer> DeserializeFromJson(const std::string& text) const;
};
