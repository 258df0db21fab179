#pragma once
// The audio backend over SDL2_mixer. Clips load once (files, or samples made in memory) and
// play on mixer channels; voice ids stay valid after their channel is reused. Long clips from
// files (the music) stream instead of being decoded whole, one at a time. With no sound
// device the mixer runs on SDL's dummy driver and the game plays on silently. The device
// closes after a few seconds with nothing playing (its thread would otherwise wake hundreds of
// times a second to mix silence) and opens again with the next clip.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_mixer.h>

#include "platform/engine/render.h"

namespace engine::sdl {

class SdlAudio : public AudioBackend {
 public:
  // `silent`: go straight to the dummy driver (headless runs). The device opens with the
  // first clip played: finding out that a machine has no sound device takes a tenth of a
  // second, which the first frame need not wait for.
  explicit SdlAudio(bool silent);
  void Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The device is open (asleep or not yet opened: not).
  bool open() const { return open_; }
  // Once a frame with the real seconds since the last: closes the device when nothing has
  // played for a while.
  void Update(float seconds);
  static constexpr float kSleepAfterSeconds = 3;
  int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  bool OpenDevice(const char* driver);
  // Closes the device, keeping the decoded clips for when it opens again.
  void Sleep();
  void Wake();
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(int voice) const;  // -1 when the voice is over
  int PlayStream(const AudioClip& clip, float volume, bool loop);
  bool IsStream(int voice) const { return voice > 0 && voice == streamVoice_; }
  void LogLoadFailure(const std::string& what);

  bool silent_ = false;
  bool tried_ = false;
  bool open_ = false;
  bool asleep_ = false;
  bool dummy_ = false;  // opened on the dummy driver
  float silentFor_ = 0;
  int frequency_ = 0, channels_ = 0;
  Uint16 format_ = 0;  // what the clips were decoded for
  int nextVoice_ = 1;
  std::vector<int> voiceOnChannel_;  // channel -> voice id
  std::map<std::tuple<const AudioClip*, std::string, std::string, std::size_t>, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> streams_;  // by file
  int streamVoice_ = 0;
  bool streamPaused_ = false;  // a paused stream keeps the device awake to resume
  std::map<std::string, bool> failedLogged_;
};

}  // namespace engine::sdl
