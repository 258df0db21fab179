#include "audio/SoundsManager.h"

#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

using namespace engine;

void SoundsManager::Awake() {
  if (!instance) instance = this;
  Object::DontDestroyOnLoad(&gameObject());
}

// The sources are given after creation, so the stored switches reach them here.
void SoundsManager::Start() {
  const bool effectsMuted = PlayerPrefs::GetInt(PrefsKeys::SoundMute) == 1;
  const bool musicMuted = PlayerPrefs::GetInt(PrefsKeys::MusicMute) == 1;
  for (auto& s : effectSources)
    if (s) s->mute = effectsMuted;
  if (musicSource) musicSource->mute = musicMuted;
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
