#pragma once
// The mute switches of the older settings panel: the stored keys "SoundMute" and "MusicMute"
// mute its effect sources and its music source. Lives for the whole run.

#include <vector>

#include "platform/engine.h"

class SoundsManager : public engine::Component {
 public:
  inline static engine::Ref<SoundsManager> instance;
  std::vector<engine::Ref<engine::AudioSource>> effectSources;
  engine::Ref<engine::AudioSource> musicSource;

  // The run's manager, made on first use over the audio manager's effects and music sources
  // (the music source also carries the playlist's level and mute).
  static SoundsManager& Ensure();

  void Awake() override;
  void Start() override;
  // Mutes or unmutes every effect source, or the music source, and stores the key.
  void SetEffectsMuted(bool muted);
  void SetMusicMuted(bool muted);
  // What the older settings read: the second effects source (the first when there is one
  // only), the music source; the stored key when there is no source.
  bool EffectsMuted() const;
  bool MusicMuted() const;

 private:
  void ApplyStoredSwitches();
};
