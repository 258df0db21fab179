#include "menus/SoundSwitches.h"

#include "online/PlayFabDataManager.h"

namespace {

PlayFabData* Record() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) engine::Debug::LogWarning("Sound switches: the player record is not loaded; the switch is not kept");
  return m ? &m->playFabData : nullptr;
}

}  // namespace

void SoundSwitches::SetSound(bool on) {
  if (PlayFabData* r = Record()) {
    r->SoundVolume = on ? 1.0f : 0.0f;
    r->SoundEnabled = on;
  }
}

void SoundSwitches::SetMusic(bool on) {
  if (PlayFabData* r = Record()) {
    r->MusicVolume = on ? 1.0f : 0.0f;
    r->MusicEnabled = on;
  }
}

bool SoundSwitches::SoundOn() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return !m || m->playFabData.SoundEnabled;
}

bool SoundSwitches::MusicOn() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return !m || m->playFabData.MusicEnabled;
}
