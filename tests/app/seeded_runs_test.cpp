// A seeded run plays the same games whether a backend answers or not: what the backend's
// answers set off (a name handed out at login) draws no numbers from the games' source.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ProgramRun.h"

namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SeededRuns, TheNextGameIsDealtAlikeOnlineAndOffline) {
  const auto dir = program_run::FreshFolder("seeded-runs");
  const std::string script = std::string(DOMINOES_SOURCE_DIR) + "/scripts/demo/front_door.txt";
  for (const char* way : {"online", "offline"}) {
    std::vector<std::string> args = {"--headless", "--seed", "7", "--debug-keys", "--data-dir", (dir / way / "data").string(),
                                     "--script", script, "--screenshots", (dir / way / "shots").string()};
    if (std::string(way) == "offline") args.push_back("--offline");
    const auto run = program_run::RunGame(args);
    ASSERT_EQ(run.status, 0) << way << "\n" << run.output;
  }
  // The game after the first (the first one's deal is fixed): its deal, the opponent drawn
  // and the computer's first moves.
  const std::string online = Bytes(dir / "online" / "shots" / "11_next_game.png");
  ASSERT_FALSE(online.empty());
  EXPECT_TRUE(online == Bytes(dir / "offline" / "shots" / "11_next_game.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
