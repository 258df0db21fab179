// The sound mixer is no part of the program's start: it is loaded with the first clip played.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/resources.h"
#include "platform/sdl/SdlAudio.h"

namespace {

bool MixerMapped() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libSDL2_mixer") != std::string::npos;
}

// Read as the program starts, before any test has played a sound.
const bool kMappedAtStart = MixerMapped();

TEST(MixerLoading, TheMixerIsLoadedWithTheFirstClipAndPlaysIt) {
  EXPECT_FALSE(kMappedAtStart) << "the program maps the mixer before any sound";
  engine::sdl::SdlAudio audio(/*silent=*/true);

  engine::AudioClip beep;
  beep.name = "beep";
  beep.samples.assign(44100 / 2, 0);
  beep.length = 0.5f;
  const int voice = audio.Play(beep, 1.f, 1.f, false);
  EXPECT_TRUE(MixerMapped());
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

}  // namespace
