#include "progression/HeartItem.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_member.h"

using namespace engine;

StoreHeartsScriptibleObject StoreHeartsScriptibleObject::FromText(const std::string& text) {
  StoreHeartsScriptibleObject list;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("heartItems") || !json["heartItems"].is_array()) {
    Debug::LogError("Hearts store: the heart packs are unreadable; the store shows none");
    return list;
  }
  for (const nlohmann::json& p : json["heartItems"]) {
    HeartItem item;
    if (p.is_object()) {
      item.Id = JsonMember(p, "Id", "", "Hearts store");
      item.Price = JsonMember(p, "Price", -1, "Hearts store");
      item.Amount = JsonMember(p, "Amount", -1, "Hearts store");
    }
    if (item.Id.empty() || item.Price < 0 || item.Amount < 0) {
      Debug::LogWarning("Hearts store: a heart pack without id, price or amount is left out");
      continue;
    }
    list.heartItems.push_back(item);
  }
  return list;
}

StoreHeartsScriptibleObject StoreHeartsScriptibleObject::Load() {
  const auto asset = Resources::LoadText(kAsset);
  if (!asset) {
    Debug::LogError(std::string("Hearts store: no data asset \"") + kAsset + "\"; the store shows none");
    return {};
  }
  return FromText(asset->text);
}
