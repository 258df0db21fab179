// The backend clients: answers come later on the main thread, sessions, reachability, and
// the test backend's scripting.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/backend.h"
#include "support/EngineFixture.h"

using namespace engine::backend;
namespace fs = std::filesystem;

namespace {

// Answers wait here until the test runs them; frames count down one per Pump().
class ManualQueue {
 public:
  // The returned function captures this queue by pointer, so the queue must outlive every backend
  // that holds it. The tests declare the queue first, which makes it the last of the two to be
  // destroyed.
  Deliver deliver() {
    return [this](int frames, std::function<void()> fn) { items_.push_back({frames, std::move(fn)}); };
  }
  // One frame: runs what is due, in the order it was queued.
  void Pump() {
    // Due answers are moved out before any of them runs, so a callback that makes another call
    // does not change the vector being walked.
    std::vector<Item> due;
    std::vector<Item> later;
    // The count drops before the test, so an item queued with 1 runs on the next Pump() and one
    // queued with 3 on the third. A count of 0 also waits for a Pump().
    for (auto& it : items_) (--it.frames <= 0 ? due : later).push_back(std::move(it));
    // This must come before the callbacks run. Whatever they queue then lands in the new list and
    // waits for a later Pump() instead of being overwritten.
    items_ = std::move(later);
    for (auto& it : due) it.fn();
  }
  std::size_t size() const { return items_.size(); }

