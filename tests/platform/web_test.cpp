// The web GET and the date-time parser that reads its answers.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/engine/date_time.h"
#include "platform/web.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// One input and the normal form it must print as after parsing: UTC, whole seconds, trailing Z.
struct ParseCase {
  const char* text;
  const char* utc;  // nullptr: not a time
};

TEST(DateTimeTest, ReadsIso8601AndNothingElse) {
  const ParseCase cases[] = {
      {"2026-12-23T20:15:07Z", "2026-12-23T20:15:07Z"},
      {"2026-12-23T20:15:07", "2026-12-23T20:15:07Z"},
      {"2026-12-23 20:15:07z", "2026-12-23T20:15:07Z"},
      {"  2026-12-23T20:15:07.123456Z\r\n", "2026-12-23T20:15:07Z"},
      {"2026-12-23T20:15", "2026-12-23T20:15:00Z"},
      {"2026-12-23", "2026-12-23T00:00:00Z"},
      {"2026-12-23T22:15:07+02:00", "2026-12-23T20:15:07Z"},
      {"2026-12-24T01:45:07+0530", "2026-12-23T20:15:07Z"},
      {"2026-12-23T15:15:07-05", "2026-12-23T20:15:07Z"},
      {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
      {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
      {"0001-01-01T01:00:00+01:00", "0001-01-01T00:00:00Z"},
      {"9999-12-31T22:59:59-01:00", "9999-12-31T23:59:59Z"},
      // Moments a zone moves outside the years that can be written back.
      {"0001-01-01T00:00:00+01:00", nullptr},
      {"0001-01-01T00:59:59+01", nullptr},
      {"9999-12-31T23:59:59-01:00", nullptr},
      {"9999-12-31T23:00:00-0100", nullptr},
      {"2025-02-29T00:00:00Z", nullptr},
      {"2026-12-23T24:00:00Z", nullptr},
      {"2026-13-01", nullptr},
      {"23/12/2026 20:15:07", nullptr},
      {"Wed, 23 Dec 2026 20:15:07 GMT", nullptr},
      {"2026-12-23T20:15:07Zjunk", nullptr},
      {"2026-12-23T20:15:07.Z", nullptr},
      {"<html>503</html>", nullptr},
      {"", nullptr},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto t = DateTime::Parse(c.text);
    ASSERT_EQ(t.has_value(), c.utc != nullptr);
    if (t) {
      EXPECT_EQ(t->ToIso8601(), c.utc);
    }
  }
  EXPECT_EQ(DateTime::Parse("0001-01-01")->unixSeconds, DateTime::MinValue().unixSeconds);
  EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToIso8601()), DateTime::MaxValue());
  const DateTime now = DateTime::UtcNow();
  EXPECT_EQ(DateTime::Parse(now.ToIso8601())->unixSeconds, now.unixSeconds);
}

TEST(DateTimeTest, ASpanHasTheClockPartsOfItsLength) {
  // The two times are 27 h 10 min 5 s apart. Hours() is the part left after whole days, 27 - 24 =
  // 3, not the total.
  const TimeSpan span = *DateTime::Parse("2026-12-24T23:10:05Z") - *DateTime::Parse("2026-12-23T20:00:00Z");
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 3);
  EXPECT_EQ(span.Minutes(), 10);
  EXPECT_EQ(span.Seconds(), 5);
}

