// What a caller that is not our game can do to the server: nothing without a ticket, nothing
// to another player's record, and no harm with bodies that are too large or not JSON.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "ServerHttpFixture.h"
#include "platform/backend/wire_json.h"

using namespace server_tests;
using engine::backend::BackendOp;
using engine::backend::WirePath;
using nlohmann::json;

namespace {

TEST_F(ServerHttpTest, CallsNeedTheirOwnPlayersTicket) {
  auto [alice, aliceTicket] = Login("device-alice");
  auto [bob, bobTicket] = Login("device-bob");
  ASSERT_FALSE(aliceTicket.empty());
  // 64 characters at four bits each make the 256 bits.
  EXPECT_EQ(aliceTicket.size(), 64u) << "256 random bits";
  ASSERT_EQ(Call(BackendOp::UpdateUserData, R"({"Data":{"GameData":"alice's record"}})", aliceTicket)->status, 200);

  // As long as a real ticket, so its length alone does not give it away.
  const std::string forged(64, 'a');
  struct Case {
    const char* what;
    BackendOp op;
    std::string body, ticket, expected;
  };
  const std::string readAlice = json{{"PlayFabId", alice}}.dump();
  // 401 means that the ticket names no session; 403 means that it does, but for another player.
  // The text with a quote and OR would alter an SQL statement it was pasted into, and must count
  // as just another unknown ticket.
  for (const Case& c : {
           Case{"no ticket", BackendOp::GetUserData, "{}", "", "401 NotAuthenticated"},
           Case{"forged ticket", BackendOp::UpdateUserData, R"({"Data":{"GameData":"x"}})", forged,
                "401 NotAuthenticated"},
           Case{"not a ticket", BackendOp::GetLeaderboard, R"({"StatisticName":"TheUlvarors"})", "' OR 1=1 --",
                "401 NotAuthenticated"},
           Case{"bob reads alice's record", BackendOp::GetUserData, readAlice, bobTicket, "403 NotAuthorized"},
       }) {
    EXPECT_EQ(ErrorOf(Call(c.op, c.body, c.ticket)), c.expected) << c.what;
  }
  // Bob's own write with his ticket lands in his record only.
  ASSERT_EQ(Call(BackendOp::UpdateUserData, R"({"Data":{"GameData":"bob's"}})", bobTicket)->status, 200);
  // Alice's record is read after the forged write and after Bob's, so it would show if either had
  // reached it.
  auto own = Call(BackendOp::GetUserData, readAlice, aliceTicket);
  ASSERT_TRUE(own && own->status == 200);
  EXPECT_EQ(json::parse(own->body)["Data"]["GameData"]["Value"], "alice's record");
}

TEST_F(ServerHttpTest, OversizedAndMalformedBodiesAreRefusedAndTheServerGoesOn) {
  auto [id, ticket] = Login("device-carol");
  // One character over the 25 that the end of this test shows to be accepted.
  const std::string name26(26, 'n');
  // One kilobyte over the limit for user data, yet small enough as a body to reach that check: it
  // gets 400, while the 300 KB body below gets 413.
  const std::string value65k(65 * 1024, 'v');
  struct Case {
    const char* what;
    BackendOp op;
    std::string body, expected;
  };
  for (const Case& c : {
           Case{"not JSON", BackendOp::UpdateUserData, "{\"Data\":", "400 InvalidParams"},
           Case{"JSON but not an object", BackendOp::UpdateUserData, "[1,2]", "400 InvalidParams"},
           Case{"a member of the wrong type", BackendOp::UpdatePlayerStatistics,
                R"({"Statistics":[{"StatisticName":"Coins","Value":"lots"}]})", "400 InvalidParams"},
           Case{"a name of 26 characters", BackendOp::UpdateUserTitleDisplayName,
                json{{"DisplayName", name26}}.dump(), "400 InvalidParams"},
           Case{"a name of spaces", BackendOp::UpdateUserTitleDisplayName, R"({"DisplayName":"   "})",
                "400 InvalidParams"},
           Case{"a name with a control character", BackendOp::UpdateUserTitleDisplayName,
                R"({"DisplayName":"a\u0000b"})", "400 InvalidParams"},
           Case{"user data over 64 KB", BackendOp::UpdateUserData, json{{"Data", {{"GameData", value65k}}}}.dump(),
                "400 InvalidParams"},
           Case{"a body over the limit", BackendOp::UpdateUserData, std::string(300 * 1024, ' '),
                "413 InvalidParams"},
           Case{"too many results", BackendOp::GetLeaderboard,
                R"({"StatisticName":"TheUlvarors","MaxResultsCount":100000})", "400 InvalidParams"},
       }) {
    // Every case carries a valid ticket, so the refusal comes from the body. All go through the
    // same server, which has to keep answering after each one.
    EXPECT_EQ(ErrorOf(Call(c.op, c.body, ticket)), c.expected) << c.what;
  }
  // Arabic letters count as one character each: 25 of them fit.
  std::string arabic25;
  // This letter takes two bytes in UTF-8, so the name is 50 bytes long; a limit counted in bytes
  // would refuse it.
  for (int i = 0; i < 25; ++i) arabic25 += "\u0639";
  EXPECT_EQ(Call(BackendOp::UpdateUserTitleDisplayName, json{{"DisplayName", arabic25}}.dump(), ticket)->status, 200);
  auto profile = Call(BackendOp::GetPlayerProfile, R"({"ProfileConstraints":{"ShowDisplayName":true}})", ticket);
  ASSERT_TRUE(profile && profile->status == 200);
  // Also shows that the name is stored whole and that none of the refused ones took its place.
  EXPECT_EQ(json::parse(profile->body)["PlayerProfile"]["DisplayName"], arabic25);
}

TEST_F(ServerHttpTest, TheTimeEndpointAnswersUtcAsIso8601) {
  auto res = http_->Get("/MobileGames/time.php");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  std::tm tm{};
  ASSERT_NE(strptime(res->body.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm), nullptr) << res->body;
  // timegm reads the fields as UTC whatever the machine's time zone, so an answer in local time
  // would be off by the zone's offset. Five seconds leave room for a slow request.
  const long long diff = static_cast<long long>(timegm(&tm)) - static_cast<long long>(std::time(nullptr));
  EXPECT_LE(std::llabs(diff), 5);
}

TEST_F(ServerHttpTest, APostOrANameChangeShowsOnTheBoardAtOnceThoughPagesAreKept) {
  auto [id, ticket] = Login("device-fay");
  const std::string top = R"({"StatisticName":"TheUlvarors","MaxResultsCount":10})";
  const auto board = [&] {
    auto res = Call(BackendOp::GetLeaderboard, top, ticket);
    return res && res->status == 200 ? json::parse(res->body)["Leaderboard"] : json();
  };
  EXPECT_TRUE(board().empty());
  ASSERT_EQ(Call(BackendOp::UpdatePlayerStatistics, R"({"Statistics":[{"StatisticName":"TheUlvarors","Value":3}]})",
                 ticket)->status, 200);
  ASSERT_EQ(board().size(), 1u);
  EXPECT_EQ(board()[0]["StatValue"], 3);
  ASSERT_EQ(Call(BackendOp::UpdateUserTitleDisplayName, R"({"DisplayName":"Fay"})", ticket)->status, 200);
  EXPECT_EQ(board()[0]["DisplayName"], "Fay");
}

class RateLimitedServerTest : public ServerHttpTest {
  server::ServerOptions Options() override {
    auto o = InProcessServer::Quiet();
    // At 0.1 calls a second one call comes back only after ten seconds, so the quick calls of the
    // test have just the burst of three to spend.
    o.callsPerSecondPerTicket = 0.1;
    o.burstPerTicket = 3;
    return o;
  }
};

TEST_F(RateLimitedServerTest, ATicketThatCallsTooOftenIsToldToSlowDownAndOthersAreNot) {
  auto [id, ticket] = Login("device-dave");
  auto [other, otherTicket] = Login("device-erin");
  const std::string body = R"({"StatisticName":"TheUlvarors"})";
  // The login carried no ticket, so the whole burst is still there: three calls pass and the
  // fourth gets 429.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Call(BackendOp::GetLeaderboard, body, ticket)->status, 200);
  EXPECT_EQ(ErrorOf(Call(BackendOp::GetLeaderboard, body, ticket)), "429 TooManyRequests");
  // The allowance is counted per ticket, so the second player is served though both call from the
  // same address.
  EXPECT_EQ(Call(BackendOp::GetLeaderboard, body, otherTicket)->status, 200);
}

}  // namespace
