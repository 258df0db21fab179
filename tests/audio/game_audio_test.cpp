// A whole game on the real game screen, the human's seat played through its touch handlers,
// as the audio device hears it.

#include <gtest/gtest.h>

#include <algorithm>

#include "audio_test_support.h"
#include "kit/Scenes.h"
#include "match/GameModuleController.h"
#include "sim/HumanSeatBot.h"
#include "match/RoundOneFlag.h"
#include "scenes/SceneTable.h"

using namespace engine;

namespace {

struct Game {
  std::vector<std::string> cues;
  bool ended = false;
};

Game PlayOneGame(std::uint64_t seed, bool soundOn) {
  AudioWorld w(seed);
  AudioWorld::Record().SoundEnabled = soundOn;
  RoundOneFlag::Set(1);  // an ordinary deal
  scenes::RegisterGameScenes();
  SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
  w.Frames(3);
  Game g;
  GameModuleController* driver = GameModuleController::Instance.get();
  if (!driver) return g;
  driver->gameObject().AddComponent<HumanSeatBot>();
  g.ended = w.RunUntil([&] { return driver->GameHasWinner(); }, 400);
  w.Seconds(8);  // the win screen and its effect
  g.cues = w.Cues();
  return g;
}

bool IsOneOf(const std::string& clip, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return clip == n; });
}

// Where the first clip of the group stands at or after `from`; npos when none does.
std::size_t Next(const std::vector<std::string>& cues, std::size_t from, std::initializer_list<const char*> names) {
  if (from == std::string::npos) return from;
  for (std::size_t i = from; i < cues.size(); ++i)
    if (IsOneOf(cues[i], names)) return i;
  return std::string::npos;
}

}  // namespace

TEST(GameAudio, AGameSoundsItsShuffleTilesPassAndWinInOrderAndNothingWithSoundOff) {
  // Passes come only in some games: play seeded games until one has one.
  bool checked = false;
  for (std::uint64_t seed = 1; seed <= 15 && !checked; ++seed) {
    const Game g = PlayOneGame(seed, true);
    ASSERT_TRUE(g.ended) << "seed " << seed;
    const std::size_t shuffle = Next(g.cues, 0, {"shuffle1", "shuffle2"});
    const std::size_t tile = Next(g.cues, shuffle, {"oneBone", "doubleBone"});
    const std::size_t pass = Next(g.cues, tile, {"Pass", "PassMale", "PassFemale"});
    const std::size_t end = Next(g.cues, pass, {"win1", "win2", "lose1", "lose2", "StreakWin"});
    ASSERT_EQ(shuffle, 0u) << "the shuffle opens the game";
    ASSERT_NE(tile, std::string::npos);
    if (pass == std::string::npos) continue;
    EXPECT_NE(end, std::string::npos) << "seed " << seed;
    checked = true;

    const Game silent = PlayOneGame(seed, false);
    EXPECT_TRUE(silent.ended);
    EXPECT_TRUE(silent.cues.empty()) << silent.cues.front();
  }
  EXPECT_TRUE(checked) << "no game with a pass";
}
