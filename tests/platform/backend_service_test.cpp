// The backend service: accounts by device id, profiles, user data, statistics and
// leaderboards, kept in SQLite across restarts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/backend.h"
#include "platform/engine/debug.h"
#include "support/FaultyDisk.h"

using namespace engine::backend;
namespace fs = std::filesystem;

namespace {

// Unwraps a result the test expects to succeed. The reference points into the Outcome, which is
// often a temporary, so use it within the same expression or copy what you need, as the callers
// here do. Binding it to a reference variable would leave that dangling.
template <class R>
const R& Ok(const Outcome<R>& o) {
  // ADD_FAILURE marks the test failed but does not stop it, so a value must still be returned
  // below.
  if (const auto* e = std::get_if<BackendError>(&o)) ADD_FAILURE() << e->GenerateErrorReport();
  // Static because a reference to it is returned; a local would be gone by the time the caller
  // reads it.
  static const R empty{};
  const R* r = std::get_if<R>(&o);
  return r ? *r : empty;
}

template <class R>
std::string ErrorOf(const Outcome<R>& o) {
  const auto* e = std::get_if<BackendError>(&o);
  // The placeholder matches no expected code, so an unexpected success fails the comparison with a
  // readable message.
  return e ? e->Error : std::string("(no error)");
}

// Declare it before the service that uses it: locals are destroyed in reverse order, so the
// database is closed before the directory is removed.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("dominoes-backend-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    // A destructor must not throw, so a failed removal ends up in ec and is ignored.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  std::string db() const { return (path_ / "backend.db").string(); }

 private:
  fs::path path_;
};

class BackendServiceTest : public ::testing::Test {
 protected:
  // The echo setting belongs to the whole process, so TearDown() turns it back on for the tests
  // that follow.
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override { engine::Debug::SetEcho(true); }

  std::string NewPlayer(BackendService& s, const std::string& device) {
    // Returns a copy of the id, because the Outcome holding it dies with this statement. A failed
    // login is reported by Ok() and gives an empty id.
    return Ok(s.Login({device, true})).PlayFabId;
  }
  void Post(BackendService& s, const std::string& id, const std::string& stat, int value) {
    // Ok() is called just for its check: a rejected post fails the test here rather than as a
    // puzzling leaderboard later.
    Ok(s.UpdatePlayerStatistics(id, {{stat, value, std::nullopt}}));
  }
};

TEST_F(BackendServiceTest, FirstLoginCreatesTheAccountAndLaterLoginsFindIt) {
  // With ":memory:" SQLite keeps the database in memory, so each service starts empty and leaves
  // no file behind.
  BackendService s({":memory:", "SA"});
  const LoginResult first = Ok(s.Login({"device-1", true}));
  EXPECT_TRUE(first.NewlyCreated);
  EXPECT_EQ(first.PlayFabId.size(), 16u);
  const LoginResult again = Ok(s.Login({"device-1", true}));
  EXPECT_FALSE(again.NewlyCreated);
  EXPECT_EQ(again.PlayFabId, first.PlayFabId);
  EXPECT_NE(Ok(s.Login({"device-2", true})).PlayFabId, first.PlayFabId);

  // With the create flag off, an unknown device is an error and not a silent sign-up.
  EXPECT_EQ(ErrorOf(s.Login({"device-3", false})), "AccountNotFound");
  // An empty device id is refused even though creation is allowed; otherwise all devices without
  // an id would share one account.
  EXPECT_EQ(ErrorOf(s.Login({"", true})), "InvalidParams");
}

