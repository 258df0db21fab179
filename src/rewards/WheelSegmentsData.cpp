/*
 * Reads the wheel's face and segments from JSON, keeping the listed order, which gives the
 * segments their places on the wheel. Load fetches the asset's text and FromText does the
 * checking.
 */
#include "rewards/WheelSegmentsData.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

using namespace engine;

WheelSegmentsData WheelSegmentsData::FromText(const std::string& text) {
  WheelSegmentsData data;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  // Unparsable text yields a discarded value, which is not an object, so this test covers it too.
  if (!json.is_object() || !json.contains("segments") || !json["segments"].is_array()) {
    Debug::LogError("Fortune wheel: the segments are unreadable; the wheel has none");
    return data;
  }
  if (json.contains("face") && json["face"].is_string()) data.face = json["face"].get<std::string>();
  for (const nlohmann::json& s : json["segments"]) {
    Segment segment;
    if (s.is_object()) {
      if (s.contains("id") && s["id"].is_string()) segment.id = s["id"].get<std::string>();
      if (s.contains("picture") && s["picture"].is_string()) segment.picture = s["picture"].get<std::string>();
    }
    // An entry that is not an object arrives here with an empty id and is dropped the same way; a
    // missing picture does not drop one.
    if (segment.id.empty()) {
      Debug::LogWarning("Fortune wheel: a segment without an id is left out");
      continue;
    }
    data.segments.push_back(std::move(segment));
  }
  return data;
}

WheelSegmentsData WheelSegmentsData::Load() {
  const auto asset = Resources::LoadText(kAsset);
  if (!asset) {
    Debug::LogError(std::string("Fortune wheel: no data asset \"") + kAsset + "\"; the wheel has no segments");
    return {};
  }
  return FromText(asset->text);
}
