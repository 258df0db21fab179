// The game's HTTP backend client against a real server: answers arrive on the main thread
// on a later frame, players on two devices share the leaderboard, accounts outlive the
// server, and a server that is gone, slow or garbled reads as a connection error.

#include <gtest/gtest.h>
#include <httplib.h>

#include "ServerFixture.h"
#include "platform/backend/HttpBackend.h"
#include "platform/backend/wire_json.h"
#include "platform/engine/date_time.h"

using namespace server_tests;
using namespace engine::backend;

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  testing_support::EngineHarness harness_;
  TempDir dir_{"client"};

  // Tests that want the client to give up on a slow answer pass a shorter read timeout.
  std::unique_ptr<HttpBackend> Client(const std::string& url, int readTimeoutMs = 5000) {
    return std::make_unique<HttpBackend>(HttpBackend::Settings{url, "JO", 1000, readTimeoutMs});
  }
  // Runs one call and waits for its answer.
  template <class R, class Send>
  std::variant<R, BackendError> Await(Send send) {
    // Stays empty until one of the two callbacks runs, which must happen while WaitFor steps
    // frames and not during send(). If neither runs in time, the caller gets a made-up NoAnswer
    // error instead of an empty optional.
    std::optional<std::variant<R, BackendError>> got;
    send([&](const R& r) { got = r; }, [&](const BackendError& e) { got = e; });
    EXPECT_FALSE(got) << "never inside the call";
    EXPECT_TRUE(WaitFor(harness_, [&] { return got.has_value(); }));
    return got.value_or(BackendError{-1, "NoAnswer", ""});
  }
  LoginResult Login(HttpBackend& c, const std::string& device) {
    auto r = Await<LoginResult>([&](auto ok, auto err) { c.LoginWithAndroidDeviceID({device, true}, ok, err); });
    EXPECT_TRUE(std::holds_alternative<LoginResult>(r));
    // A failed login has been reported by the line above; the empty result lets the test go on
    // without std::get throwing.
    return std::holds_alternative<LoginResult>(r) ? std::get<LoginResult>(r) : LoginResult{};
  }
  // Takes the backend operation as a member pointer, so the request type follows from the
  // operation and only the answer type has to be named. An error fails the test with the backend's
  // own report and yields a default-built answer.
  template <class R, class Req>
  R Ok(HttpBackend& c, void (HttpBackend::*op)(const Req&, Success<R>, Failure), const Req& req) {
    auto r = Await<R>([&](auto ok, auto err) { (c.*op)(req, ok, err); });
    if (auto* e = std::get_if<BackendError>(&r)) ADD_FAILURE() << e->GenerateErrorReport();
    return std::holds_alternative<R>(r) ? std::get<R>(r) : R{};
  }
  GetLeaderboardResult Top(HttpBackend& c) {
    GetLeaderboardRequest req;
    req.StatisticName = "TheUlvarors";
    // Without these constraints the request would not ask for each row's name and statistics,
    // which the tests read from the profile.
    req.ProfileConstraints.ShowDisplayName = true;
    req.ProfileConstraints.ShowStatistics = true;
    return Ok<GetLeaderboardResult>(c, &HttpBackend::GetLeaderboard, req);
  }
  void PostStreaks(HttpBackend& c, const std::string& name, int streaks) {
    // The name is set before the score, and both calls are awaited, so a leaderboard read
    // afterwards finds the row complete.
    Ok<UpdateUserTitleDisplayNameResult>(c, &HttpBackend::UpdateUserTitleDisplayName,
                                         UpdateUserTitleDisplayNameRequest{name});
    UpdatePlayerStatisticsRequest stats;
    stats.Statistics.push_back({"TheUlvarors", streaks, {}});
    Ok<UpdatePlayerStatisticsResult>(c, &HttpBackend::UpdatePlayerStatistics, stats);
  }
};

TEST_F(HttpClientTest, TwoDevicesShareTheLeaderboardAndKeepTheirAccountsOverARestart) {
  auto store = server::OpenStorage((dir_.path() / "server.db").string(), 2);
  ASSERT_TRUE(store);
  std::string amira, badr;
  {
    // The block ends this server, and the clients before it, ahead of the store being replaced
    // below; the server works on a reference to that store.
    InProcessServer srv(*store);
    auto one = Client(srv.url()), two = Client(srv.url());
    const LoginResult a = Login(*one, "phone-amira"), b = Login(*two, "phone-badr");
    EXPECT_TRUE(a.NewlyCreated);
    EXPECT_NE(a.PlayFabId, b.PlayFabId);
    amira = a.PlayFabId;
    badr = b.PlayFabId;
    PostStreaks(*one, "Amira", 4);
    PostStreaks(*two, "Badr", 6);
    // Both clients must see the same table, whoever wrote the row: Badr's 6 first, then Amira's 4.
    // Positions count from zero, so second place is 1.
    for (HttpBackend* c : {one.get(), two.get()}) {
      const auto top = Top(*c);
      ASSERT_EQ(top.Leaderboard.size(), 2u);
      EXPECT_EQ(top.Leaderboard[0].DisplayName, "Badr");
      EXPECT_EQ(top.Leaderboard[0].StatValue, 6);
      EXPECT_EQ(top.Leaderboard[1].PlayFabId, amira);
      EXPECT_EQ(top.Leaderboard[1].Position, 1);
      ASSERT_EQ(top.Leaderboard[1].Profile.Statistics.size(), 1u);
      EXPECT_EQ(top.Leaderboard[1].Profile.Statistics[0].Value, 4);
    }
    GetLeaderboardAroundPlayerRequest mine;
    mine.StatisticName = "TheUlvarors";
    // A window of one row holds just the player asking, still with the position in the whole table
    // and not in the window.
    mine.MaxResultsCount = 1;
    const auto own = Ok<GetLeaderboardAroundPlayerResult>(*one, &HttpBackend::GetLeaderboardAroundPlayer, mine);
    ASSERT_EQ(own.Leaderboard.size(), 1u);
    EXPECT_EQ(own.Leaderboard[0].PlayFabId, amira);
    EXPECT_EQ(own.Leaderboard[0].Position, 1);
  }
  // A new server on the same store: the same devices find the same accounts.
  store = server::OpenStorage((dir_.path() / "server.db").string(), 2);
  InProcessServer srv(*store);
  auto again = Client(srv.url());
  const LoginResult a = Login(*again, "phone-amira");
  EXPECT_EQ(a.PlayFabId, amira);
  // Together with the matching id this shows that the account was read back from the database
  // file, not made again.
  EXPECT_FALSE(a.NewlyCreated);
  EXPECT_EQ(Login(*again, "phone-badr").PlayFabId, badr);
  EXPECT_EQ(Top(*again).Leaderboard.size(), 2u);
}