TEST_F(BackendServiceTest, NewProfileHasNoNameNoAvatarAndTheConfiguredCountry) {
  BackendService s({":memory:", "EG"});
  const std::string id = NewPlayer(s, "d");
  // The flags ask, in order, for the display name, the avatar and the locations.
  const auto profile = Ok(s.GetPlayerProfile(id, {true, true, true, false})).PlayerProfile;
  EXPECT_EQ(profile.PlayerId, id);
  EXPECT_EQ(profile.DisplayName, "");
  EXPECT_EQ(profile.AvatarUrl, "");
  ASSERT_EQ(profile.Locations.size(), 1u);
  EXPECT_EQ(profile.Locations[0].CountryCode, "EG");

  // The location follows the latest login.
  s.SetCountryCode("FR");
  Ok(s.Login({"d", true}));
  // Asks for locations alone, the third flag.
  EXPECT_EQ(Ok(s.GetPlayerProfile(id, {false, false, true, false})).PlayerProfile.Locations[0].CountryCode, "FR");
}

TEST_F(BackendServiceTest, ProfileShowsOnlyWhatTheConstraintsAsk) {
  BackendService s({":memory:", "SA"});
  const std::string id = NewPlayer(s, "d");
  Ok(s.UpdateDisplayName(id, "Samir"));
  Ok(s.UpdateAvatarUrl(id, "7"));
  // Empty braces ask for nothing, so values that are stored come back blank rather than as an
  // error.
  const auto hidden = Ok(s.GetPlayerProfile(id, {})).PlayerProfile;
  EXPECT_EQ(hidden.DisplayName, "");
  EXPECT_EQ(hidden.AvatarUrl, "");
  EXPECT_TRUE(hidden.Locations.empty());
  const auto shown = Ok(s.GetPlayerProfile(id, {true, true, false, false})).PlayerProfile;
  EXPECT_EQ(shown.DisplayName, "Samir");
  EXPECT_EQ(shown.AvatarUrl, "7");
}

TEST_F(BackendServiceTest, CallsForUnknownOrMissingPlayersFail) {
  BackendService s({});
  // An empty id means nobody is logged in, while an id without an account is a different error.
  // Callers can tell the two apart.
  EXPECT_EQ(ErrorOf(s.GetUserData("", {})), "NotAuthenticated");
  EXPECT_EQ(ErrorOf(s.GetUserData("0123456789ABCDEF", {})), "AccountNotFound");
  // A write for an unknown player must fail too, and not create data that no account owns.
  EXPECT_EQ(ErrorOf(s.UpdateUserData("0123456789ABCDEF", {{"GameData", "{}"}})), "AccountNotFound");
  EXPECT_EQ(ErrorOf(s.GetPlayerProfile("nobody", {true, true, true, true})), "AccountNotFound");
}

TEST_F(BackendServiceTest, UserDataReplacesPerKeyAndFiltersByKeys) {
  BackendService s({});
  const std::string id = NewPlayer(s, "d");
  EXPECT_TRUE(Ok(s.GetUserData(id, {})).Data.empty());
  Ok(s.UpdateUserData(id, {{"GameData", R"({"PlayerCoins":1})"}, {"Other", "x"}}));
  // Sends one of the two keys. The other must survive, which is why two entries are expected
  // below, with the newer value under GameData.
  Ok(s.UpdateUserData(id, {{"GameData", R"({"PlayerCoins":2})"}}));
  const auto all = Ok(s.GetUserData(id, {})).Data;
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.at("GameData").Value, R"({"PlayerCoins":2})");
  EXPECT_FALSE(all.at("GameData").LastUpdated.empty());
  // A requested key that does not exist is left out of the answer and is no error. An empty key
  // list, as above, returns everything.
  const auto some = Ok(s.GetUserData(id, {"Other", "Missing"})).Data;
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some.at("Other").Value, "x");
  // Another player's data stays apart.
  EXPECT_TRUE(Ok(s.GetUserData(NewPlayer(s, "e"), {})).Data.empty());
}

