// What a player sees in the terminal when the game starts: no notes meant for us, unless
// asked for with --verbose.

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace {

using program_run::RunGame;

// Notes every start writes.
const char* const kNotes[] = {"Analytics: the services are available", "Received Registration Token"};

TEST(QuietStart, AStartThroughTheMenuPrintsNoDeveloperNotesUnlessVerbose) {
  const auto dir = program_run::FreshFolder("quiet-start");
  const auto script = program_run::WriteScript(dir, "wait 4\nkey w\nwait 12\nquit\n");
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "--verbose" : "plain");
    const auto data = dir / (verbose ? "verbose" : "plain");
    std::vector<std::string> args = {"--headless", "--seed", "7", "--debug-keys", "--data-dir", data.string(),
                                     "--script", script.string(), "--screenshots", (dir / "shots").string()};
    if (verbose) args.push_back("--verbose");
    const auto run = RunGame(args);
    ASSERT_EQ(run.status, 0) << run.output;
    if (!verbose) {
      EXPECT_EQ(run.output.find("Checking If Already Showed"), std::string::npos) << run.output;
    }
    for (const char* note : kNotes) {
      const bool printed = run.output.find(note) != std::string::npos;
      EXPECT_EQ(printed, verbose) << note << "\n" << run.output;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
