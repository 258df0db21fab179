#pragma once
// Voice lines and effects asked for by key.
//
// TODO: clip lookup in the sound collection, the random variants and AudioManager playback
// come with the audio subsystem. Until then a cue is announced on onVoiceCue/onEffectCue
// at the moment it would play, and nothing is heard.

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

  bool isWatchingForUserAction = true;
  float targetTime = 30;

  // Plays the voice cue after `delay` seconds of game time.
  void PlaySoundFromKey(VOKeys key, float delay);
  // A sequence that plays the effect after `delay` seconds; callers join it into theirs.
  engine::Sequence PlaySFXFromKey(SFXKeys key, float delay);

  engine::Event<VOKeys> onVoiceCue;
  engine::Event<SFXKeys> onEffectCue;
};
