#include "menus/SoundSwitches.h"

#include "audio/AudioManager.h"
#include "audio/SoundsManager.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"
#include "online/PlayFabDataManager.h"

namespace {

PlayFabData* Record() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) engine::Debug::LogWarning("Sound switches: the player record is not loaded; the switch is not kept");
  return m ? &m->playFabData : nullptr;
}

// The older settings' mutes follow the switches, so that panel never shows one as on while
// it is off; its manager mutes its sources as well when there is one.
void KeepMutes(bool sound, bool on) {
  if (SoundsManager* sounds = SoundsManager::instance.get()) {
    if (sound) sounds->SetEffectsMuted(!on);
    else sounds->SetMusicMuted(!on);
    return;
  }
  engine::PlayerPrefs::SetInt(sound ? PrefsKeys::SoundMute : PrefsKeys::MusicMute, on ? 0 : 1);
  engine::PlayerPrefs::Save();
}

}  // namespace

// The audio manager keeps the switch and the level in the record and fades what is heard.
void SoundSwitches::SetSound(bool on) {
  if (Record()) {
    AudioManager* audio = AudioManager::Instance();
    audio->SoundEnabled(on);
    audio->SetSoundVolume(on ? 1.0f : 0.0f);
  }
  KeepMutes(true, on);
}

void SoundSwitches::SetMusic(bool on) {
  if (Record()) {
    AudioManager* audio = AudioManager::Instance();
    audio->MusicEnabled(on);
    audio->SetMusicVolume(on ? 1.0f : 0.0f);
  }
  KeepMutes(false, on);
}

bool SoundSwitches::SoundOn() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return !m || m->playFabData.SoundEnabled;
}

bool SoundSwitches::MusicOn() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return !m || m->playFabData.MusicEnabled;
}
