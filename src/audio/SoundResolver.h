#pragma once
// Voice lines and effects asked for by key. A key names a clip (some draw among variants,
// some sound only by chance); the clip comes from the clip collection, voice lines in the
// interface language, and the audio manager plays it on the effects source. Also plays the
// idle prompt while the player leaves the menus alone.

#include <memory>
#include <string>

#include "audio/SoundsCollection.h"
#include "platform/engine.h"
#include "platform/tween.h"

class SoundResolver : public engine::Singleton<SoundResolver> {
 public:
  enum VOKeys {
    Blocked = 0, ComeOn = 1, DoubleSix = 2, DoubleSixStart = 3, LetsPlay = 4, Pass = 5,
    ErrorBone = 6, Welcome = 7, WinRound = 8, WinGame = 9, LostGame = 10, Draw = 11,
    NotLuckyDay = 12, PassFemale = 13, PassMale = 14,
  };
  enum SFXKeys {
    BoneMove = 0, Shuffling = 1, MenuSlide = 2, DoubleBone = 3, Win = 4, StreakWin = 5,
    CoinsAdd = 6, PickFromTable = 7, Lose = 8, HitTable = 9, StreakAdvance = 10, ButtonClick = 11,
  };

  std::shared_ptr<SoundsCollection> soundsCollection;
  bool isWatchingForUserAction = true;  // the idle prompt is armed
  float targetTime = 35;                // seconds left before the idle prompt

  // Plays the voice cue after `delay` seconds of game time.
  void PlaySoundFromKey(VOKeys key, float delay);
  // A sequence that plays the effect after `delay` seconds and lasts as long as the clip;
  // callers join it into theirs. Empty for MenuSlide and when sound is off.
  engine::Sequence PlaySFXFromKey(SFXKeys key, float delay);
  engine::Sequence PlaySound(const engine::AudioClipRef& audioSound, float delay);
  void ResetActionTime() { targetTime = 30; }

  // The number a key draws from the engine's random source: the chance of ComeOn and
  // LetsPlay, the variant of the others that have some; 0 for keys with one clip.
  static int DrawFor(VOKeys key);
  static int DrawFor(SFXKeys key);
  // The clip name a key plays for that draw; empty when it plays nothing.
  static std::string VoiceClipName(VOKeys key, int draw);
  static std::string SFXClipName(SFXKeys key, int draw);

  // Every cue asked for whose chance says yes, as it is asked for, heard or not.
  engine::Event<VOKeys> onVoiceCue;
  engine::Event<SFXKeys> onEffectCue;

  void OnSingletonAwake() override;
  void Start() override;
  void FixedUpdate() override;
};
