#pragma once
// Backends with no window and no sound device: they record what they were asked to do, for
// tests and for runs where nothing needs to be seen or heard.

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine::headless {

class HeadlessRenderer : public RenderBackend {
 public:
  void Render(const DrawList& list) override;
  bool CaptureInto(Texture& target) override;
  bool SaveScreenshot(const std::string&) override { return false; }
  int frames() const { return frames_; }
  const DrawList& last() const { return last_; }

 private:
  int frames_ = 0;
  DrawList last_;
};

// Records every clip asked for. Alone it plays nothing and times each clip by its length;
// given a device (the mixer on its dummy driver in a headless run) it hands every request on.
class HeadlessAudio : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    double at;          // unscaled time
    bool played = true; // false when the device could not play it
  };
  HeadlessAudio() = default;
  explicit HeadlessAudio(AudioBackend* device) : device_(device) {}
  // One line per clip asked for: "<seconds> <clip> <volume> <once|loop> [failed]".
  void LogTo(std::ostream* out) { log_ = out; }

  int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  const std::vector<Played>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  struct Voice {
    double endsAt;  // unscaled time; < 0 while looping
    bool stopped = false;
    bool paused = false;
    int deviceVoice = -1;
  };
  Voice* Find(int voice);
  AudioBackend* device_ = nullptr;
  std::ostream* log_ = nullptr;
  std::vector<Played> played_;
  std::vector<Voice> voices_;
};

}  // namespace engine::headless
