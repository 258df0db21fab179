// Audio sources, the animator's named states, and the particle and video stand-ins.

#include <cmath>

#include "platform/engine/core.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/ui.h"

namespace engine {

namespace {

AudioBackend* Audio() {
  EngineCore* core = EngineCore::Current();
  return core ? core->audio() : nullptr;
}

double Now() { return Time::unscaledTime(); }

}  // namespace

// ---- AudioSource ----

void AudioSource::Play() {
  StopVoices();
  delayedUntil_ = -1;
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = Now();
  sentVolume_ = SentVolume();
  if (AudioBackend* audio = Audio()) voice_ = audio->Play(*clip, sentVolume_, pitch, loop);
}

void AudioSource::PlayDelayed(float delay) {
  if (delay <= 0) {
    Play();
    return;
  }
  StopVoices();
  playing_ = false;
  delayedUntil_ = Now() + delay;
}

void AudioSource::Stop() {
  StopVoices();
  for (int v : oneShots_)
    if (AudioBackend* audio = Audio()) audio->Stop(v);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  delayedUntil_ = -1;
}

void AudioSource::StopVoices() {
  if (voice_ >= 0)
    if (AudioBackend* audio = Audio()) audio->Stop(voice_);
  voice_ = -1;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Now();
  if (voice_ >= 0)
    if (AudioBackend* audio = Audio()) audio->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  startedAt_ += Now() - pausedAt_;
  if (voice_ >= 0)
    if (AudioBackend* audio = Audio()) audio->SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& c, float volumeScale) {
  if (!c || mute) return;
  if (AudioBackend* audio = Audio()) {
    const int v = audio->Play(*c, volume * volumeScale, pitch, false);
    if (v >= 0) oneShots_.push_back(v);
  }
}

float AudioSource::Elapsed() const {
  if (!playing_) return 0;
  const double end = paused_ ? pausedAt_ : Now();
  return static_cast<float>((end - startedAt_) * std::max(0.01f, std::fabs(pitch)));
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !clip) return false;
  if (loop) return true;
  // The clip's length decides; a clip of unknown length plays as long as the device says.
  if (clip->length > 0) return Elapsed() < clip->length;
  AudioBackend* audio = Audio();
  return voice_ >= 0 && audio && audio->IsPlaying(voice_);
}

float AudioSource::time() const {
  if (!playing_ || !clip) return 0;
  const float t = Elapsed();
  if (clip->length <= 0) return t;
  return loop ? std::fmod(t, clip->length) : std::min(t, clip->length);
}

void AudioSource::Start() {
  started_ = true;
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
  if (started_ && playOnAwake) Play();
}

void AudioSource::Update() {
  if (delayedUntil_ >= 0 && Now() >= delayedUntil_) Play();
  if (playing_ && !paused_ && !loop && !isPlaying()) {
    // Finished: let the voice go so a later Play starts clean.
    playing_ = false;
    voice_ = -1;
  }
  // Volume tweens and mute switches reach the playing voice.
  if (voice_ >= 0 && SentVolume() != sentVolume_) {
    sentVolume_ = SentVolume();
    if (AudioBackend* audio = Audio()) audio->SetVolume(voice_, sentVolume_);
  }
  if (!oneShots_.empty()) {
    AudioBackend* audio = Audio();
    std::erase_if(oneShots_, [&](int v) { return !audio || !audio->IsPlaying(v); });
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// ---- Animator ----

void Animator::AddState(const std::string& state, StateAction onEnter) { states_[state] = std::move(onEnter); }

void Animator::AddTrigger(const std::string& trigger, const std::string& toState) { triggers_[trigger] = toState; }

void Animator::SetTrigger(const std::string& trigger) {
  auto it = triggers_.find(trigger);
  if (it == triggers_.end()) {
    Debug::LogWarning("Animator on '" + gameObject().name + "' has no trigger '" + trigger + "'");
    return;
  }
  Play(it->second);
}

void Animator::ResetTrigger(const std::string&) {
  // Triggers act at once; there is nothing pending to clear.
}

void Animator::Play(const std::string& state) {
  state_ = state;
  if (auto it = states_.find(state); it != states_.end() && it->second) {
    StateAction action = it->second;  // the action may replace the state table
    action(*this);
  }
  onStateEntered.Invoke(state);
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// ---- ParticleSystem ----

void ParticleSystem::Play() {
  playing_ = true;
  if (onPlay) onPlay(*this);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emitted_ += count;
  if (onEmit) onEmit(*this, count);
}

// ---- VideoPlayer ----

void VideoPlayer::Play() {
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

long long VideoPlayer::frameCount() const {
  return std::max(0LL, static_cast<long long>(std::llround(length * frameRate)));
}

long long VideoPlayer::frame() const {
  if (frameRate <= 0) return 0;
  return std::min(frameCount(), static_cast<long long>(position_ * frameRate));
}

void VideoPlayer::SetFrame(long long f) {
  if (frameRate <= 0) return;
  f = std::clamp(f, 0LL, frameCount());
  position_ = static_cast<double>(f) / frameRate;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  position_ += Time::unscaledDeltaTime();
  if (length <= 0 || position_ < length) return;
  if (isLooping) {
    position_ = std::fmod(position_, static_cast<double>(length));
  } else {
    position_ = length;
    playing_ = false;
  }
  loopPointReached.Invoke(*this);
}

}  // namespace engine