 private:
  struct Item {
    int frames;
    std::function<void()> fn;
  };
  std::vector<Item> items_;
};

// What one call produced.
template <class R>
struct Got {
  // Counters rather than flags, so that a call answered twice, or answered both ways, shows up in
  // the checks.
  int successes = 0;
  int errors = 0;
  R result{};
  BackendError error{};
  // The callback writes through this, so the Got must stay in place until its answer has been
  // delivered.
  Success<R> ok() {
    return [this](const R& r) {
      ++successes;
      result = r;
    };
  }
  Failure err() {
    return [this](const BackendError& e) {
      ++errors;
      error = e;
    };
  }
};

class BackendClientTest : public testing_support::EngineTest {};

TEST_F(BackendClientTest, EmbeddedAnswersArriveOnALaterFrameNeverInsideTheCall) {
  ManualQueue q;
  EmbeddedBackend b(BackendService::Settings{}, q.deliver());
  Got<LoginResult> login;
  b.LoginWithAndroidDeviceID({"dev", true}, login.ok(), login.err());
  // The zero here is the point of the test: the call has returned, yet the callback has not run
  // before the first Pump().
  EXPECT_EQ(login.successes, 0);
  q.Pump();
  EXPECT_EQ(login.successes, 1);
  EXPECT_TRUE(login.result.NewlyCreated);
  EXPECT_EQ(b.sessionPlayer(), login.result.PlayFabId);
}

TEST_F(BackendClientTest, EmbeddedActsForTheLoggedInPlayer) {
  ManualQueue q;
  EmbeddedBackend b(BackendService::Settings{":memory:", "MA"}, q.deliver());
  Got<UpdateUserDataResult> early;
  // No login has happened yet, so there is no player to act for. The refusal still travels through
  // the failure callback, after a Pump().
  b.UpdateUserData({{{"GameData", "{}"}}}, early.ok(), early.err());
  q.Pump();
  EXPECT_EQ(early.error.Error, "NotAuthenticated");

  Got<LoginResult> login;
  // The login and the three calls after it go out before a single Pump(). A caller need not wait
  // for the login's answer before making calls that depend on its session.
  b.LoginWithAndroidDeviceID({"dev", true}, login.ok(), login.err());
  Got<UpdateUserDataResult> write;
  b.UpdateUserData({{{"GameData", R"({"A":1})"}}}, write.ok(), write.err());
  Got<GetUserDataResult> read;
  b.GetUserData({"", {}}, read.ok(), read.err());  // empty id: the logged-in player
  Got<GetPlayerProfileResult> profile;
  b.GetPlayerProfile({"", {true, true, true, false}}, profile.ok(), profile.err());
  q.Pump();
  EXPECT_EQ(write.successes, 1);
  ASSERT_EQ(read.successes, 1);
  EXPECT_EQ(read.result.Data.at("GameData").Value, R"({"A":1})");
  ASSERT_EQ(profile.successes, 1);
  ASSERT_EQ(profile.result.PlayerProfile.Locations.size(), 1u);
  // The country comes from the Settings given to the constructor, and shows because the third
  // constraint flag asks for locations.
  EXPECT_EQ(profile.result.PlayerProfile.Locations[0].CountryCode, "MA");
}

TEST_F(BackendClientTest, EmbeddedFailsWhileTheDeviceIsOffline) {
  ManualQueue q;
  EmbeddedBackend b(BackendService::Settings{}, q.deliver());
  // Reachability is state of the whole application, not of this backend, so the test has to switch
  // it back on.
  engine::Application::SetReachable(false);
  Got<LoginResult> login;
  b.LoginWithAndroidDeviceID({"dev", true}, login.ok(), login.err());
  q.Pump();
  EXPECT_EQ(login.errors, 1);
  EXPECT_EQ(login.error.Error, "ConnectionError");
  // A failed login must leave no session behind.
  EXPECT_TRUE(b.sessionPlayer().empty());
  engine::Application::SetReachable(true);
  // The same backend recovers without being rebuilt. The earlier failure did not count as a
  // success, so successes goes from 0 to 1.
  b.LoginWithAndroidDeviceID({"dev", true}, login.ok(), login.err());
  q.Pump();
  EXPECT_EQ(login.successes, 1);
}

TEST_F(BackendClientTest, EmbeddedKeepsItsFileInTheDataDirectory) {
  // The random suffix keeps runs that share the temporary directory from opening each other's
  // database.
  const fs::path dir = fs::temp_directory_path() / ("dominoes-embedded-" + std::to_string(std::random_device{}()));
  std::string id;
  {
    // The inner block destroys this backend before the second one opens the same file, as a
    // restart would.
    EmbeddedBackend b(dir.string(), "");
    Got<LoginResult> login;
    b.LoginWithAndroidDeviceID({"dev", true}, login.ok(), login.err());
    Frames(2);  // default delivery: the next frame
    ASSERT_EQ(login.successes, 1);
    id = login.result.PlayFabId;
  }
  EXPECT_TRUE(fs::exists(dir / "backend.db"));
  EmbeddedBackend b(dir.string(), "");
  Got<LoginResult> login;
  b.LoginWithAndroidDeviceID({"dev", true}, login.ok(), login.err());
  Frames(2);
  // The same device id leads back to the stored account, so the id matches and nothing is created.
  EXPECT_EQ(login.result.PlayFabId, id);
  EXPECT_FALSE(login.result.NewlyCreated);
  std::error_code ec;
  // The error_code overload reports a failed removal through ec instead of throwing out of the
  // test.
  fs::remove_all(dir, ec);
}

TEST_F(BackendClientTest, WithoutAnInstalledClientCallsFailLater) {
  // SetClient hands back the client it replaces. It is kept so that the last line can reinstall it
  // for whatever runs next.
  BackendClient* previous = Backend::SetClient(nullptr);
  Got<GetLeaderboardResult> got;
  // Client() still gives something callable with nothing installed, so callers need no null check;
  // the failure comes as an ordinary late answer.
  Backend::Client().GetLeaderboard({"TheUlvarors", 0, 10, {}}, got.ok(), got.err());
  EXPECT_EQ(got.errors, 0);
  Frames(2);
  EXPECT_EQ(got.errors, 1);
  EXPECT_EQ(got.error.Error, "ServiceUnavailable");
  Backend::SetClient(previous);
}

TEST_F(BackendClientTest, TestBackendRecordsRequestsAndServesFromItsService) {
  ManualQueue q;
  TestBackend b(q.deliver());
  Got<LoginResult> login;
  b.LoginWithAndroidDeviceID({"dev-7", true}, login.ok(), login.err());
  Got<UpdatePlayerStatisticsResult> stat;
  // Sent before the login is answered, and served all the same by the service behind the test
  // backend.
  b.UpdatePlayerStatistics({{{"Coins", 450, std::nullopt}}}, stat.ok(), stat.err());
  q.Pump();
  EXPECT_EQ(login.successes, 1);
  EXPECT_EQ(stat.successes, 1);
  ASSERT_EQ(b.loginRequests.size(), 1u);
  EXPECT_EQ(b.loginRequests[0].AndroidDeviceId, "dev-7");
  EXPECT_TRUE(b.loginRequests[0].CreateAccount);
  ASSERT_EQ(b.statisticsRequests.size(), 1u);
  EXPECT_EQ(b.statisticsRequests[0].Statistics[0].StatisticName, "Coins");
  // One shared list keeps the order across different operations, which the separate request lists
  // cannot show.
  EXPECT_EQ((std::vector<BackendOp>{BackendOp::Login, BackendOp::UpdatePlayerStatistics}), b.calls);
  EXPECT_EQ(b.CallCount(BackendOp::Login), 1);
}

TEST_F(BackendClientTest, TestBackendScriptsFailuresAndResponses) {
  ManualQueue q;
  TestBackend b(q.deliver());
  // The last argument is how many calls fail: the first two logins get this error and the third
  // reaches the service.
  b.Fail(BackendOp::Login, {500, "Boom", "scripted"}, 2);
  GetLeaderboardResult canned;
  canned.Leaderboard.push_back({0, "Top", 99, "ID1", {}});
  // A canned answer serves one call. The second leaderboard request below goes to the service,
  // where nobody has posted a value, and comes back empty.
  b.Respond(canned);

  Got<LoginResult> l1, l2, l3;
  b.LoginWithAndroidDeviceID({"dev", true}, l1.ok(), l1.err());
  b.LoginWithAndroidDeviceID({"dev", true}, l2.ok(), l2.err());
  b.LoginWithAndroidDeviceID({"dev", true}, l3.ok(), l3.err());
  Got<GetLeaderboardResult> board, board2;
  b.GetLeaderboard({"TheUlvarors", 0, 10, {}}, board.ok(), board.err());
  b.GetLeaderboard({"TheUlvarors", 0, 10, {}}, board2.ok(), board2.err());
  q.Pump();
  EXPECT_EQ(l1.error.Error, "Boom");
  EXPECT_EQ(l2.errors, 1);
  EXPECT_EQ(l3.successes, 1);  // the script ran out
  ASSERT_EQ(board.result.Leaderboard.size(), 1u);
  EXPECT_EQ(board.result.Leaderboard[0].DisplayName, "Top");
  EXPECT_TRUE(board2.result.Leaderboard.empty());  // back to the service

  // A count of -1 does not run out: all three calls below fail, and it takes ClearScript() to end
  // it.
  b.Fail(BackendOp::UpdateAvatarUrl, {}, -1);
  Got<UpdateAvatarUrlResult> a;
  for (int i = 0; i < 3; ++i) b.UpdateAvatarUrl({"3"}, a.ok(), a.err());
  q.Pump();
  EXPECT_EQ(a.errors, 3);
  b.ClearScript();
  // Works because the third login above succeeded and left a session.
  b.UpdateAvatarUrl({"3"}, a.ok(), a.err());
  q.Pump();
  EXPECT_EQ(a.successes, 1);
}

TEST_F(BackendClientTest, TestBackendDelaysAndHeldAnswersComeInTheChosenOrder) {
  ManualQueue q;
  TestBackend b(q.deliver());
  std::vector<std::string> order;
  // A delay of 3 becomes the frame count given to the queue, so two Pump() calls bring nothing and
  // the third delivers.
  b.SetDelay(BackendOp::Login, 3);
  b.LoginWithAndroidDeviceID({"dev", true}, [&](const LoginResult&) { order.push_back("login"); }, nullptr);
  q.Pump();
  q.Pump();
  EXPECT_TRUE(order.empty());
  q.Pump();
  EXPECT_EQ(order, std::vector<std::string>{"login"});

  order.clear();
  // A held answer stays with the backend instead of going through the queue, so Pump() cannot
  // deliver it.
  b.Hold(BackendOp::GetPlayerProfile);
  b.Hold(BackendOp::GetUserData);
  b.GetPlayerProfile({"", {true, true, true, false}}, [&](const GetPlayerProfileResult&) { order.push_back("profile"); },
                     nullptr);
  b.GetUserData({"", {}}, [&](const GetUserDataResult&) { order.push_back("data"); }, nullptr);
  q.Pump();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(b.HeldCount(), 2);
  // Release() runs the callback inside the call, with no Pump(), so the order of these two lines
  // sets the order of the answers.
  EXPECT_TRUE(b.Release(BackendOp::GetUserData));
  EXPECT_TRUE(b.Release(BackendOp::GetPlayerProfile));
  // The single held profile answer is already gone, so there is nothing left to release and the
  // result is false.
  EXPECT_FALSE(b.Release(BackendOp::GetPlayerProfile));
  EXPECT_EQ(order, (std::vector<std::string>{"data", "profile"}));

  order.clear();
  // Releasing an answer does not lift the hold: these new calls are held again without another
  // Hold().
  b.GetPlayerProfile({"", {}}, [&](const GetPlayerProfileResult&) { order.push_back("p"); }, nullptr);
  b.GetUserData({"", {}}, [&](const GetUserDataResult&) { order.push_back("d"); }, nullptr);
  // Held in the order p, d and let go from the newest back, giving d, p.
  b.ReleaseAll(/*reversed=*/true);
  EXPECT_EQ(order, (std::vector<std::string>{"d", "p"}));
}

TEST_F(BackendClientTest, TestBackendDefaultDeliveryUsesTheFrameLoop) {
  TestBackend b;
  b.SetDelay(BackendOp::GetLeaderboard, 4);
  int answered = 0;
  // Both callbacks may be null when the caller does not care about the answer.
  b.LoginWithAndroidDeviceID({"dev", true}, nullptr, nullptr);
  b.GetLeaderboard({"TheUlvarors", 0, 10, {}}, [&](const GetLeaderboardResult&) { ++answered; }, nullptr);
  Frames(3);
  EXPECT_EQ(answered, 0);
  // Five frames in total, past the delay of 4; the count must be exactly 1.
  Frames(2);
  EXPECT_EQ(answered, 1);
}

}  // namespace
