#include "rewards/WheelSegmentsData.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/json_member.h"

using namespace engine;

WheelSegmentsData WheelSegmentsData::FromText(const std::string& text) {
  WheelSegmentsData data;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("segments") || !json["segments"].is_array()) {
    Debug::LogError("Fortune wheel: the segments are unreadable; the wheel has none");
    return data;
  }
  const char* const owner = "Fortune wheel";
  data.face = JsonMember(json, "face", data.face, owner);
  for (const nlohmann::json& s : json["segments"]) {
    Segment segment;
    segment.id = JsonMember(s, "id", "", owner);
    segment.picture = JsonMember(s, "picture", "", owner);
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
