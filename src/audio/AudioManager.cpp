#include "audio/AudioManager.h"

#include <nlohmann/json.hpp>

#include "online/PlayFabDataManager.h"

using namespace engine;

namespace {
constexpr float kSwitchFade = 0.3f;
// Fade lengths and delays here are in seconds.
constexpr float kSoundVolumeFade = 0.1f;
constexpr float kMusicVolumeFade = 0.3f;
constexpr float kUnpauseDelay = 0.1f;
}  // namespace

void AudioManager::OnSingletonAwake() {
  // The sources must exist before MuteForRun, which sets the mute flag on those it finds.
  sfxSource = &MakeSource("Effects");
  musicSource = &MakeSource("Music");
  playlistSource = &MakeSource("Playlist");
  UlvaroTracks = LoadPlaylist();
  if (startMuted) MuteForRun();
}

AudioSource& AudioManager::MakeSource(const char* name) {
  GameObject& obj = gameObject().scene()->CreateObject(name, &transform());
  return obj.AddComponent<AudioSource>();
}

std::vector<AudioClipRef> AudioManager::LoadPlaylist(const std::string& path) {
  std::vector<AudioClipRef> tracks;
  auto asset = Resources::LoadText(path);
  if (!asset) {
    Debug::LogWarning("AudioManager: no playlist '" + path + "'; the game plays no music");
    return tracks;
  }
  const nlohmann::json root = nlohmann::json::parse(asset->text, nullptr, /*allow_exceptions=*/false);
  const auto list = root.is_object() ? root.find("UlvaroTracks") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array()) {
    Debug::LogError("AudioManager: the playlist '" + path + "' has no list 'UlvaroTracks'");
    return tracks;
  }
  for (const auto& entry : *list) {
    if (!entry.is_string()) {
      Debug::LogWarning("AudioManager: an entry of 'UlvaroTracks' that is not a file name is left out");
      continue;
    }
    if (AudioClipRef clip = Resources::LoadAudioClip(entry.get<std::string>())) tracks.push_back(std::move(clip));
  }
  return tracks;
}

void AudioManager::Start() {
  // One shuffle here; Update then walks that order in a circle.
  RandomizeArray(UlvaroTracks);
  if (musicSource) {
    musicSource->volume = Settings().MusicVolume;
    musicSource->Play();
  }
  if (sfxSource) {
    sfxSource->volume = Settings().SoundVolume;
    sfxSource->Play();
  }
}

void AudioManager::Update() {
  if (!playlistSource || !musicSource) return;
  // The playlist plays at the music level.
  playlistSource->volume = musicSource->volume;
  playlistSource->mute = musicSource->mute;
  // The paused_ test keeps a paused track from being taken for a finished one and replaced by the
  // next.
  if (paused_ || UlvaroTracks.empty() || playlistSource->isPlaying() || !MusicEnabled()) return;
  // SongIndex is public, so a value set from outside is brought back into range before it is used
  // as an index.
  if (SongIndex < 0 || SongIndex >= static_cast<int>(UlvaroTracks.size())) SongIndex = 0;
  playlistSource->clip = UlvaroTracks[SongIndex];
  playlistSource->Play();
  // Advanced as soon as a track starts, so it names the next one. With three tracks, index 2 is
  // followed by (2 + 1) % 3 = 0.
  SongIndex = (SongIndex + 1) % static_cast<int>(UlvaroTracks.size());
}

// Returns a reference that callers also write through. With no record loaded that is detached_,
// mutable so that this const method can hand it out; SaveSettings then uploads nothing.
PlayFabData& AudioManager::Settings() const {
  if (PlayFabDataManager* record = PlayFabDataManager::Current.get()) return record->playFabData;
  return detached_;
}

void AudioManager::SaveSettings() const {
  if (PlayFabDataManager* record = PlayFabDataManager::Current.get()) record->UploadPlayFabData();
}

