/*
 * Loads an arena's pictures by name and converts its data to and from JSON. FromJson starts from a
 * default ArenaData and lets Read overwrite one member at a time, so a damaged member costs only
 * itself. The member names must match those ToJson writes; a mismatch silently leaves the default.
 */
#include "progression/ArenaData.h"

using namespace engine;

SpriteRef ArenaData::ArenaLargeBackground(bool isLocked) const {
  const std::string& file = isLocked ? arenaLargeGreyBackgroundName : arenaLargeBackgroundName;
  // An empty name would load the folder itself; an arena without a picture shows none.
  if (file.empty()) return nullptr;
  return Resources::LoadSprite(kLargeFolder + file);
}

SpriteRef ArenaData::ArenaSmallBackground() const {
  if (arenaSmallBackgroundName.empty()) return nullptr;
  // Unlike the large pictures, this name gets no folder put before it, so it must hold the whole
  // resource path.
  return Resources::LoadSprite(arenaSmallBackgroundName);
}

nlohmann::ordered_json ArenaData::ToJson() const {
  nlohmann::ordered_json j;
  j["Id"] = Id;
  j["arenaSmallBackgroundName"] = arenaSmallBackgroundName;
  j["arenaLargeBackgroundName"] = arenaLargeBackgroundName;
  j["arenaLargeGreyBackgroundName"] = arenaLargeGreyBackgroundName;
  j["StreaksToUnlock"] = StreaksToUnlock;
  j["isUnlocked"] = isUnlocked;
  return j;
}

namespace {

// A missing or null member leaves out untouched without a warning. The type is checked first
// because get would throw on a mismatch.
template <class T, class Check>
void Read(const nlohmann::json& j, const char* member, T& out, Check isType) {
  auto it = j.find(member);
  if (it == j.end() || it->is_null()) return;
  if (!isType(*it)) {
    Debug::LogWarning(std::string("ArenaData: '") + member + "' has the wrong type; the default is kept");
    return;
  }
  out = it->get<T>();
}

}  // namespace

ArenaData ArenaData::FromJson(const nlohmann::json& j) {
  ArenaData a;
  if (!j.is_object()) {
    Debug::LogWarning("ArenaData: an arena that is not a JSON object reads as empty");
    return a;
  }
  auto text = [](const nlohmann::json& v) { return v.is_string(); };
  Read(j, "Id", a.Id, text);
  Read(j, "arenaSmallBackgroundName", a.arenaSmallBackgroundName, text);
  Read(j, "arenaLargeBackgroundName", a.arenaLargeBackgroundName, text);
  Read(j, "arenaLargeGreyBackgroundName", a.arenaLargeGreyBackgroundName, text);
  // A number written with a fraction, even 3.0, is not an integer here and keeps the default.
  Read(j, "StreaksToUnlock", a.StreaksToUnlock, [](const nlohmann::json& v) { return v.is_number_integer(); });
  Read(j, "isUnlocked", a.isUnlocked, [](const nlohmann::json& v) { return v.is_boolean(); });
  return a;
}
