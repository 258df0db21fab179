// The local event log: events reach the file whole and in order, and a line torn by a crash
// neither hides the events around it nor joins the next one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/analytics.h"

namespace {

using namespace engine::analytics;

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("events-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = EventLogFile::FilePath(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Raw() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(EventLogTest, EventsReachTheFileInOrderWithTheirNames) {
  // The last event holds quotes and a line break; unless the break is escaped, that event would
  // spread over two lines and not read back equal.
  const std::vector<AnalyticsEvent> logged{
      {"Start", {{"Start", "ProgressStart"}}},      {"Win", {{"Win", "ProgressComplete"}}},
      {"ButtonClick", {{"Home", "GoToHome"}}},      {"Lose", {{"Lose", "ProgressFailed"}}},
      {"ButtonClick", {{"MoreGames", "more_games"}}}, {"Player", {{"Hearts", "OpenDailyReward \"quoted\"\n"}}},
  };
  {
    EventLogFile log(path_);
    for (const auto& e : logged) log.LogEvent(e.name, e.parameters);
    log.Flush();
    EXPECT_EQ(EventLogFile::Read(path_), logged);
  }
  // A later run appends.
  EventLogFile again(path_);
  again.LogEvent("Start", {{"Start", "ProgressStart"}});
  again.Flush();
  const auto read = EventLogFile::Read(path_);
  ASSERT_EQ(read.size(), logged.size() + 1);
  EXPECT_EQ(read.back().name, "Start");
}

TEST_F(EventLogTest, ATornLastLineIsSkippedAndTheNextEventStartsItsOwnLine) {
  {
    std::ofstream out(path_, std::ios::binary);
    // One good line, one that is not JSON, and one cut off with no line break at its end.
    out << EventLogFile::ToJsonLine({"Start", {{"Start", "ProgressStart"}}}) << "\n"
        << "not an event\n"
        << R"({"time":1,"event":"Wi)";  // the crash
  }
  EventLogFile log(path_);
  log.LogEvent("Lose", {{"Lose", "ProgressFailed"}});
  log.Flush();
  const auto read = EventLogFile::Read(path_);
  // Of the four lines now in the file, only Start and Lose are readable events.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].name, "Start");
  EXPECT_EQ(read[1], (AnalyticsEvent{"Lose", {{"Lose", "ProgressFailed"}}}));
  const std::string raw = Raw();
  // The line break must come between the torn text and the new event, or Lose would be lost with
  // it.
  EXPECT_NE(raw.find("\"Wi\n{"), std::string::npos) << raw;
  EXPECT_EQ(raw.back(), '\n');
}

TEST_F(EventLogTest, ALinkInTheLogsPlaceIsNotFollowed) {
  const auto outside = dir_.parent_path() / (dir_.filename().string() + "-outside");
  std::ofstream(outside) << "someone else's\n";
  std::filesystem::create_symlink(outside, path_);
  {
    EventLogFile log(path_);
    log.LogEvent("Start", {{"Start", "ProgressStart"}});
    log.Flush();
  }
  EXPECT_TRUE(EventLogFile::Read(path_).empty());
  std::ifstream in(outside);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "someone else's\n");
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  std::filesystem::remove(outside);
}

}  // namespace