TEST_F(BackendServiceTest, DisplayNameRules) {
  BackendService s({});
  const std::string id = NewPlayer(s, "d");
  // The rows sit on the edges of the rule: 25 characters pass and 26 do not, and a name of blanks
  // counts as no name.
  struct Case {
    std::string name;
    bool accepted;
  } cases[] = {
      {"Player417", true},
      {"", false},
      {"    ", false},
      {std::string(25, 'a'), true},
      {std::string(26, 'a'), false},
      // Counted in characters, not bytes: 20 Arabic letters are 40 bytes.
      {[] { std::string s; for (int i = 0; i < 20; ++i) s += "\xD8\xB3"; return s; }(), true},
  };
  // The order of the rows matters: the Arabic name is the last one accepted, and the check after
  // the loop reads it back.
  for (const Case& c : cases) {
    const auto outcome = s.UpdateDisplayName(id, c.name);
    EXPECT_EQ(std::holds_alternative<UpdateUserTitleDisplayNameResult>(outcome), c.accepted) << "'" << c.name << "'";
  }
  // size() counts bytes, so 20 letters of two bytes each give 40, which shows that the name was
  // stored whole.
  EXPECT_EQ(Ok(s.GetPlayerProfile(id, {true, false, false, false})).PlayerProfile.DisplayName.size(), 40u);
}

TEST_F(BackendServiceTest, StatisticsReplaceAndLeaderboardsOrderByValueFromPositionZero) {
  BackendService s({});
  // Each player gets a distinct part in the ranking: b leads, a and c tie, and d has no value in
  // this statistic.
  const std::string a = NewPlayer(s, "a"), b = NewPlayer(s, "b"), c = NewPlayer(s, "c"), d = NewPlayer(s, "d");
  Ok(s.UpdateDisplayName(a, "Ann"));
  Post(s, a, "TheUlvarors", 9);
  Post(s, a, "TheUlvarors", 2);  // replaces, even when lower
  Post(s, b, "TheUlvarors", 5);
  Post(s, c, "TheUlvarors", 2);  // ties with a, who got there first
  Post(s, d, "Coins", 700);      // another statistic does not rank here

  // The final values are b 5, a 2 and c 2, so the board reads b, a, c at positions 0, 1 and 2.
  GetLeaderboardRequest req{"TheUlvarors", 0, 10, {true, true, false, true}};
  const auto board = Ok(s.GetLeaderboard(req)).Leaderboard;
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[0].PlayFabId, b);
  EXPECT_EQ(board[0].Position, 0);
  EXPECT_EQ(board[0].StatValue, 5);
  EXPECT_EQ(board[1].PlayFabId, a);
  EXPECT_EQ(board[1].DisplayName, "Ann");
  EXPECT_EQ(board[1].StatValue, 2);
  EXPECT_EQ(board[2].PlayFabId, c);
  EXPECT_EQ(board[2].Position, 2);

  // Skips b and takes one row. That row keeps its rank on the full board, position 1, rather than
  // its index in the returned window, 0.
  req.StartPosition = 1;
  req.MaxResultsCount = 1;
  const auto window = Ok(s.GetLeaderboard(req)).Leaderboard;
  ASSERT_EQ(window.size(), 1u);
  EXPECT_EQ(window[0].PlayFabId, a);
  EXPECT_EQ(window[0].Position, 1);

  EXPECT_EQ(ErrorOf(s.GetLeaderboard({"", 0, 10, {}})), "InvalidParams");
  // Asking for zero rows is a mistake in the request, whereas a statistic nobody has posted is a
  // valid, empty board.
  EXPECT_EQ(ErrorOf(s.GetLeaderboard({"TheUlvarors", 0, 0, {}})), "InvalidParams");
  EXPECT_TRUE(Ok(s.GetLeaderboard({"Nothing", 0, 10, {}})).Leaderboard.empty());
}