TEST_F(HttpClientTest, AServerThatIsGoneSlowOrGarbledIsAConnectionError) {
  // A stand-in server that misbehaves in the way the device id asks for.
  httplib::Server odd;
  odd.set_tcp_nodelay(true);
  odd.Post(WirePath(BackendOp::Login), [](const httplib::Request& req, httplib::Response& res) {
    const auto device = nlohmann::json::parse(req.body).value("AndroidDeviceId", "");
    // 700 ms is well past the 250 ms read timeout that the client below is given.
    if (device == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(700));
    if (device == "gateway") res.status = 502;
    // Valid JSON with status 200, but no session ticket, so the login cannot count as done.
    if (device == "no-ticket") return res.set_content(R"({"PlayFabId":"P1"})", "application/json");
    // The slow device gets a complete login answer, so only its lateness can make that case fail.
    res.set_content(device == "slow" ? R"({"PlayFabId":"P1","SessionTicket":"t"})" : "<html>not json</html>",
                    "text/html");
  });
  // Binding first makes the port known here; listen_after_bind() then blocks, which is why it runs
  // on a thread of its own.
  const int port = odd.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { odd.listen_after_bind(); });
  while (!odd.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string url = "http://127.0.0.1:" + std::to_string(port);

  struct Case {
    const char* device;
    int httpCode;
  };
  auto client = Client(url, 250);
  // The code is the HTTP status whenever an answer came, even an unusable one: garbage and a
  // missing ticket keep 200, the gateway case 502. It is 0 when the read timed out and there was
  // no status to report.
  for (const Case& c : {Case{"garbage", 200}, Case{"gateway", 502}, Case{"no-ticket", 200}, Case{"slow", 0}}) {
    auto login = Await<LoginResult>([&](auto ok, auto err) { client->LoginWithAndroidDeviceID({c.device, true}, ok, err); });
    ASSERT_TRUE(std::holds_alternative<BackendError>(login)) << c.device;
    EXPECT_EQ(std::get<BackendError>(login).Error, "ConnectionError") << c.device;
    EXPECT_EQ(std::get<BackendError>(login).HttpCode, c.httpCode) << c.device;
  }
  // None of the four failed logins may leave a player behind.
  EXPECT_TRUE(client->sessionPlayer().empty());
  // Calls after the login need a session that none of those answers gave.
  auto data = Await<GetUserDataResult>([&](auto ok, auto err) { client->GetUserData({}, ok, err); });
  ASSERT_TRUE(std::holds_alternative<BackendError>(data));
  EXPECT_EQ(std::get<BackendError>(data).Error, "NotAuthenticated");

  // The thread returns from listening after stop(), and the join makes sure of it, so the next
  // login finds a port with no listener.
  odd.stop();
  serving.join();
  auto login = Await<LoginResult>([&](auto ok, auto err) { client->LoginWithAndroidDeviceID({"x", true}, ok, err); });
  ASSERT_TRUE(std::holds_alternative<BackendError>(login));
  EXPECT_EQ(std::get<BackendError>(login).Error, "ConnectionError") << "nobody listens any more";
}

TEST_F(HttpClientTest, TheTimeEndpointIsReadAsText) {
  auto store = server::OpenStorage((dir_.path() / "server.db").string(), 2);
  ASSERT_TRUE(store);
  InProcessServer srv(*store);
  auto c = Client(srv.url());
  std::optional<std::string> body;
  // The error callback does nothing, so a failed request shows up as the wait below running out.
  c->GetText("/MobileGames/time.php", [&](const std::string& t) { body = t; }, [](const BackendError&) {});
  ASSERT_TRUE(WaitFor(harness_, [&] { return body.has_value(); }));
  // Four digits for the year, five pairs of digits, five separators and the closing Z make 20
  // characters.
  EXPECT_EQ(body->size(), 20u) << *body;
  EXPECT_EQ(body->back(), 'Z');
  // The form the game's date-time parser reads.
  EXPECT_TRUE(engine::DateTime::Parse(*body)) << *body;
}

}  // namespace
