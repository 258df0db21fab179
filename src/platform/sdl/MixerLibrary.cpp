// SDL2_mixer, loaded when the first clip plays rather than with the program: the mixer and
// the decoders it pulls in (MIDI synthesis, tracker modules, MP3, FLAC, Opus) are a third of
// the shared libraries the game would otherwise map and relocate before its first frame.
// The mixer's functions the backend calls are defined here and forward to the library; if it
// cannot be loaded, each one fails as the mixer itself does without a device, and the game
// plays on silently.

#include "platform/sdl/MixerLibrary.h"

#ifdef __EMSCRIPTEN__

// The page links the mixer in, and has no threads to load anything on.
namespace engine::sdl {
MixerPreload::MixerPreload(std::chrono::milliseconds) {}
MixerPreload::~MixerPreload() = default;
}  // namespace engine::sdl

#else

#include <SDL.h>
#include <SDL_mixer.h>

#ifndef DOMINOES_MIXER_LIBRARY
#define DOMINOES_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace {

// Loaded once, by whichever thread asks first; the others wait for it.
void* Library() {
  static void* library = [] {
    return SDL_LoadObject(DOMINOES_MIXER_LIBRARY);
  }();
  return library;
}

// SDL's error is kept per thread: said again on the thread whose call failed.
void SayMissing() { SDL_SetError("the sound mixer %s could not be loaded", DOMINOES_MIXER_LIBRARY); }

template <class Fn>
Fn Find(const char* name) {
  void* library = Library();
  return library ? reinterpret_cast<Fn>(SDL_LoadFunction(library, name)) : nullptr;
}

}  // namespace

namespace engine::sdl {

MixerPreload::MixerPreload(std::chrono::milliseconds after)
    : loader_([this, after] {
        std::unique_lock lock(mutex_);
        if (calledOff_.wait_for(lock, after, [this] { return stop_; })) return;
        lock.unlock();
        Library();
      }) {}

MixerPreload::~MixerPreload() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  calledOff_.notify_all();
  if (loader_.joinable()) loader_.join();
}

}  // namespace engine::sdl

// Each entry: result type, name, parameters, arguments, the result when the mixer is missing.
#define DOMINOES_MIXER_CALLS(X)                                                                 \
  X(int, Mix_Init, (int flags), (flags), 0)                                                     \
  X(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),           \
    (frequency, format, channels, chunksize), -1)                                               \
  X(int, Mix_AllocateChannels, (int numchans), (numchans), 0)                                   \
  X(int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels), (frequency, format, channels), 0) \
  X(Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)                               \
  X(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)       \
  X(Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)                               \
  X(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1) \
  X(int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)                     \
  X(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)                           \
  X(int, Mix_VolumeMusic, (int volume), (volume), 0)                                            \
  X(int, Mix_HaltChannel, (int channel), (channel), 0)                                          \
  X(int, Mix_HaltMusic, (void), (), 0)                                                          \
  X(int, Mix_Playing, (int channel), (channel), 0)                                              \
  X(int, Mix_PlayingMusic, (void), (), 0)

#define DOMINOES_MIXER_VOID_CALLS(X)                           \
  X(Mix_Quit, (void), ())                                      \
  X(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))               \
  X(Mix_FreeMusic, (Mix_Music * music), (music))               \
  X(Mix_Pause, (int channel), (channel))                       \
  X(Mix_Resume, (int channel), (channel))                      \
  X(Mix_PauseMusic, (void), ())                                \
  X(Mix_ResumeMusic, (void), ())                               \
  X(Mix_CloseAudio, (void), ())

#define DOMINOES_FORWARD(Result, Name, Params, Args, Missing)    \
  extern "C" Result SDLCALL Name Params {                        \
    using Fn = Result(SDLCALL*) Params;                          \
    static const Fn real = Find<Fn>(#Name);                      \
    if (real) return real Args;                                  \
    SayMissing();                                                \
    return Missing;                                              \
  }
#define DOMINOES_FORWARD_VOID(Name, Params, Args) \
  extern "C" void SDLCALL Name Params {           \
    using Fn = void(SDLCALL*) Params;             \
    static const Fn real = Find<Fn>(#Name);       \
    if (real) real Args;                          \
    else SayMissing();                            \
  }

DOMINOES_MIXER_CALLS(DOMINOES_FORWARD)
DOMINOES_MIXER_VOID_CALLS(DOMINOES_FORWARD_VOID)

#endif  // __EMSCRIPTEN__