TEST(BackoffTest, DoublesFromOneSecondToAMinuteAndStartsOverOnReset) {
  web::Backoff b;
  std::vector<float> waits;
  // Six calls double from 1 to 32; the seventh would be 64 and is held at 60, and the last two
  // show that it stays there.
  for (int i = 0; i < 9; ++i) waits.push_back(b.Next());
  EXPECT_EQ(waits, (std::vector<float>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
  b.Reset();
  EXPECT_EQ(b.Next(), 1);
}

class WebTest : public testing_support::EngineTest {
 protected:
  // Reachability is static state that outlives a test, and one test here switches it off.
  // Restoring it in TearDown also covers a test that an ASSERT ended early.
  void TearDown() override { Application::SetReachable(true); }
  // Steps frames until pred holds, for up to five seconds of the wall clock (a real GET
  // takes real time).
  bool WallClockUntil(const std::function<bool()>& pred) {
    // Uses the steady clock, so a change of the system time can neither cut the wait short nor
    // stretch it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pred() && std::chrono::steady_clock::now() < end) {
      Frames(1);
      // Leaves the processor to the threads that carry the request; frames stepped without a pause
      // could use up many frames before the answer arrives.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks pred once more, so an answer that came with the last frame still counts after the
    // deadline.
    return pred();
  }
  // Asks and steps frames until the answer came; none when it never did.
  std::optional<web::Response> Ask(web::WebClient& client, const std::string& url) {
    std::optional<web::Response> got;
    client.Get(url, [&](const web::Response& r) { got = r; });
    // Clients must defer the callback to a later frame, so got has to be empty when Get returns.
    EXPECT_FALSE(got) << "answered inside the call";
    WallClockUntil([&] { return got.has_value(); });
    return got;
  }
};

TEST_F(WebTest, TheLocalClientAnswersItsPathsOnALaterFrame) {
  Application::SetReachable(true);
  web::LocalWeb local;
  // Registered by path alone: the request below matches in spite of its host and its "?x=1".
  local.Serve("/MobileGames/time.php", [] { return std::string("2026-12-23T20:00:00Z"); });
  auto ok = Ask(local, "https://maker.example/MobileGames/time.php?x=1");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->result, web::Result::Success);
  EXPECT_EQ(ok->text, "2026-12-23T20:00:00Z");
  auto missing = Ask(local, "https://maker.example/other.php");
  ASSERT_TRUE(missing);
  // ProtocolError stands for an answer with a failing status, here 404. ConnectionError, expected
  // further down, means that no answer came at all.
  EXPECT_EQ(missing->result, web::Result::ProtocolError);
  EXPECT_EQ(missing->responseCode, 404);
  Application::SetReachable(false);
  // The path is the one that succeeded above, so only the lost reachability can explain the
  // different result.
  auto offline = Ask(local, "https://maker.example/MobileGames/time.php");
  ASSERT_TRUE(offline);
  EXPECT_EQ(offline->result, web::Result::ConnectionError);
}

// A real GET over loopback: the answer comes back on the main thread, the path kept and the
// host replaced by the one configured.
TEST_F(WebTest, TheHttpClientGetsFromTheConfiguredHostOnTheMainThread) {
  Application::SetReachable(true);
  httplib::Server server;
  server.Get("/MobileGames/time.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("2026-12-23T20:00:00Z", "text/plain");
  });
  server.Get("/down", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
  // The system picks a free port, and binding before the serving thread starts makes the number
  // known in time to configure the client.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  {
    // The client lives in an inner scope so that it is destroyed before the server is stopped.
    web::HttpWeb client({"http://127.0.0.1:" + std::to_string(port), 2000, 2000});
    const auto main = std::this_thread::get_id();
    std::optional<web::Response> got;
    std::thread::id answeredOn;
    client.Get("https://maker.example/MobileGames/time.php", [&](const web::Response& r) {
      got = r;
      // Recorded inside the callback, because the thread it runs on is what the test has to
      // compare with the main one.
      answeredOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(WallClockUntil([&] { return got.has_value(); }));
    EXPECT_EQ(answeredOn, main);
    EXPECT_EQ(got->result, web::Result::Success) << got->error;
    EXPECT_EQ(got->text, "2026-12-23T20:00:00Z");
    auto down = Ask(client, "https://maker.example/down");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->result, web::Result::ProtocolError);
    EXPECT_EQ(down->responseCode, 503);
  }
  // stop() makes listen_after_bind return on the serving thread; without it the join below would
  // wait forever.
  server.stop();
  serving.join();
  // Reachability is still on, so the ConnectionError has to come from the failed connection
  // itself. The request is a bare path this time, with the configured host supplying the rest.
  web::HttpWeb nobody({"http://127.0.0.1:1", 500, 500});
  auto refused = Ask(nobody, "/MobileGames/time.php");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result, web::Result::ConnectionError);
}

}  // namespace
