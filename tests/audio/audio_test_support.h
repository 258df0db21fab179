#pragma once
// A headless engine with the player record offline over an in-memory store and the shipped
// clips, and what the audio device was asked to play.

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "support/Tutorials.h"
#include "audio/SoundResolver.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "support/EngineFixture.h"

class AudioWorld : public testing_support::EngineHarness {
 public:
  explicit AudioWorld(std::uint64_t seed = 12345) : EngineHarness(Config(seed)) {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) engine::Resources::SetRoot(assets);
    engine::KeyValueStore::SetCurrent(engine::KeyValueStore::InMemory());
    engine::Application::SetReachable(false);
    engine::Scene& persistent = engine::SceneManager::PersistentScene();
    persistent.CreateObject("ArenasManager").AddComponent<ArenasManager>();
    persistent.CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    testing_support::MarkTutorialsDone(Record());  // a player past the tutorials
  }
  ~AudioWorld() { engine::KeyValueStore::SetCurrent(engine::KeyValueStore::InMemory()); }

  static PlayFabData& Record() { return PlayFabDataManager::Current->playFabData; }
  static SoundResolver& Resolver() { return *SoundResolver::Instance(); }
  static AudioManager& Audio() { return *AudioManager::Instance(); }

  // Clips the device was asked to play, music tracks apart.
  std::vector<std::string> Cues() {
    std::vector<std::string> out;
    for (const auto& p : audio().played())
      if (!IsMusic(p.clip)) out.push_back(p.clip);
    return out;
  }
  std::vector<std::string> Music() {
    std::vector<std::string> out;
    for (const auto& p : audio().played())
      if (IsMusic(p.clip)) out.push_back(p.clip);
    return out;
  }

 private:
  static engine::EngineConfig Config(std::uint64_t seed) {
    engine::EngineConfig c;
    c.seed = seed;
    return c;
  }
  static bool IsMusic(const std::string& clip) {
    for (const auto& t : AudioManager::Instance()->UlvaroTracks)
      if (t && t->name == clip) return true;
    return false;
  }
};
