#include "rewards/StoreThemeRows.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/json_member.h"

using namespace engine;

namespace {
const char* const kOwner = "StoreThemeRows";
std::string Str(const nlohmann::json& j, const char* key) { return JsonMember(j, key, "", kOwner); }
int Int(const nlohmann::json& j, const char* key) { return JsonMember(j, key, -1, kOwner); }
}  // namespace

std::vector<StoreThemeRow> StoreThemeRowsFromText(const std::string& text) {
  std::vector<StoreThemeRow> out;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("rows") || !j["rows"].is_array()) {
    Debug::LogError("StoreThemeRows: not a list of theme rows; the store shows no themes");
    return out;
  }
  for (const auto& e : j["rows"]) {
    if (!e.is_object()) {
      Debug::LogWarning("StoreThemeRows: a row that is not an object is left out");
      continue;
    }
    StoreThemeRow row;
    row.themeId = Str(e, "themeId");
    row.themeIndex = Int(e, "themeIndex");
    row.themePrice = Int(e, "themePrice");
    row.themeName = Str(e, "themeName");
    row.swatch = Str(e, "swatch");
    if (row.themeId.empty() || row.themeIndex < 0 || row.themePrice < 0) {
      Debug::LogWarning("StoreThemeRows: row '" + row.themeId + "' left out: no id, index or price");
      continue;
    }
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<StoreThemeRow> LoadStoreThemeRows() {
  if (auto asset = Resources::LoadText("themeStore")) return StoreThemeRowsFromText(asset->text);
  Debug::LogError("StoreThemeRows: no asset 'themeStore'; the store shows no themes");
  return {};
}
