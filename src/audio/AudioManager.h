#pragma once
// Plays the effects and the endless music playlist, and applies the volumes and switches
// kept in the player record. Lives for the whole run.
//
// Three sources: effects (one-shot clips), music (the music level and switch) and the
// playlist, which plays the tracks one after another at the music source's level. Turning
// music off lets the current track run on, silent, and starts no next one; turning it on
// again brings that track back in.

#include <functional>
#include <vector>

#include "online/PlayFabData.h"
#include "platform/engine.h"
#include "platform/tween.h"

class AudioManager : public engine::Singleton<AudioManager> {
 public:
  engine::Ref<engine::AudioSource> sfxSource;
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> playlistSource;
  std::vector<engine::AudioClipRef> UlvaroTracks;  // the playlist, shuffled once per run
  int SongIndex = 0;                               // the next track

  // Set by the program before the manager wakes: the run starts muted (MuteForRun).
  static inline bool startMuted = false;

  // A callback that plays the clip once on the effects source, then a wait as long as the
  // clip; empty when sound is off.
  engine::Sequence PlaySound(const engine::AudioClipRef& sound);

  void SetSoundVolume(float volume);  // fade over 0.1 s, stored in the record
  void SetMusicVolume(float volume);  // fade over 0.3 s, stored in the record

  bool SoundEnabled() const;
  void SoundEnabled(bool value);
  bool MusicEnabled() const;
  void MusicEnabled(bool value);

  void StopSound();                // fade the effects out over 0.3 s and stop them
  void StopSound(float duration);
  void SetOnPauseAllSound();
  void SetUnPauseAllSound();       // 0.1 s later, in real time

  // Sound and music off for this run only; the stored switches stay as they are. Switching
  // either on again ends it for that switch.
  void MuteForRun();

  // Every entry leaves its place: the new order is one cycle through all of them.
  template <class T>
  static void RandomizeArray(std::vector<T>& arr1) {
    for (int i = static_cast<int>(arr1.size()) - 1; i >= 1; --i) {
      const int j = engine::Random::Range(0, i);  // 0 .. i - 1
      std::swap(arr1[i], arr1[j]);
    }
  }

  // The playlist shipped with the game ({"UlvaroTracks": [clip paths]}).
  static std::vector<engine::AudioClipRef> LoadPlaylist(const std::string& path = "Sounds/Playlist");

  void OnSingletonAwake() override;
  void Start() override;
  void Update() override;

 private:
  PlayFabData& Settings() const;
  void SaveSettings() const;
  engine::AudioSource& MakeSource(const char* name);
  void Fade(engine::AudioSource& source, float volume, float duration, std::function<void()> then = {});
  void FadeOut(engine::AudioSource& source, const char* logLine);

  bool soundMutedForRun_ = false;
  bool musicMutedForRun_ = false;
  bool paused_ = false;
  mutable PlayFabData detached_;  // the switches when no player record is loaded
};
