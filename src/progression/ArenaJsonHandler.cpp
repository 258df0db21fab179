/*
 * Turns a container of arenas into one JSON object and back, leaving each arena's own members to
 * ArenaData. Reading tells two outcomes apart: damaged text gives none, so a caller can keep what
 * it holds, while an absent or null list gives an empty container. An entry that is not an object
 * costs only itself.
 */
#include "progression/ArenaJsonHandler.h"

#include "platform/engine.h"

using namespace engine;

std::string ArenaJsonHandler::SerializeToJson(const ArenasDataContainer& container) const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ArenaData& a : container.Arenas) list.push_back(a.ToJson());
  nlohmann::ordered_json root;
  root["Arenas"] = std::move(list);
  return root.dump();
}

std::optional<ArenasDataContainer> ArenaJsonHandler::DeserializeFromJson(const std::string& text) const {
  // With exceptions off, bad text comes back as a discarded value, which the next test catches;
  // empty text ends there too.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Debug::LogError("ArenaJsonHandler: the open arenas are not a JSON object");
    return std::nullopt;
  }
  ArenasDataContainer container;
  auto it = parsed.find("Arenas");
  if (it == parsed.end() || it->is_null()) return container;
  if (!it->is_array()) {
    Debug::LogError("ArenaJsonHandler: 'Arenas' is not a list");
    return std::nullopt;
  }
  for (const nlohmann::json& entry : *it) {
    if (!entry.is_object()) {
      Debug::LogWarning("ArenaJsonHandler: skipped an arena that is not an object");
      continue;
    }
    container.Arenas.push_back(ArenaData::FromJson(entry));
  }
  return container;
}
