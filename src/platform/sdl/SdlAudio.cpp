#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/engine/debug.h"

namespace engine::sdl {

namespace {

// At most this many chunks sound at once. With all of them busy the mixer finds no free channel
// and Play returns -1.
constexpr int kChannels = 32;
constexpr int kDeviceChunk = 1024;
// SDL lets its audio thread drain two buffers' worth before closing; on the dummy driver
// that is silent waiting at every exit, so a headless run's buffer is small. A window on a
// machine without sound keeps the device's own: the thread wakes once a buffer.
constexpr int kDummyChunk = 128;
// Longer clips stream from their file: a decoded minute of music would hold 10 MB.
constexpr float kStreamLongerThan = 20;

// Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64. The clamp matters below zero, where the
// mixer would take the call as a query and leave the level alone.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)); }

// Lowest byte first whatever the host's byte order, as WAV needs: 44100 (0xAC44) in four bytes
// becomes 44 AC 00 00.
void PutLE(std::vector<Uint8>& out, Uint32 v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>((v >> (8 * i)) & 0xFF));
}

// Samples made in memory become a WAV image, so the mixer converts them to its format.
std::vector<Uint8> MonoWav(const std::vector<std::int16_t>& samples) {
  const Uint32 dataBytes = static_cast<Uint32>(samples.size() * 2);
  std::vector<Uint8> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  PutLE(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);          // PCM
  PutLE(out, 1, 2);          // mono
  PutLE(out, 44100, 4);
  PutLE(out, 44100 * 2, 4);  // bytes per second
  PutLE(out, 2, 2);          // block align
  PutLE(out, 16, 2);
  tag("data");
  PutLE(out, dataBytes, 4);
  for (std::int16_t s : samples) PutLE(out, static_cast<Uint16>(s), 2);
  return out;
}

#ifdef __EMSCRIPTEN__
void QuietAlsa() {}  // the page's sound goes through the browser, not ALSA
#else
// ALSA writes its complaints (no card, unknown PCM) straight to stderr. SDL loads it at
// run time, so its error handler is set the same way; the lines become debug notes.
void AlsaNote(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  (void)file, (void)line, (void)function, (void)err;
  Debug::LogDebug(std::string("ALSA: ") + text);
}

void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  // Kept loaded for the run, so SDL finds the same library with the handler in place.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaNote);
}
#endif

}  // namespace

SdlAudio::SdlAudio(bool silent) : silent_(silent) {}

void SdlAudio::Open() {
  if (tried_) return;
  tried_ = true;
  const bool silent = silent_;
  if (!silent) QuietAlsa();
  if (!silent && OpenDevice(nullptr)) return;
  if (!silent) Debug::LogWarning(std::string("Audio: no sound device (") + Mix_GetError() + "), playing silently");
  if (!OpenDevice("dummy")) Debug::LogError(std::string("Audio: even the dummy driver failed: ") + Mix_GetError());
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [path, music] : streams_) Mix_FreeMusic(music);
  if (open_) Mix_CloseAudio();
  if (open_ || asleep_) Mix_Quit();
  if (tried_ && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Update(float seconds) {
  if (!open_) return;
  // Paused voices count as playing: they may resume.
  if (Mix_Playing(-1) > 0 || Mix_PlayingMusic() || (streamVoice_ && streamPaused_)) {
    silentFor_ = 0;
    return;
  }
  silentFor_ += std::max(0.f, seconds);
  if (silentFor_ >= kSleepAfterSeconds) Sleep();
}

void SdlAudio::Sleep() {
  // Streams are opened for the device they play on: they load again when next played.
  for (auto& [path, music] : streams_) Mix_FreeMusic(music);
  streams_.clear();
  streamVoice_ = 0;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::fill(voiceOnChannel_.begin(), voiceOnChannel_.end(), 0);
  open_ = false;
  asleep_ = true;
  silentFor_ = 0;
}

void SdlAudio::Wake() {
  asleep_ = false;
  if (!OpenDevice(dummy_ ? "dummy" : nullptr) && !dummy_ && !OpenDevice("dummy"))
    Debug::LogError(std::string("Audio: the sound device did not open again: ") + Mix_GetError());
}

bool SdlAudio::OpenDevice(const char* driver) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  const bool dummy = driver && std::strcmp(driver, "dummy") == 0;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, dummy && silent_ ? kDummyChunk : kDeviceChunk) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  voiceOnChannel_.assign(kChannels, 0);
  open_ = true;
  dummy_ = dummy;
  // Clips are decoded for the device's format: a device that opens in another drops them.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  if (frequency != frequency_ || format != format_ || channels != channels_) {
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    frequency_ = frequency, format_ = format, channels_ = channels;
  }
  return true;
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
  // The address alone could belong to a new clip after an old one is gone, so name, path and
  // sample count are part of the key.
  const auto key = std::make_tuple(&clip, clip.name, clip.path, clip.samples.size());
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!clip.path.empty()) {
    chunk = Mix_LoadWAV(clip.path.c_str());
  } else if (!clip.samples.empty()) {
    const std::vector<Uint8> wav = MonoWav(clip.samples);
    // The mixer decodes into its own buffer and closes the reader (the 1), so `wav` need only
    // outlive this call.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  if (!chunk) {
    LogLoadFailure(clip.path.empty() ? clip.name : clip.path);
    return nullptr;  // not cached: a clip filled in later may load then
  }
  chunks_[key] = chunk;
  return chunk;
}

