// The music: the playlist shuffled so no track keeps its place, then played in that order
// without end; switching music off lets the current track run out silent.

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "audio_test_support.h"

using namespace engine;

TEST(Playlist, TheShuffleIsOneCycleThroughEveryTrack) {
  for (int n : {2, 3, 7}) {
    std::set<std::vector<int>> orders;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Random::InitState(seed);
      std::vector<int> order(n);
      std::iota(order.begin(), order.end(), 0);
      AudioManager::RandomizeArray(order);
      int steps = 0, at = 0;
      do {
        at = order[at];
        ++steps;
      } while (at != 0 && steps <= n);
      EXPECT_EQ(steps, n) << n << " tracks, seed " << seed;
      orders.insert(order);
    }
    if (n == 3) {
      EXPECT_EQ(orders, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
    }
  }
}

TEST(Playlist, PlaysTheShuffledOrderOverAndOverAndMusicOffStartsNoNextTrack) {
  AudioWorld w;
  std::vector<AudioClipRef> tracks;
  for (const char* name : {"t1", "t2", "t3"}) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(44100, 0);  // one second each
    clip->length = 1;
    tracks.push_back(clip);
  }
  AudioWorld::Audio().UlvaroTracks = tracks;  // before its first frame, as a scene would set it
  w.Seconds(6.5f);
  const std::vector<std::string> heard = w.Music();
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_NE(heard[0], "t1");
  EXPECT_NE(heard[1], "t2");
  EXPECT_NE(heard[2], "t3");
  for (std::size_t i = 3; i < heard.size(); ++i) EXPECT_EQ(heard[i], heard[i - 3]);

  AudioWorld::Audio().SetMusicVolume(0);
  AudioWorld::Audio().MusicEnabled(false);
  w.Seconds(3);
  EXPECT_EQ(w.Music().size(), 7u) << "no next track";
  EXPECT_TRUE(w.Logged("music disabled"));
  EXPECT_FLOAT_EQ(AudioWorld::Audio().playlistSource->volume, 0) << "the running track went silent";
  EXPECT_FALSE(AudioWorld::Record().MusicEnabled);

  AudioWorld::Audio().SetMusicVolume(1);
  AudioWorld::Audio().MusicEnabled(true);
  w.Seconds(1.5f);
  EXPECT_GT(w.Music().size(), 7u);
  EXPECT_FLOAT_EQ(AudioWorld::Audio().playlistSource->volume, 1);
}