TEST_F(BackendServiceTest, LeaderboardAroundPlayerFindsThePlayer) {
  BackendService s({});
  std::vector<std::string> ids;
  for (int i = 0; i < 5; ++i) {
    ids.push_back(NewPlayer(s, "p" + std::to_string(i)));
    Post(s, ids.back(), "TheUlvarors", 10 - i);
  }
  const auto one = Ok(s.GetLeaderboardAroundPlayer(ids[3], {"TheUlvarors", 1, "", {}})).Leaderboard;
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].PlayFabId, ids[3]);
  EXPECT_EQ(one[0].Position, 3);
  EXPECT_EQ(one[0].StatValue, 7);

  const auto three = Ok(s.GetLeaderboardAroundPlayer(ids[4], {"TheUlvarors", 3, "", {}})).Leaderboard;
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].Position, 2);
  EXPECT_EQ(three[2].PlayFabId, ids[4]);

  // A player who never posted has no place: the answer is the player alone, placed nowhere,
  // however many are asked for.
  const std::string fresh = NewPlayer(s, "fresh");
  for (int n : {1, 3}) {
    const auto none = Ok(s.GetLeaderboardAroundPlayer(fresh, {"TheUlvarors", n, "", {}})).Leaderboard;
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].PlayFabId, fresh);
    EXPECT_EQ(none[0].Position, PlayerLeaderboardEntry::kNoPosition);
    EXPECT_EQ(none[0].StatValue, 0);
  }
}

TEST_F(BackendServiceTest, ARestartKeepsAccountsDataAndStatistics) {
  TempDir dir;
  std::string id;
  {
    // The block ends this service, and with it its hold on the file, before the second one opens
    // the same path.
    BackendService s({dir.db(), "SA"});
    ASSERT_TRUE(s.healthy());
    id = NewPlayer(s, "device-x");
    Ok(s.UpdateUserData(id, {{"GameData", R"({"PlayerCoins":321})"}}));
    Ok(s.UpdateDisplayName(id, "Kept"));
    Post(s, id, "TheUlvarors", 4);
  }
  BackendService s({dir.db(), "SA"});
  const LoginResult again = Ok(s.Login({"device-x", true}));
  EXPECT_FALSE(again.NewlyCreated);
  EXPECT_EQ(again.PlayFabId, id);
  EXPECT_EQ(Ok(s.GetUserData(id, {"GameData"})).Data.at("GameData").Value, R"({"PlayerCoins":321})");
  EXPECT_EQ(Ok(s.GetPlayerProfile(id, {true, false, false, false})).PlayerProfile.DisplayName, "Kept");
  // Ordering of ties continues after the restart: a later equal value ranks below.
  const std::string other = NewPlayer(s, "device-y");
  // Posts the same 4 as the first player. The order of arrival has to be stored with the values,
  // or this newcomer could rank first after a restart.
  Post(s, other, "TheUlvarors", 4);
  const auto board = Ok(s.GetLeaderboard({"TheUlvarors", 0, 10, {}})).Leaderboard;
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0].PlayFabId, id);
}

// Returns bare file names, sorted because directory_iterator gives no fixed order and callers
// compare by index.
std::vector<std::string> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(BackendServiceTest, ACorruptFileIsSetAsideWithItsLogsAndAFreshStoreStarts) {
  TempDir dir;
  {
    std::ofstream bad(dir.db(), std::ios::binary);
    // These bytes do not begin with the header of an SQLite database, so the file cannot be read
    // as one.
    bad << "this is not a database, just some bytes that happen to sit here ................";
  }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // service starts. The size of 4000 identifies this file again after the move.
  std::ofstream(dir.db() + "-wal", std::ios::binary) << std::string(4000, '\x01');
  std::ofstream(dir.db() + "-shm", std::ios::binary) << std::string(32768, '\x02');
  std::vector<std::string> errors;
  // Collects error lines alone, to prove that setting the file aside is reported. The lambda
  // refers to a local vector, so the sink is removed once the service has started.
  const int sink = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  BackendService s({dir.db(), ""});
  engine::Debug::RemoveSink(sink);
  EXPECT_TRUE(s.healthy());
  EXPECT_FALSE(errors.empty());
  const auto aside = FilesStartingWith(dir.path(), "backend.db.corrupt-");
  // The database and its two companions, all under one new base name. Sorting puts the bare name
  // first, then -shm, then -wal.
  ASSERT_EQ(aside.size(), 3u);
  EXPECT_EQ(aside[1], aside[0] + "-shm");
  EXPECT_EQ(aside[2], aside[0] + "-wal");
  // The old log was moved with its contents. Left beside the new database, it could be taken for
  // that database's own log.
  EXPECT_EQ(fs::file_size(dir.path() / aside[2]), 4000u);
  EXPECT_TRUE(Ok(s.Login({"d", true})).NewlyCreated);
}

