#include "platform/headless/HeadlessBackend.h"

#include <algorithm>

namespace engine::headless {

void HeadlessRenderer::Render(const DrawList& list) {
  ++frames_;
  last_ = list;
}

bool HeadlessRenderer::CaptureInto(Texture& target) {
  // Nothing was drawn: the capture is a blank frame of the asked size.
  target.pixels.assign(static_cast<std::size_t>(std::max(0, target.width * target.height)), 0xFF000000u);
  ++target.version;
  return true;
}

int HeadlessAudio::Play(const AudioClip& clip, float volume, float, bool loop) {
  const double now = Time::unscaledTime();
  played_.push_back({clip.name, volume, loop, now});
  voices_.push_back({loop ? -1.0 : now + clip.length});
  return static_cast<int>(voices_.size()) - 1;
}

void HeadlessAudio::Stop(int voice) {
  if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[voice].stopped = true;
}

void HeadlessAudio::SetPaused(int voice, bool paused) {
  if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[voice].paused = paused;
}

void HeadlessAudio::SetVolume(int, float) {}

bool HeadlessAudio::IsPlaying(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
  const Voice& v = voices_[voice];
  if (v.stopped) return false;
  return v.endsAt < 0 || Time::unscaledTime() < v.endsAt;
}

}  // namespace engine::headless
