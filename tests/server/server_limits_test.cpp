// The limits of one caller: calls a second by the caller's real address (behind a proxy we
// trust, the one it forwards), refusals that leave the connection usable, what one player
// may store, and how many sessions one player keeps.

#include <gtest/gtest.h>

#include "ServerHttpFixture.h"
#include "server/TimedCache.h"

using namespace server_tests;

namespace {

class BehindAProxyTest : public ServerHttpTest {
  server::ServerOptions Options() override { return FewCallsPerAddress(3, {"127.0.0.1"}); }

 protected:
  int Time(const std::string& forwardedFor) {
    httplib::Headers h;
    if (!forwardedFor.empty()) h.emplace("X-Forwarded-For", forwardedFor);
    auto res = http_->Get(engine::backend::kTimePath, h);
    return res ? res->status : -1;
  }
};

TEST_F(BehindAProxyTest, EachForwardedCallerHasALimitOfItsOwn) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Time("203.0.113.7"), 200);
  EXPECT_EQ(Time("203.0.113.7"), 429);
  // The proxy appends what it saw; whatever the caller wrote before it changes nothing.
  EXPECT_EQ(Time("198.51.100.1, 203.0.113.7"), 429);
  EXPECT_EQ(Time("203.0.113.8"), 200) << "another player behind the same proxy";
  EXPECT_EQ(Time("2001:db8::1"), 200);
  // Without a usable address the proxy's own counts.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Time("not an address"), 200);
  EXPECT_EQ(Time(""), 429);
}

class UntrustedProxyTest : public ServerHttpTest {
  // Trusts an address that is not the test's.
  server::ServerOptions Options() override { return FewCallsPerAddress(3, {"192.0.2.1"}); }
};

TEST_F(UntrustedProxyTest, AForwardedAddressFromAnyoneElseIsIgnored) {
  int refused = 0;
  for (int i = 0; i < 6; ++i) {
    auto res = http_->Get(engine::backend::kTimePath, {{"X-Forwarded-For", "203.0.113." + std::to_string(i)}});
    refused += res && res->status == 429;
  }
  EXPECT_EQ(refused, 3) << "all six came from one address";
}

class SlowDownTest : public ServerHttpTest {
  server::ServerOptions Options() override { return FewCallsPerAddress(4); }
};

TEST_F(SlowDownTest, ARefusedCallLeavesItsConnectionUsable) {
  auto [id, ticket] = Login("device-busy");
  http_->set_keep_alive(true);
  const std::string record = json{{"Data", {{"GameData", std::string(20000, 'r')}}}}.dump();
  std::map<std::string, int> answers;
  for (int i = 0; i < 12; ++i) ++answers[ErrorOf(Call(BackendOp::UpdateUserData, record, ticket))];
  EXPECT_EQ(answers["200 ?"], 3) << "the login took the first of four";
  EXPECT_EQ(answers["429 TooManyRequests"], 9) << "every other call is told to slow down, none misread";
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ServerHttpTest, OnePlayerStoresNoMoreThanTheQuota) {
  auto [id, ticket] = Login("device-hoarder");
  const std::string big(60 * 1024, 'x');
  std::vector<std::string> answers;
  for (int i = 0; i < 5; ++i)
    answers.push_back(ErrorOf(Call(BackendOp::UpdateUserData, json{{"Data", {{"K" + std::to_string(i), big}}}}.dump(),
                                   ticket)));
  EXPECT_EQ(answers, (std::vector<std::string>{"200 ?", "200 ?", "200 ?", "200 ?", "400 DataQuotaExceeded"}));
  // Replacing a value counts its new size, not both.
  EXPECT_EQ(ErrorOf(Call(BackendOp::UpdateUserData, json{{"Data", {{"K0", "small"}}}}.dump(), ticket)), "200 ?");
  EXPECT_EQ(ErrorOf(Call(BackendOp::UpdateUserData, json{{"Data", {{"K4", big}}}}.dump(), ticket)), "200 ?");
  // And the number of keys.
  std::string last;
  for (int i = 0; i < 30; ++i)
    last = ErrorOf(Call(BackendOp::UpdateUserData, json{{"Data", {{"S" + std::to_string(i), "1"}}}}.dump(), ticket));
  EXPECT_EQ(last, "400 DataQuotaExceeded") << "5 + 30 keys is past 32";
}

TEST_F(ServerHttpTest, ANewLoginEndsThePlayersOldestSessionsOnly) {
  std::vector<std::string> tickets;
  for (int i = 0; i < 7; ++i) tickets.push_back(Login("device-many").second);
  const std::string body = R"({"StatisticName":"TheUlvarors"})";
  std::vector<int> status;
  for (const auto& t : tickets) status.push_back(Call(BackendOp::GetLeaderboard, body, t)->status);
  EXPECT_EQ(status, (std::vector<int>{401, 401, 401, 200, 200, 200, 200}));
  auto [other, otherTicket] = Login("device-other");
  EXPECT_EQ(Call(BackendOp::GetLeaderboard, body, tickets.back())->status, 200) << "another player's login";
}

TEST(TimedCache, AnAnswerIsTrustedForItsTimeOnlyThenAskedAgain) {
  server::TimedCache cache(std::chrono::seconds(5), 2);
  const auto t0 = server::TimedCache::Clock::now();
  cache.Keep("hash", "PLAYER", t0);
  EXPECT_EQ(cache.Find("hash", t0 + std::chrono::seconds(4)).value_or("?"), "PLAYER");
  EXPECT_FALSE(cache.Find("hash", t0 + std::chrono::seconds(6))) << "a session ended elsewhere serves no longer";
  EXPECT_FALSE(cache.Find("other", t0));
  cache.Keep("a", "1", t0);
  cache.Keep("b", "2", t0);  // past its size: starts again
  EXPECT_FALSE(cache.Find("hash", t0));
  cache.Clear();
  EXPECT_FALSE(cache.Find("b", t0));
}

}  // namespace