// A full disk or an I/O error at start-up keeps the accounts where they are: this run has
// no backend, and the next one finds the same account.
class BackendFaultyDiskTest : public BackendServiceTest,
                              public ::testing::WithParamInterface<testing_support::FaultyDisk::Mode> {};

// Runs once per disk mode, in three steps: a good run that creates the account, a run on the
// failing disk, and a good run again.
TEST_P(BackendFaultyDiskTest, LeavesTheFileAloneAndALaterStartFindsTheAccount) {
  TempDir dir;
  std::string id;
  {
    BackendService s({dir.db(), ""});
    id = NewPlayer(s, "device-1");
    Ok(s.UpdateUserData(id, {{"GameData", "{\"CurrentWinsNumber\":9}"}}));
  }
  {
    // Declared before the service, so the fault is in force from its opening until after its
    // destruction.
    testing_support::FaultyDisk disk(GetParam());
    BackendService s({dir.db(), ""});
    EXPECT_FALSE(s.healthy());
    EXPECT_EQ(ErrorOf(s.Login({"device-1", true})), "ServiceUnavailable");
  }
  // A failing disk says nothing about the contents of the file, so it must not be treated as
  // corruption and moved away.
  EXPECT_TRUE(FilesStartingWith(dir.path(), "backend.db.corrupt-").empty());
  BackendService later({dir.db(), ""});
  ASSERT_TRUE(later.healthy());
  const LoginResult login = Ok(later.Login({"device-1", true}));
  EXPECT_EQ(login.PlayFabId, id);
  // The strongest check: a fresh store would have logged the device in too, but as a new account.
  EXPECT_FALSE(login.NewlyCreated);
  EXPECT_EQ(Ok(later.GetUserData(id, {})).Data.at("GameData").Value, "{\"CurrentWinsNumber\":9}");
}

INSTANTIATE_TEST_SUITE_P(Disks, BackendFaultyDiskTest,
                         ::testing::Values(testing_support::FaultyDisk::Mode::ReadsFail,
                                           testing_support::FaultyDisk::Mode::Full),
                         [](const auto& info) {
                           // Gives the test cases readable names in place of index numbers.
                           // GoogleTest requires these names to be unique and made of letters,
                           // digits and underscores.
                           return info.param == testing_support::FaultyDisk::Mode::Full ? std::string("Full")
                                                                                       : std::string("ReadsFail");
                         });

TEST_F(BackendServiceTest, AnUnusableLocationFailsEveryCallWithoutCrashing) {
  TempDir dir;
  // A plain file where the folder should be.
  std::ofstream(dir.path() / "blocker") << "x";
  // The path runs through a plain file, so neither the folder nor the database can be created
  // there.
  BackendService s({(dir.path() / "blocker" / "backend.db").string(), ""});
  EXPECT_FALSE(s.healthy());
  EXPECT_EQ(ErrorOf(s.Login({"d", true})), "ServiceUnavailable");
  // A second kind of call, to show that the refusal does not depend on logging in first.
  EXPECT_EQ(ErrorOf(s.GetLeaderboard({"TheUlvarors", 0, 10, {}})), "ServiceUnavailable");
}

}  // namespace
