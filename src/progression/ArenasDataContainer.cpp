/*
 * Reads a text asset, parses it with ArenaJsonHandler and copies the result into a new list; a
 * JSON object without arenas still loads, as an empty list.
 */
#include "progression/ArenasDataContainer.h"

#include "progression/ArenaJsonHandler.h"

using namespace engine;

std::optional<ArenasDataScriptible> ArenasDataScriptible::Load(const std::string& path) {
  auto asset = Resources::LoadText(path);
  if (!asset) {
    Debug::LogError("ArenasDataScriptible: no arena list '" + path + "'");
    return std::nullopt;
  }
  auto container = ArenaJsonHandler{}.DeserializeFromJson(asset->text);
  if (!container) return std::nullopt;
  ArenasDataScriptible out;
  out.CopyFromContainer(*container);
  return out;
}
