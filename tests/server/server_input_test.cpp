// What the server takes from a player: statistics only as whole numbers the game can earn,
// user data whole or not at all, and names that show as what they are.

#include <gtest/gtest.h>

#include "ServerHttpFixture.h"

using namespace server_tests;

namespace {

class ServerInputTest : public ServerHttpTest {
 protected:
  void SetUp() override {
    ServerHttpTest::SetUp();
    std::tie(id_, ticket_) = Login("device-input");
  }
  std::string Post(const std::string& name, const std::string& rawValue) {
    return ErrorOf(Call(BackendOp::UpdatePlayerStatistics,
                        R"({"Statistics":[{"StatisticName":")" + name + R"(","Value":)" + rawValue + "}]}", ticket_));
  }
  // The player's own value of TheUlvarors as the board reports it, or -1 with no place.
  json Own() {
    auto res = Call(BackendOp::GetLeaderboardAroundPlayer, R"({"StatisticName":"TheUlvarors","MaxResultsCount":1})",
                    ticket_);
    EXPECT_TRUE(res && res->status == 200);
    return res && res->status == 200 ? json::parse(res->body)["Leaderboard"] : json::array();
  }
  std::string id_, ticket_;
};

TEST_F(ServerInputTest, AStatisticOutsideWhatTheGameCanEarnIsRefusedNeverWrapped) {
  struct Case {
    const char* name;
    const char* value;
    const char* expected;
  };
  for (const Case& c : {
           Case{"TheUlvarors", "-2147483649", "400 InvalidParams"},  // would wrap to the top of the board
           Case{"TheUlvarors", "4294967303", "400 InvalidParams"},   // would wrap to 7
           Case{"TheUlvarors", "1e20", "400 InvalidParams"},
           Case{"TheUlvarors", "7.5", "400 InvalidParams"},
           Case{"TheUlvarors", "-1", "400 InvalidParams"},
           Case{"TheUlvarors", "2147483647", "400 InvalidParams"},   // a whole int, but past the bounds
           Case{"TheUlvarors", "\"7\"", "400 InvalidParams"},
           Case{"Coins", "-100", "400 InvalidParams"},
           Case{"Gems", "5", "400 InvalidParams"},  // a statistic the game does not keep
           Case{"Coins", "400", "200 ?"},
           Case{"TheUlvarors", "1000000", "200 ?"},
           Case{"TheUlvarors", "7", "200 ?"},
       }) {
    EXPECT_EQ(Post(c.name, c.value), c.expected) << c.name << " = " << c.value;
  }
  const json own = Own();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]["StatValue"], 7) << "only the accepted posts reached the board";
  // The refusal says why.
  auto res = Call(BackendOp::UpdatePlayerStatistics, R"({"Statistics":[{"StatisticName":"Score","Value":-5}]})",
                  ticket_);
  ASSERT_TRUE(res);
  EXPECT_NE(json::parse(res->body)["ErrorMessage"].get<std::string>().find("Score must be from 0"), std::string::npos);
}

TEST_F(ServerInputTest, UserDataIsKeptWholeOrRefused) {
  const std::string arabic = "\u0639\u0631\u0628\u064A";
  struct Case {
    const char* what;
    std::string body, expected;
  };
  for (const Case& c : {
           Case{"a NUL escaped in JSON", R"({"Data":{"GameData":"before\u0000after"}})", "400 InvalidParams"},
           Case{"a NUL in a key", R"({"Data":{"Game\u0000Data":"x"}})", "400 InvalidParams"},
           Case{"bytes that are not UTF-8", "{\"Data\":{\"GameData\":\"\xC3\x28\"}}", "400 InvalidParams"},
           Case{"an overlong slash", "{\"Data\":{\"GameData\":\"\xC0\xAF\"}}", "400 InvalidParams"},
           Case{"a lone surrogate", R"({"Data":{"GameData":"\ud800"}})", "400 InvalidParams"},
           Case{"text with new lines and Arabic", json{{"Data", {{"GameData", "{\n\t\"a\": \"" + arabic + "\"\n}"}}}}.dump(),
                "200 ?"},
       }) {
    EXPECT_EQ(ErrorOf(Call(BackendOp::UpdateUserData, c.body, ticket_)), c.expected) << c.what;
  }
  auto res = Call(BackendOp::GetUserData, "{}", ticket_);
  ASSERT_TRUE(res && res->status == 200);
  const json data = json::parse(res->body)["Data"];
  EXPECT_EQ(data.size(), 1u) << "nothing refused was stored, not even in part";
  EXPECT_EQ(data["GameData"]["Value"], "{\n\t\"a\": \"" + arabic + "\"\n}");
}

TEST_F(ServerInputTest, NamesThatHideOrReorderTextOrShowNothingAreRefused) {
  struct Case {
    const char* what;
    std::string name;
    bool accepted;
  };
  for (const Case& c : {
           Case{"right-to-left override", "evil\u202Egnp.exe", false},
           Case{"left-to-right isolate", "a\u2066b", false},
           Case{"Arabic letter mark", "\u061C\u0639", false},
           Case{"zero-width space", "Player\u200B1", false},
           Case{"zero-width joiner", "a\u200Db", false},
           Case{"byte order mark", "\uFEFFPlayer", false},
           Case{"soft hyphen", "Pla\u00ADyer", false},
           Case{"Hangul filler alone", "\u3164", false},
           Case{"a tag character", "a\U000E0041", false},
           Case{"a C1 control", "a\u0085b", false},
           Case{"a tab", "a\tb", false},
           Case{"no-break spaces only", "\u00A0\u00A0", false},
           Case{"ideographic space only", "\u3000", false},
           Case{"empty", "", false},
           Case{"Arabic", "\u0644\u0627\u0639\u0628", true},
           Case{"Latin with accents and a space", "Zo\u00EB M", true},
           Case{"an emoji", "Ace \U0001F3B2", true},
       }) {
    const auto res = Call(BackendOp::UpdateUserTitleDisplayName, json{{"DisplayName", c.name}}.dump(), ticket_);
    EXPECT_EQ(ErrorOf(res), c.accepted ? "200 ?" : "400 InvalidParams") << c.what;
  }
}

TEST_F(ServerInputTest, APlayerWithoutAValueHasNoPlaceOnTheBoard) {
  // Alone on an empty board, and behind others: never place 1 or a place after the last.
  json own = Own();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]["Position"], -1);
  EXPECT_EQ(own[0]["PlayFabId"], id_);

  auto [other, otherTicket] = Login("device-ranked");
  ASSERT_EQ(Call(BackendOp::UpdatePlayerStatistics, R"({"Statistics":[{"StatisticName":"TheUlvarors","Value":2}]})",
                 otherTicket)->status, 200);
  own = Own();
  ASSERT_EQ(own.size(), 1u) << "only the player's own entry, not the others around a place they do not have";
  EXPECT_EQ(own[0]["Position"], -1);

  ASSERT_EQ(Post("TheUlvarors", "1"), "200 ?");
  own = Own();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]["Position"], 1) << "second, 0-based, once a streak is posted";
}

}  // namespace
