// Log levels: debug notes reach stderr only when verbose, and only the sinks that ask.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/debug.h"

using namespace engine;

TEST(DebugLog, DebugNotesShowOnlyWhenVerboseAndOnlyToSinksThatAsk) {
  std::vector<std::string> plain, all;
  const int a = Debug::AddSink([&](LogLevel, const std::string& line) { plain.push_back(line); });
  // The last argument asks for debug notes. It works apart from the verbose switch: this sink gets
  // the note in both rounds, the plain one in neither.
  const int b = Debug::AddSink([&](LogLevel, const std::string& line) { all.push_back(line); }, true);
  for (bool verbose : {false, true}) {
    Debug::SetVerbose(verbose);
    testing::internal::CaptureStderr();
    Debug::LogDebug("note");
    Debug::Log("info");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("debug: note") != std::string::npos, verbose) << err;
    EXPECT_NE(err.find("info"), std::string::npos);
  }
  // Verbosity and sinks are shared by the whole process, and both lambdas refer to local vectors,
  // so everything is undone before the test returns.
  Debug::SetVerbose(false);
  Debug::RemoveSink(a);
  Debug::RemoveSink(b);
  EXPECT_EQ(plain, (std::vector<std::string>{"info", "info"}));
  EXPECT_EQ(all, (std::vector<std::string>{"note", "info", "note", "info"}));
}
