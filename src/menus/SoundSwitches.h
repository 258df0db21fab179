#pragma once
// The sound and music switches of the settings and pause screens: the level the audio
// manager applies (1 on, 0 off) and the switch itself, both kept in the player record.
// Nothing is uploaded here; each screen decides when the record goes up.

class SoundSwitches {
 public:
  static void SetSound(bool on);
  static void SetMusic(bool on);
  // The record's switches, true when no record is loaded (a new player hears everything).
  static bool SoundOn();
  static bool MusicOn();
};
