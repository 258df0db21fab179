// The server's log as an attacker would fill it: values cannot start a line of their own or
// reach the terminal as commands, and a flood from one client is counted, not copied.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ServerHttpFixture.h"
#include "server/Log.h"

using namespace server_tests;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(ServerLog, ValuesAreEscapedAndCut) {
  struct Case {
    std::string value, logged;
  };
  for (const Case& c : {
           Case{"/Client/x\n2027-01-01T00:00:00Z admin logged in", "/Client/x\\x0A2027-01-01T00:00:00Z admin logged in"},
           Case{"\x1b]0;owned\x07\x1b[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
           Case{"a\rb\tc\x7f", "a\\x0Db\\x09c\\x7F"},
           Case{"\\x0A", "\\x5Cx0A"},  // a backslash cannot fake an escape
           Case{"\xC2\x9B" "31m", "\\u{009B}31m"},  // the 8-bit terminal command
           Case{"\x9B" "31m", "\\x9B31m"},  // a byte that is not UTF-8
           Case{"gnp\u202Eexe", "gnp\\u{202E}exe"},
           Case{"\u0639\u0631\u0628\u064A", "\u0639\u0631\u0628\u064A"},
       }) {
    EXPECT_EQ(server::Escaped(c.value), c.logged);
  }
  const std::string cut = server::Escaped(std::string(1000, 'a'), 16);
  EXPECT_EQ(cut, std::string(16, 'a') + "...");
}

TEST(ServerLog, AFloodFromOneClientIsSummarised) {
  testing::internal::CaptureStderr();
  for (int i = 0; i < 500; ++i) server::LogFor("198.51.100.9", "flood " + std::to_string(i));
  server::LogFor("198.51.100.10", "someone else");
  server::FlushLogSummaries(std::chrono::steady_clock::now() + std::chrono::minutes(1));
  const auto lines = Lines(testing::internal::GetCapturedStderr());
  const auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count(" flood "), 20);
  EXPECT_EQ(count("someone else"), 1) << "another client keeps its share";
  EXPECT_EQ(count("198.51.100.9: 480 more lines in 10 s left out"), 1);
}

TEST_F(ServerHttpTest, ARequestPathCannotForgeALogLine) {
  testing::internal::CaptureStderr();
  http_->Get("/Client/x%0a2027-01-01T00:00:00Z%20forged%1b[2J");
  // The server logs after answering: wait for the line.
  std::string text;
  for (int i = 0; i < 200 && text.find("404") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    text += testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
  }
  text += testing::internal::GetCapturedStderr();
  const auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 1u) << text;
  EXPECT_NE(lines[0].find("/Client/x\\x0A2027-01-01T00:00:00Z forged\\x1B[2J 404"), std::string::npos) << lines[0];
}

}  // namespace
