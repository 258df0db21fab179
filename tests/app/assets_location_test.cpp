// The programs find their assets from where they lie, whatever folder they are started in.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/AssetsLocation.h"

namespace {

namespace fs = std::filesystem;

class AssetsLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dominoes-assets-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Folder(const std::string& relative) {
    fs::create_directories(dir_ / relative);
    return (dir_ / relative).string();
  }
  fs::path dir_;
};

TEST_F(AssetsLocationTest, PicksTheFirstPlaceThatHoldsAFolder) {
  const std::string prefixAssets = Folder("prefix/share/dominoes/assets");
  const std::string installed = Folder("usr/share/dominoes/assets");
  const std::string prefixProgram = (dir_ / "prefix/bin/dominoes").string();
  const std::string strayProgram = (dir_ / "elsewhere/bin/dominoes").string();
  struct Case {
    const char* what;
    app::AssetsPlaces places;
    std::string expected;
  };
  const Case cases[] = {
      {"the environment wins over everything", {"/from/env", prefixProgram, installed}, "/from/env"},
      {"beside the program, under its own prefix", {"", prefixProgram, installed}, prefixAssets},
      {"the configured install when nothing lies beside the program", {"", strayProgram, installed}, installed},
      {"beside the program when no place exists, so warnings name it",
       {"", strayProgram, (dir_ / "none").string()},
       (dir_ / "elsewhere/share/dominoes/assets").string()},
  };
  for (const Case& c : cases) EXPECT_EQ(app::FindAssetsDir(c.places), c.expected) << c.what;
}

// Runs a program of the build from an empty folder with no assets variable; returns what it
// wrote to its error stream, or "exit N" when it failed.
std::string RunElsewhere(const fs::path& folder, const std::string& program, const std::string& args) {
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string errors = (folder / "errors.txt").string();
  const std::string command = "cd '" + folder.string() + "' && env -u DOMINOES_ASSETS '" + (bin / program).string() +
                              "' " + args + " >/dev/null 2>'" + errors + "'";
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "exit " + std::to_string(WEXITSTATUS(status)) + ": " + text.str();
  return text.str();
}

TEST_F(AssetsLocationTest, ProgramsStartedFromAnotherFolderFindTheirAssets) {
  const std::string work = Folder("work");
  std::ofstream(dir_ / "work/script.txt") << "frames 3\nquit\n";
  // Every asset looked for and not found (a font table, the clips, the playlist, a picture)
  // is one such warning on the error stream.
  const std::string missing = "Resources: no ";
  const std::string sim = RunElsewhere(work, "dominoes-sim", "--games 3 --seed 1 --json");
  EXPECT_EQ(sim, "");
  const std::string game =
      RunElsewhere(work, "dominoes", "--headless --seed 7 --data-dir data --script script.txt --screenshots shots");
  EXPECT_EQ(game.rfind("exit ", 0), std::string::npos) << game;
  EXPECT_EQ(game.find(missing), std::string::npos) << game;
}

}  // namespace