Sequence AudioManager::PlaySound(const AudioClipRef& sound) {
  Sequence s = DOTween::Sequence();
  // The switch is read when the sequence is built, but the source is looked up again when the
  // callback runs, as it may be gone by then.
  if (!SoundEnabled()) return s;
  s.AppendCallback(Bind(this, [sound](AudioManager& self) {
    if (self.sfxSource && sound) self.sfxSource->PlayOneShot(sound);
  }));
  s.AppendInterval(sound ? sound->length : 0);
  return s;
}

void AudioManager::Fade(AudioSource& source, float volume, float duration, std::function<void()> then) {
  // Ends an earlier fade first; otherwise two tweens would pull the same volume in different
  // directions.
  DOTween::Kill(source);
  Tween fade = DOFade(source, volume, duration);
  if (then) fade.OnComplete(std::move(then));
}

void AudioManager::SetSoundVolume(float volume) {
  if (sfxSource) Fade(*sfxSource, volume, kSoundVolumeFade);
  // Stores the target rather than the source's current level, which is still moving.
  Settings().SoundVolume = volume;
  SaveSettings();
}

void AudioManager::SetMusicVolume(float volume) {
  if (musicSource) Fade(*musicSource, volume, kMusicVolumeFade);
  Settings().MusicVolume = volume;
  SaveSettings();
}

bool AudioManager::SoundEnabled() const { return Settings().SoundEnabled && !soundMutedForRun_; }
bool AudioManager::MusicEnabled() const { return Settings().MusicEnabled && !musicMutedForRun_; }

void AudioManager::FadeOut(AudioSource& source, const char* logLine) {
  Fade(source, 0, kSwitchFade, Bind(source, &AudioSource::Stop));
  Debug::LogDebug(logLine);
}

void AudioManager::SoundEnabled(bool value) {
  // Read before the run mute is cleared, since the getter includes it. With the stored switch on
  // and the run muted, was is false, so switching on fades the effects in.
  const bool was = SoundEnabled();
  soundMutedForRun_ = false;
  if (sfxSource) {
    sfxSource->mute = false;
    if (value && (!was || sfxSource->volume <= 0)) Fade(*sfxSource, Settings().SoundVolume, kSwitchFade);
    if (!value) FadeOut(*sfxSource, "sound disabled");
  }
  Settings().SoundEnabled = value;
  SaveSettings();
}

void AudioManager::MusicEnabled(bool value) {
  const bool was = MusicEnabled();
  musicMutedForRun_ = false;
  if (musicSource) {
    musicSource->mute = false;
    // Also restarts a source that has stopped, which is the state FadeOut leaves behind.
    if (value && (!was || musicSource->volume <= 0 || !musicSource->isPlaying())) {
      musicSource->Play();
      Fade(*musicSource, Settings().MusicVolume, kSwitchFade);
    }
    if (!value) FadeOut(*musicSource, "music disabled");
  }
  Settings().MusicEnabled = value;
  SaveSettings();
}

void AudioManager::StopSound() { StopSound(kSwitchFade); }

void AudioManager::StopSound(float duration) {
  if (!sfxSource) return;
  // The level comes back once the effects are stopped, so later cues are heard again.
  Fade(*sfxSource, 0, duration, Bind(this, [](AudioManager& self) {
    if (!self.sfxSource) return;
    self.sfxSource->Stop();
    self.sfxSource->volume = self.Settings().SoundVolume;
  }));
}

void AudioManager::SetOnPauseAllSound() {
  // Stops Update from starting a track while the sources are paused.
  paused_ = true;
  for (AudioSource* s : {musicSource.get(), playlistSource.get(), sfxSource.get()})
    if (s) s->Pause();
}

void AudioManager::SetUnPauseAllSound() {
  DOTween::Delay(kUnpauseDelay, /*unscaledTime=*/true).SetTarget(*this).OnComplete(Bind(this, [](AudioManager& self) {
    Debug::LogDebug("SetUnPausedAllSound");
    self.paused_ = false;
    for (AudioSource* s : {self.musicSource.get(), self.playlistSource.get(), self.sfxSource.get()})
      if (s) s->UnPause();
  }));
}

void AudioManager::MuteForRun() {
  soundMutedForRun_ = true;
  musicMutedForRun_ = true;
  if (sfxSource) sfxSource->mute = true;
  if (musicSource) musicSource->mute = true;
}
