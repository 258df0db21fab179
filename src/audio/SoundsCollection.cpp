#include "audio/SoundsCollection.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_member.h"

using namespace engine;
using nlohmann::json;

namespace {

std::string TextMember(const json& entry, const char* member) { return JsonMember(entry, member, "", "SoundsCollection"); }

AudioClipRef Clip(const json& entry, const char* member, const std::string& key) {
  const std::string path = TextMember(entry, member);
  if (path.empty()) {
    Debug::LogWarning("SoundsCollection: '" + key + "' has no " + member);
    return nullptr;
  }
  return Resources::LoadAudioClip(path);  // logs a missing file itself
}

// An entry's key, or empty (logged) when it has none.
std::string Key(const json& entry, const char* list) {
  // The object test comes first because TextMember looks up a member by name; an entry such as a
  // bare number ends up with an empty key and is skipped.
  const std::string key = entry.is_object() ? TextMember(entry, "key") : std::string();
  if (key.empty()) Debug::LogWarning(std::string("SoundsCollection: skipped an entry of '") + list + "' with no key");
  return key;
}

const json* List(const json& root, const char* member) {
  const json* list = JsonList(root, member, "SoundsCollection");
  if (!list) Debug::LogError(std::string("SoundsCollection: no list '") + member + "'; none of its sounds play");
  return list;
}

}  // namespace

AudioClipRef SoundsCollection::GetVoice(const std::string& key, GameSetting::Languages language) const {
  // Every language other than Arabic gets the English clip. The search ends at the first matching
  // key even if its clip is null, so a later duplicate is not used as a substitute.
  for (const VoiceEntry& e : SoundList)
    if (e.key == key) return language == GameSetting::Arabic ? e.sound_ar : e.sound_en;
  return nullptr;
}

AudioClipRef SoundsCollection::GetSFX(const std::string& key) const {
  for (const SFXEntry& e : SFXList)
    if (e.key == key) return e.sound;
  return nullptr;
}

std::shared_ptr<SoundsCollection> SoundsCollection::FromAsset(const TextAsset& asset) {
  auto collection = std::make_shared<SoundsCollection>();
  const json root = json::parse(asset.text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Debug::LogError("SoundsCollection: the asset '" + asset.name + "' is not a JSON object");
    return collection;
  }
  if (const json* voices = List(root, "SoundList")) {
    for (const json& e : *voices) {
      const std::string key = Key(e, "SoundList");
      if (key.empty()) continue;
      // Each language is loaded on its own; one missing clip leaves the other in place.
      collection->SoundList.push_back({key, Clip(e, "sound_ar", key), Clip(e, "sound_en", key)});
    }
  }
  if (const json* effects = List(root, "SFXList")) {
    for (const json& e : *effects) {
      const std::string key = Key(e, "SFXList");
      if (key.empty()) continue;
      collection->SFXList.push_back({key, Clip(e, "sound", key)});
    }
  }
  return collection;
}

std::shared_ptr<SoundsCollection> SoundsCollection::Load(const std::string& path) {
  if (auto asset = Resources::LoadText(path)) return FromAsset(*asset);
  Debug::LogError("SoundsCollection: no asset '" + path + "'; the game plays no voice lines or effects");
  return std::make_shared<SoundsCollection>();
}
