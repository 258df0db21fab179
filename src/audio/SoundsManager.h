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

  void Awake() override;
  void Start() override;
  // Mutes or unmutes every effect source, or the music source, and stores the key.
  void SetEffectsMuted(bool muted);
  void SetMusicMuted(bool muted);
};
