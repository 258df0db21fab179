#pragma once
// The clip collection, a data asset ("SoundsCollection"): voice lines with an Arabic and an
// English clip, and effects with one clip, each under the name the sound resolver asks for.

#include <memory>
#include <string>
#include <vector>

#include "match/GameSetting.h"
#include "platform/engine.h"

class SoundsCollection {
 public:
  struct VoiceEntry {
    std::string key;
    engine::AudioClipRef sound_ar;
    engine::AudioClipRef sound_en;
  };
  struct SFXEntry {
    std::string key;
    engine::AudioClipRef sound;
  };

  std::vector<VoiceEntry> SoundList;
  std::vector<SFXEntry> SFXList;

  // The first entry with that key; none when there is no such entry.
  engine::AudioClipRef GetVoice(const std::string& key, GameSetting::Languages language) const;
  engine::AudioClipRef GetSFX(const std::string& key) const;

  // {"SoundList": [{"key", "sound_ar", "sound_en"}], "SFXList": [{"key", "sound"}]}, the
  // clips given as asset paths. Unreadable text gives an empty collection; an entry whose
  // clip cannot be found keeps its key and plays nothing.
  static std::shared_ptr<SoundsCollection> FromAsset(const engine::TextAsset& asset);
  // The collection shipped with the game.
  static std::shared_ptr<SoundsCollection> Load(const std::string& path = "SoundsCollection");
};
