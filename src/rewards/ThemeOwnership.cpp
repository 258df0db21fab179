#include "rewards/ThemeOwnership.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

using namespace engine;

namespace ThemeOwnership {

namespace {
constexpr const char* kOpened = "opened";
}

std::vector<std::string> Owned(const PlayFabData& record) {
  std::vector<std::string> out;
  if (record.OwnedThemes.empty()) return out;
  const nlohmann::json list = nlohmann::json::parse(record.OwnedThemes, nullptr, false);
  if (!list.is_array()) {
    Debug::LogWarning("Themes: the record's OwnedThemes is not a list; the device's own flags stand");
    return out;
  }
  for (const auto& id : list)
    if (id.is_string() && !id.get<std::string>().empty()) out.push_back(id.get<std::string>());
  return out;
}

void Add(PlayFabData& record, const std::string& themeId) {
  std::vector<std::string> owned = Owned(record);
  if (themeId.empty() || std::find(owned.begin(), owned.end(), themeId) != owned.end()) return;
  owned.push_back(themeId);
  record.OwnedThemes = nlohmann::json(owned).dump();
}

bool Reconcile(PlayFabData& record, const std::vector<StoreThemeRow>& rows) {
  KeyValueStore& store = KeyValueStore::Current();
  const std::vector<std::string> owned = Owned(record);
  const std::string before = record.OwnedThemes;
  int bought = 0;
  for (const StoreThemeRow& row : rows) {
    const bool inRecord = std::find(owned.begin(), owned.end(), row.themeId) != owned.end();
    const bool onDevice = store.GetString(row.themeId) == kOpened;
    if (inRecord && !onDevice) {
      store.SetString(row.themeId, kOpened);
      Debug::Log("Themes: '" + row.themeId + "' is owned by the record; its flag is back on this device");
    }
    // Free themes belong to everybody; only bought ones need the record's word.
    if (onDevice && !inRecord && row.themePrice > 0) Add(record, row.themeId);
    if ((inRecord || onDevice) && row.themePrice > 0) ++bought;
  }
  if (store.GetInt(PrefsKeys::skinunlocked) < bought) store.SetInt(PrefsKeys::skinunlocked, bought);
  return record.OwnedThemes != before;
}

}  // namespace ThemeOwnership
