#include "progression/ArenaData.h"

#include "platform/engine/json_member.h"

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

ArenaData ArenaData::FromJson(const nlohmann::json& j) {
  ArenaData a;
  if (!j.is_object()) {
    Debug::LogWarning("ArenaData: an arena that is not a JSON object reads as empty");
    return a;
  }
  const char* const owner = "ArenaData";
  a.Id = JsonMember(j, "Id", a.Id, owner);
  a.arenaSmallBackgroundName = JsonMember(j, "arenaSmallBackgroundName", a.arenaSmallBackgroundName, owner);
  a.arenaLargeBackgroundName = JsonMember(j, "arenaLargeBackgroundName", a.arenaLargeBackgroundName, owner);
  a.arenaLargeGreyBackgroundName = JsonMember(j, "arenaLargeGreyBackgroundName", a.arenaLargeGreyBackgroundName, owner);
  a.StreaksToUnlock = JsonMember(j, "StreaksToUnlock", a.StreaksToUnlock, owner);
  a.isUnlocked = JsonMember(j, "isUnlocked", a.isUnlocked, owner);
  return a;
}
