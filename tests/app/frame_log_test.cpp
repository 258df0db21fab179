// The frame log the session benchmark reads: one row per frame run, in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameLog.h"

namespace {

namespace fs = std::filesystem;

TEST(FrameLog, WritesOneRowPerFrameRunWithItsScriptLine) {
  const fs::path path = fs::temp_directory_path() / ("dominoes-frames-" + std::to_string(std::random_device{}()));
  {
    app::FrameLog log(path.string());
    log.FrameBegins();
    log.FrameEnds(3);
    log.FrameEnds(4);  // no frame began: nothing to log
    log.FrameBegins();
    log.FrameEnds(7);
    ASSERT_TRUE(log.Write());
  }
  std::ifstream in(path);
  std::string text;
  std::vector<std::vector<long long>> rows;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream row(text);
    std::vector<long long> values;
    for (long long v; row >> v;) values.push_back(v);
    rows.push_back(values);
  }
  fs::remove(path);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u);
    EXPECT_GE(row[1], 0) << "work";
    EXPECT_GT(row[2], 0) << "CPU time";
    EXPECT_GT(row[3], 0) << "resident memory";
  }
  EXPECT_LE(rows[0][0], rows[1][0]);
  EXPECT_EQ(rows[0][4], 3);
  EXPECT_EQ(rows[1][4], 7);
  EXPECT_FALSE(app::FrameLog("/nonexistent-folder/frames.txt").Write());
}

}  // namespace
