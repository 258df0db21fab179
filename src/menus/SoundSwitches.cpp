#include "menus/SoundSwitches.h"

#include "audio/AudioManager.h"
#include "online/PlayFabDataManager.h"

namespace {

PlayFabData* Record() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) engine::Debug::LogWarning("Sound switches: the player record is not loaded; the switch is not kept");
  return m ? &m->playFabData : nullptr;
}

}  // namespace

// The audio manager keeps the switch and the level in the record and fades what is heard.
void SoundSwitches::SetSound(bool on) {
  if (!Record()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->SoundEnabled(on);
  audio->SetSoundVolume(on ? 1.0f : 0.0f);
}

void SoundSwitches::SetMusic(bool on) {
  if (!Record()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->MusicEnabled(on);
  audio->SetMusicVolume(on ? 1.0f : 0.0f);
}

bool SoundSwitches::SoundOn() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return !m || m->playFabData.SoundEnabled;
}

bool SoundSwitches::MusicOn() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return !m || m->playFabData.MusicEnabled;
}