void SdlAudio::LogLoadFailure(const std::string& what) {
  if (failedLogged_[what]) return;
  failedLogged_[what] = true;
  Debug::LogWarning("Audio: cannot load clip " + what + ": " + Mix_GetError());
}

int SdlAudio::PlayStream(const AudioClip& clip, float volume, bool loop) {
  Mix_Music*& music = streams_[clip.path];
  if (!music) music = Mix_LoadMUS(clip.path.c_str());
  if (!music) {
    streams_.erase(clip.path);
    LogLoadFailure(clip.path);
    return -1;
  }
  // One stream at a time: a new long clip takes over from the one before.
  if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) return -1;
  Mix_VolumeMusic(MixerVolume(volume));
  streamVoice_ = nextVoice_++;
  streamPaused_ = false;
  return streamVoice_;
}

int SdlAudio::Play(const AudioClip& clip, float volume, float, bool loop) {
  // Pitch is not supported by the mixer; clips play at their own speed.
  Open();
  if (asleep_) Wake();
  if (!open_) return -1;
  silentFor_ = 0;
  if (!clip.path.empty() && clip.length > kStreamLongerThan) return PlayStream(clip, volume, loop);
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(voiceOnChannel_.size())) return -1;
  Mix_Volume(channel, MixerVolume(volume));
  const int voice = nextVoice_++;
  voiceOnChannel_[channel] = voice;
  return voice;
}

int SdlAudio::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (std::size_t c = 0; c < voiceOnChannel_.size(); ++c)
    if (voiceOnChannel_[c] == voice) return static_cast<int>(c);
  return -1;
}

void SdlAudio::Stop(int voice) {
  if (IsStream(voice)) {
    Mix_HaltMusic();
    streamVoice_ = 0;
    return;
  }
  const int c = ChannelOf(voice);
  if (c < 0) return;
  Mix_HaltChannel(c);
  voiceOnChannel_[c] = 0;
}

void SdlAudio::SetPaused(int voice, bool paused) {
  if (IsStream(voice)) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    streamPaused_ = paused;
    return;
  }
  const int c = ChannelOf(voice);
  if (c < 0) return;
  if (paused)
    Mix_Pause(c);
  else
    Mix_Resume(c);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (IsStream(voice)) {
    Mix_VolumeMusic(MixerVolume(volume));
    return;
  }
  const int c = ChannelOf(voice);
  if (c >= 0) Mix_Volume(c, MixerVolume(volume));
}

// A finished voice keeps its slot until the channel is reused, so the mixer is asked as well.
// Paused voices still count as playing.
bool SdlAudio::IsPlaying(int voice) const {
  if (IsStream(voice)) return Mix_PlayingMusic() != 0;
  const int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace engine::sdl
