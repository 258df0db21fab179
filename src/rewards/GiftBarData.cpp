/*
 * Converts the list of given gifts to JSON text and back, turning down text without a usable list.
 */
#include "rewards/GiftBarData.h"

#include <nlohmann/json.hpp>

std::string GiftBarData::ToJsonText() const {
  nlohmann::ordered_json json;
  json["GiftsStatus"] = nlohmann::ordered_json::array();
  for (bool given : GiftsStatus) json["GiftsStatus"].push_back(given);
  return json.dump();
}

std::optional<GiftBarData> GiftBarData::FromJsonText(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value that fails the object check below
  // and so returns none.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("GiftsStatus") || !json["GiftsStatus"].is_array()) return std::nullopt;
  GiftBarData data;
  const auto& list = json["GiftsStatus"];
  // For example, [true,1] reads as true followed by four false entries.
  for (int i = 0; i < kGifts && i < static_cast<int>(list.size()); ++i)
    data.GiftsStatus[i] = list[i].is_boolean() && list[i].get<bool>();
  return data;
}
