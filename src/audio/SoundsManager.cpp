#include "audio/SoundsManager.h"

#include "audio/AudioManager.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

using namespace engine;

SoundsManager& SoundsManager::Ensure() {
  if (SoundsManager* existing = instance.get()) return *existing;
  AudioManager* audio = AudioManager::Instance();
  GameObject& obj = SceneManager::PersistentScene().CreateObject("SoundsManager");
  BuildScope scope;  // the sources are given before it wakes
  SoundsManager& manager = obj.AddComponent<SoundsManager>();
  manager.effectSources = {audio->sfxSource};
  manager.musicSource = audio->musicSource;
  return manager;
}

void SoundsManager::Awake() {
  if (!instance) instance = this;
  Object::DontDestroyOnLoad(&gameObject());
  ApplyStoredSwitches();
}

// Sources given before it wakes hear the stored switches at once; sources given later, by
// the first frame.
void SoundsManager::Start() { ApplyStoredSwitches(); }

// Only mutes: a source muted for the run alone (--mute) stays muted.
void SoundsManager::ApplyStoredSwitches() {
  if (PlayerPrefs::GetInt(PrefsKeys::SoundMute) == 1)
    for (auto& s : effectSources)
      if (s) s->mute = true;
  if (PlayerPrefs::GetInt(PrefsKeys::MusicMute) == 1 && musicSource) musicSource->mute = true;
}

void SoundsManager::SetEffectsMuted(bool muted) {
  for (auto& s : effectSources)
    if (s) s->mute = muted;
  PlayerPrefs::SetInt(PrefsKeys::SoundMute, muted ? 1 : 0);
  PlayerPrefs::Save();
}

void SoundsManager::SetMusicMuted(bool muted) {
  if (musicSource) musicSource->mute = muted;
  PlayerPrefs::SetInt(PrefsKeys::MusicMute, muted ? 1 : 0);
  PlayerPrefs::Save();
}

bool SoundsManager::EffectsMuted() const {
  const AudioSource* s = effectSources.size() > 1 ? effectSources[1].get()
                         : effectSources.empty() ? nullptr : effectSources[0].get();
  return s ? s->mute : PlayerPrefs::GetInt(PrefsKeys::SoundMute) == 1;
}

bool SoundsManager::MusicMuted() const {
  if (const AudioSource* s = musicSource.get()) return s->mute;
  return PlayerPrefs::GetInt(PrefsKeys::MusicMute) == 1;
}
