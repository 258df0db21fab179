/*
 * Takes draw and sound requests and keeps a record of them in place of real output. The renderer
 * holds a frame count and the latest draw list. Play appends a record and a voice, and the index
 * it returns is the handle for the other audio calls. Voices are never removed, so a handle stays
 * valid as long as the object.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>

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

namespace {

// A clip from the assets reads as its asset path ("Sounds/Voice/ar/Pass"), so the log tells
// the languages apart; a clip made in memory by its name.
std::string LogName(const AudioClip& clip) {
  if (clip.path.empty()) return clip.name;
  std::error_code ec;
  const std::filesystem::path relative = std::filesystem::relative(clip.path, Resources::Root(), ec);
  // A path outside the assets root starts with ".." once made relative, and its folders would mean
  // nothing in the log.
  if (ec || relative.empty() || *relative.begin() == "..") return clip.name;
  return relative.parent_path().empty() ? clip.name : (relative.parent_path() / clip.name).generic_string();
}

}  // namespace

int HeadlessAudio::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  const double now = Time::unscaledTime();
  const int deviceVoice = device_ ? device_->Play(clip, volume, pitch, loop) : -1;
  // A voice of -1 is a failure only when there is a device; without one the clip counts as played.
  const bool played = !device_ || deviceVoice >= 0;
  played_.push_back({clip.name, volume, loop, now, played});
  if (log_) {
    *log_ << std::fixed << std::setprecision(3) << now << ' ' << LogName(clip) << ' ' << std::setprecision(2) << volume
          << (loop ? " loop" : " once") << (played ? "" : " failed") << '\n';
    log_->flush();
  }
  // At 2.0 s a clip of 1.5 s ends at 3.5. A refused clip still gets a voice, timed by the clock.
  voices_.push_back({loop ? -1.0 : now + clip.length, false, false, deviceVoice});
  return static_cast<int>(voices_.size()) - 1;
}

// The pointer holds only until the next Play, which may move the vector.
HeadlessAudio::Voice* HeadlessAudio::Find(int voice) {
  return voice >= 0 && voice < static_cast<int>(voices_.size()) ? &voices_[voice] : nullptr;
}

void HeadlessAudio::Stop(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  v->stopped = true;
  if (device_ && v->deviceVoice >= 0) device_->Stop(v->deviceVoice);
}

void HeadlessAudio::SetPaused(int voice, bool paused) {
  Voice* v = Find(voice);
  if (!v) return;
  v->paused = paused;
  if (device_ && v->deviceVoice >= 0) device_->SetPaused(v->deviceVoice, paused);
}

void HeadlessAudio::SetVolume(int voice, float volume) {
  Voice* v = Find(voice);
  if (v && device_ && v->deviceVoice >= 0) device_->SetVolume(v->deviceVoice, volume);
}

bool HeadlessAudio::IsPlaying(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
  const Voice& v = voices_[voice];
  if (v.stopped) return false;
  if (device_ && v.deviceVoice >= 0) return device_->IsPlaying(v.deviceVoice);
  return v.endsAt < 0 || Time::unscaledTime() < v.endsAt;
}

}  // namespace engine::headless
