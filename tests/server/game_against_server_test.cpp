// The real game, headless with --backend, against the real server program that dies and
// comes back: the game plays on offline, and when the server is back the games played
// meanwhile reach it whole (the login keeps the changes the server has not seen).

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "online/PlayFabData.h"
#include "platform/backend/wire_json.h"

#ifndef DOMINOES_GAME_BIN
#define DOMINOES_GAME_BIN "dominoes"
#endif

using namespace server_tests;
using engine::backend::BackendOp;
using engine::backend::WirePath;
using nlohmann::json;

namespace {

// The first game won by the debug key and its result tutorial (as scripts/demo/rate_us.txt
// plays them), the Menu button, then time for the uploads.
constexpr const char* kFirstWin = R"(wait 4.5
key W
wait 9
tap 851 628
wait 1.2
tap 851 1118
wait 1.2
tap 851 1288
wait 1
tap 621 1684
wait 200
quit
)";
// The menu's first-visit tutorial up to the profile, then Play: a second win, its gift
// collected, back to the menu.
constexpr const char* kSecondWin = R"(wait 3
tap 851 668
wait 1.2
tap 851 608
wait 1.2
tap 851 1748
wait 1.5
tap 1066 250
wait 1.5
tap 621 1420
wait 5
tap 621 1445
wait 4.5
key W
wait 9
tap 621 1698
wait 5
tap 621 1684
wait 5
quit
)";
constexpr const char* kJustOpen = "wait 300\nquit\n";

class GameAgainstServer : public ::testing::Test {
 protected:
  int Play(const char* script, const std::string& url) {
    const std::string file = (scripts_.path() / ("s" + std::to_string(runs_++) + ".txt")).string();
    std::ofstream(file) << script;
    const std::string command = std::string(DOMINOES_GAME_BIN) + " --headless --debug-keys --data-dir " + game_.str() +
                                " --backend " + url + " --script " + file + " >" + scripts_.str() + "/game.log 2>&1";
    return std::system(command.c_str());
  }
  std::optional<PlayFabData> Local() {
    FILE* out = popen((std::string(DOMINOES_GAME_BIN) + " --dump-prefs --data-dir " + game_.str()).c_str(), "r");
    std::string text;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, out)) text.append(buf, n);
    pclose(out);
    const json prefs = json::parse(text, nullptr, false);
    if (!prefs.is_object() || !prefs.contains("playFabData")) return std::nullopt;
    unsynced_ = prefs.value("playFabDataUnsyncedChanges", -1);
    return PlayFabData::FromJsonText(prefs["playFabData"].get<std::string>());
  }
  // The record the server keeps for the game's device.
  std::optional<PlayFabData> Remote(const std::string& url) {
    std::string device;
    std::ifstream(game_.path() / "device-id") >> device;
    httplib::Client c(url);
    auto login = c.Post(WirePath(BackendOp::Login).c_str(), json{{"AndroidDeviceId", device}}.dump(), "application/json");
    if (!login || login->status != 200) return std::nullopt;
    const httplib::Headers h{{engine::backend::kTicketHeader, json::parse(login->body)[engine::backend::kTicketMember]}};
    auto data = c.Post(WirePath(BackendOp::GetUserData).c_str(), h, "{}", "application/json");
    if (!data || data->status != 200) return std::nullopt;
    const json d = json::parse(data->body)["Data"];
    if (!d.contains("GameData")) return std::nullopt;
    return PlayFabData::FromJsonText(d["GameData"]["Value"].get<std::string>());
  }

  TempDir server_{"data"}, game_{"game"}, scripts_{"scripts"};
  int runs_ = 0;
  int unsynced_ = -1;
};

TEST_F(GameAgainstServer, GamesPlayedWhileTheServerIsDownReachItWhenItReturns) {
  ServerProcess srv(server_.str());
  ASSERT_TRUE(srv.Start());
  ASSERT_EQ(Play(kFirstWin, srv.url()), 0);
  auto remote = Remote(srv.url());
  ASSERT_TRUE(remote);
  EXPECT_EQ(remote->CurrentWinsNumber, 1);

  srv.Kill();
  ASSERT_EQ(Play(kSecondWin, srv.url()), 0) << "the game plays on without its server";
  auto offline = Local();
  ASSERT_TRUE(offline);
  EXPECT_EQ(offline->CurrentWinsNumber, 2);
  EXPECT_GT(offline->PlayerCoins, remote->PlayerCoins) << "the second win's gift";
  EXPECT_GT(unsynced_, 0) << "changes the server has not seen";

  ASSERT_TRUE(srv.Start(srv.port()));
  ASSERT_EQ(Play(kJustOpen, srv.url()), 0);
  auto back = Remote(srv.url());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->CurrentWinsNumber, 2) << "the offline game was not replaced by the server's older record";
  EXPECT_EQ(back->PlayerCoins, offline->PlayerCoins);
  EXPECT_EQ(back->GiftBarData, offline->GiftBarData);
  ASSERT_TRUE(Local());
  EXPECT_EQ(unsynced_, 0) << "everything uploaded";
}

}  // namespace
