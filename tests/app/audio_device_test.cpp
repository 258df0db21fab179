// The sound device sleeps when nothing plays: its thread would otherwise wake hundreds of
// times a second to mix silence. It opens again, with its clips, for the next one played.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/SdlAudio.h"

using namespace engine;

namespace {

AudioClip Beep(float seconds) {
  AudioClip clip;
  clip.name = "beep";
  clip.samples.assign(static_cast<std::size_t>(44100 * seconds), 0);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<std::int16_t>((i % 100) * 200 - 10000);
  clip.length = seconds;
  return clip;
}

// Real time passes (the dummy device plays at its own pace) while the frame loop tells the
// device `step` seconds a frame.
void Frames(sdl::SdlAudio& audio, int frames, float step) {
  for (int i = 0; i < frames; ++i) {
    SDL_Delay(5);
    audio.Update(step);
  }
}

bool WaitUntilSilent(sdl::SdlAudio& audio, int voice) {
  for (int i = 0; i < 400 && audio.IsPlaying(voice); ++i) SDL_Delay(5);
  return !audio.IsPlaying(voice);
}

}  // namespace

TEST(AudioDevice, SleepsWhenNothingHasPlayedForAWhileAndWakesForTheNextClip) {
  Debug::SetEcho(false);
  sdl::SdlAudio audio(true);
  EXPECT_FALSE(audio.open());  // nothing asked yet
  const AudioClip beep = Beep(0.05f);
  const int voice = audio.Play(beep, 1, 1, false);
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(audio.open());
  ASSERT_TRUE(WaitUntilSilent(audio, voice));
  // Silent, but not yet for long: still open.
  Frames(audio, 3, sdl::SdlAudio::kSleepAfterSeconds / 10);
  EXPECT_TRUE(audio.open());
  Frames(audio, 12, sdl::SdlAudio::kSleepAfterSeconds / 10);
  EXPECT_FALSE(audio.open());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device's thread is still running";
  EXPECT_FALSE(audio.IsPlaying(voice));

  const int again = audio.Play(beep, 1, 1, false);
  EXPECT_GT(again, voice);
  EXPECT_TRUE(audio.open());
  EXPECT_TRUE(audio.IsPlaying(again));
}

// A looping clip, and one paused to resume later, keep the device awake however long.
TEST(AudioDevice, StaysOpenWhileAClipLoopsOrWaitsPaused) {
  Debug::SetEcho(false);
  for (const bool paused : {false, true}) {
    sdl::SdlAudio audio(true);
    const AudioClip beep = Beep(paused ? 1.f : 0.05f);
    const int voice = audio.Play(beep, 1, 1, !paused);
    ASSERT_GT(voice, 0);
    if (paused) audio.SetPaused(voice, true);
    Frames(audio, 10, sdl::SdlAudio::kSleepAfterSeconds);
    EXPECT_TRUE(audio.open()) << (paused ? "paused" : "looping");
    EXPECT_TRUE(audio.IsPlaying(voice)) << (paused ? "paused" : "looping");
    audio.Stop(voice);
    Frames(audio, 2, sdl::SdlAudio::kSleepAfterSeconds);
    EXPECT_FALSE(audio.open()) << (paused ? "paused" : "looping") << ", then stopped";
  }
}
