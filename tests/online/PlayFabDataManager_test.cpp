// The player record's manager against the test backend: start-up, login and merge, saving,
// mirrored values, leaderboards, every failure, and answers in either order.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>


#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "state/PrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::backend;

// Readable failures: the record as its JSON.
void PrintTo(const PlayFabData& d, std::ostream* os) { *os << d.ToJsonText(); }

namespace {

// Gives a test an empty in-memory store and a scripted backend that records the requests it gets.
// A test seeds store and backend first, then calls Start(), lets frames run so that answers land,
// and compares three copies of the record: the manager's, the local one and the remote one. The
// manager is not made in SetUp because it reads the local copy as it starts.
class PlayFabDataManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    store_ = KeyValueStore::InMemory();
    KeyValueStore::SetCurrent(store_);
    Backend::SetClient(&backend_);
    // The arenas component must exist before the manager does, since the tests count how often the
    // manager initialises it.
    arenas_ = &SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
  }
  // The client pointer is taken back while backend_ still exists; the fixture's members are
  // destroyed after TearDown.
  void TearDown() override { Backend::SetClient(nullptr); }

  PlayFabDataManager& Start() {
    GameObject& obj = SceneManager::PersistentScene().CreateObject("PlayFabDataManager");
    obj.AddComponent<PlayFabDataManager>();
    return M();
  }
  // Dereferences Current, so it may be used only between Start() and the destruction of the
  // manager.
  static PlayFabDataManager& M() { return *PlayFabDataManager::Current; }
  // A new run of the game: a fresh manager over the same store and backend.
  PlayFabDataManager& Restart() {
    // The destruction has taken effect a frame later. Current must be empty by then, because a
    // manager that finds another one in place destroys itself.
    Object::Destroy(&M().gameObject());
    Frames(1);
    EXPECT_FALSE(PlayFabDataManager::Current);
    return Start();
  }
  // Waits for the connection alone. The profile and user data answers may still be out, which the
  // tests that hold them rely on.
  bool Online() { return RunUntil([] { return M().isConnectedToPlayFab; }, 5); }
  // Login and both first answers handled.
  void LogInFully() {
    // A failed ASSERT in a helper returns from the helper, not from the test, so the test body
    // goes on after it.
    ASSERT_TRUE(Online());
    Frames(4);
  }

  // An unreadable copy is recorded as a failure and replaced by defaults, so the caller's
  // comparisons can still run.
  static PlayFabData LocalCopy() {
    auto d = PlayFabData::FromJsonText(PrefsManager::PlayFabData());
    EXPECT_TRUE(d);
    return d.value_or(PlayFabData{});
  }
  // Asks the service beneath the scripted client, so a reply scripted or held for the manager does
  // not get in the way. Empty means a failed read, no "GameData", or text that does not parse.
  std::optional<PlayFabData> RemoteCopy(const std::string& id) {
    auto got = backend_.service().GetUserData(id, {"GameData"});
    const auto* r = std::get_if<GetUserDataResult>(&got);
    if (!r || !r->Data.count("GameData")) return std::nullopt;
    return PlayFabData::FromJsonText(r->Data.at("GameData").Value);
  }
  std::string Device() { return Application::deviceUniqueIdentifier(); }
  // An account of this device as an earlier install left it.
  std::string SeedAccount(const std::optional<PlayFabData>& record, const std::string& name = {},
                          const std::string& avatarUrl = {}) {
    // Creates the account under this device's id, which is the id the manager logs in with, so its
    // login finds this same account. Calls made on the service stay out of the recorded requests,
    // and tests can still count what the manager sent.
    auto login = backend_.service().Login({Device(), true});
    const std::string id = std::get<LoginResult>(login).PlayFabId;
    // Without a record the account exists but has no "GameData". A test that needs the account's
    // id inside the record seeds without one, then writes the record with the returned id.
    if (record) backend_.service().UpdateUserData(id, {{"GameData", record->ToJsonText()}});
    if (!name.empty()) backend_.service().UpdateDisplayName(id, name);
    if (!avatarUrl.empty()) backend_.service().UpdateAvatarUrl(id, avatarUrl);
    return id;
  }
  // The local copy as a previous run of the same account left it.
  static void SeedLocal(const PlayFabData& record, int unsynced = 0) {
    // Call it before Start(), which reads the copy. An unsynced count of 0 says that the backend
    // has confirmed this record; a higher one marks changes it has not.
    PrefsManager::PlayFabData(record.ToJsonText());
    KeyValueStore::Current().SetInt(PlayFabDataManager::kUnsyncedChangesKey, unsynced);
    KeyValueStore::Current().Save();
  }
  // The own leaderboard entry sets Rank in memory only; it reaches the local copy with the
  // next save.
  static void ExpectLocalCopyBesidesRank() {
    PlayFabData local = LocalCopy();
    local.Rank = M().playFabData.Rank;
    EXPECT_EQ(local, M().playFabData);
  }
  // An empty string stands for no upload so far. The text is what the manager sent, whether or not
  // the answer has come.
  static std::string LastGameDataSent(const TestBackend& b) {
    return b.updateUserDataRequests.empty() ? std::string() : b.updateUserDataRequests.back().Data.at("GameData");
  }

  std::shared_ptr<KeyValueStore> store_;
  // Outlives the managers of a test, so accounts, scripts and recorded requests carry over a
  // Restart().
  TestBackend backend_;
  // Not owned: the component belongs to the persistent scene.
  ArenasManager* arenas_ = nullptr;
};

// ---- start-up and the check ----

TEST_F(PlayFabDataManagerTest, FirstRunOfflineWritesTheDefaultRecordAndKeepsEveryChangeLocally) {
  // The network is switched off before Start() so that the first check already finds none.
  Application::SetReachable(false);
  Start();
  EXPECT_EQ(LocalCopy(), PlayFabData{});
  EXPECT_EQ(LocalCopy().PlayerCoins, 500);
  EXPECT_EQ(LocalCopy().PlayerHearts, 3);
  EXPECT_EQ(LocalCopy().PlayerChances, 3);
  // Writing the defaults is not a change by the player and leaves the count at 0. Were it counted,
  // a fresh install would claim progress it does not have.
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
  EXPECT_EQ(arenas_->timesInitialised, 1);

  // Three seconds cover several runs of the one-second check, none of which may reach the backend
  // while offline.
  Seconds(3);
  EXPECT_TRUE(backend_.calls.empty());
  EXPECT_TRUE(M().IsInvoking(PlayFabDataManager::kCheckMethod));

  M().playFabData.CurrentWinsNumber = 4;
  M().UploadPlayFabData();
  M().UpdatePlayerHearts(2);
  EXPECT_EQ(LocalCopy().CurrentWinsNumber, 4);
  EXPECT_EQ(LocalCopy().PlayerHearts, 5);
  // Each saving call adds one: the upload with 4 wins, then the hearts, 3 + 2 = 5.
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 2);
  EXPECT_TRUE(backend_.calls.empty());

  // The check runs every second: the network coming back is noticed within one.
  Application::SetReachable(true);
  // Just over one interval, so the check has run once, wherever in its second the network came
  // back.
  Seconds(1.05f);
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 1);
  EXPECT_EQ(backend_.loginRequests[0].AndroidDeviceId, Device());
  EXPECT_TRUE(backend_.loginRequests[0].CreateAccount);
}

TEST_F(PlayFabDataManagerTest, ASecondManagerDestroysItselfAndChangesNothing) {
  Application::SetReachable(false);
  PlayFabDataManager& first = Start();
  // A value that is neither the default nor saved: if the second manager reloaded or reset the
  // record, 77 would be gone.
  first.playFabData.PlayerCoins = 77;
  GameObject& obj = SceneManager::PersistentScene().CreateObject("Another");
  obj.AddComponent<PlayFabDataManager>();
  // The extra manager needs a frame to be destroyed; Current must still be the first one
  // afterwards.
  Frames(1);
  EXPECT_EQ(PlayFabDataManager::Current.get(), &first);
  EXPECT_EQ(M().playFabData.PlayerCoins, 77);
  EXPECT_EQ(arenas_->timesInitialised, 1);
}

// The raw text is put under a key of its own before the defaults overwrite the local copy, so the
// player's data can still be recovered. The count of 4 described changes in the lost record, so it
// returns to 0 with it.
TEST_F(PlayFabDataManagerTest, AnUnreadableLocalCopyIsKeptAsideAndDefaultsAreUsed) {
  PrefsManager::PlayFabData("{not json");
  KeyValueStore::Current().SetInt(PlayFabDataManager::kUnsyncedChangesKey, 4);
  Application::SetReachable(false);
  Start();
  EXPECT_EQ(M().playFabData, PlayFabData{});
  EXPECT_EQ(KeyValueStore::Current().GetString(PlayFabDataManager::kBadLocalCopyKey), "{not json");
  EXPECT_EQ(LocalCopy(), PlayFabData{});
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
  EXPECT_TRUE(Logged("unreadable"));
}

// ---- first login ----

// The name a login hands out comes and goes with the network; the games' numbers must not.
TEST_F(PlayFabDataManagerTest, TheNameALoginHandsOutDrawsNothingFromTheGamesRandomNumbers) {
  Random::InitState(42);
  std::vector<int> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(Random::Range(0, 1 << 30));
  Random::InitState(42);
  Start();
  LogInFully();
  ASSERT_EQ(backend_.displayNameRequests.size(), 1u) << "the login drew a name";
  std::vector<int> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(Random::Range(0, 1 << 30));
  EXPECT_EQ(drawn, expected);
}

TEST_F(PlayFabDataManagerTest, FirstLoginOfANewDeviceUploadsTheLocalRecordAndMakesAName) {
  // Nothing is seeded, so the login creates the account, and both the record and the name have to
  // come from this device.
  Start();
  LogInFully();
  const std::string id = backend_.sessionPlayer();
  ASSERT_FALSE(id.empty());
  EXPECT_TRUE(M().isLoggedInToPlayFab);
  EXPECT_EQ(M().playFabData.PlayfabID, id);
  EXPECT_NE(M().playFabData.DataDate, "0");

  // Profile asked with names, avatars and locations; user data of the record's id, all keys.
  ASSERT_EQ(backend_.profileRequests.size(), 1u);
  EXPECT_TRUE(backend_.profileRequests[0].ProfileConstraints.ShowDisplayName);
  EXPECT_TRUE(backend_.profileRequests[0].ProfileConstraints.ShowAvatarUrl);
  EXPECT_TRUE(backend_.profileRequests[0].ProfileConstraints.ShowLocations);
  ASSERT_EQ(backend_.getUserDataRequests.size(), 1u);
  EXPECT_EQ(backend_.getUserDataRequests[0].PlayFabId, id);
  EXPECT_TRUE(backend_.getUserDataRequests[0].Keys.empty());

  // No "GameData" yet: the local record is the first save.
  ASSERT_EQ(backend_.updateUserDataRequests.size(), 1u);
  ASSERT_TRUE(RemoteCopy(id));
  EXPECT_EQ(RemoteCopy(id)->PlayfabID, id);
  EXPECT_EQ(RemoteCopy(id)->PlayerCoins, 500);

  // No display name: "Player" and a number from 0 to 998, stored and sent.
  ASSERT_EQ(backend_.displayNameRequests.size(), 1u);
  const std::string name = backend_.displayNameRequests[0].DisplayName;
  ASSERT_EQ(name.rfind("Player", 0), 0u) << name;
  // "Player" has six characters, so the number starts at index 6. Its length and digits are
  // checked before std::stoi, which would throw on other text or on a number too large.
  const std::string digits = name.substr(6);
  ASSERT_FALSE(digits.empty());
  ASSERT_LE(digits.size(), 3u) << name;
  ASSERT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) << name;
  EXPECT_TRUE(digits == "0" || digits[0] != '0') << name;  // plain decimal
  EXPECT_LE(std::stoi(digits), 998);
  EXPECT_EQ(PrefsManager::PlayerName(), name);
  // Reads the name back from the service to show that it was stored there and not merely sent.
  EXPECT_EQ(std::get<GetPlayerProfileResult>(backend_.service().GetPlayerProfile(id, {true, false, false, false}))
                .PlayerProfile.DisplayName,
            name);
  // Then both leaderboards.
  EXPECT_EQ(backend_.CallCount(BackendOp::GetLeaderboard), 1);
  EXPECT_EQ(backend_.CallCount(BackendOp::GetLeaderboardAroundPlayer), 1);
  // A completed login stops the repeating check. Several failure tests below start from this
  // state, so that finding the check running again proves the failure restarted it.
  EXPECT_FALSE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
}

struct ProfileCase {
  std::string displayName;
  std::string avatarUrl;
  // Whether the manager has to make up a name because the profile has none to offer.
  bool generated;
  // The index expected from avatarUrl, which holds a number as text.
  int avatar;
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second base.
class ProfileAnswerTest : public PlayFabDataManagerTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileAnswerTest, NameAndAvatarComeFromTheProfile) {
  const ProfileCase& c = GetParam();
  GetPlayerProfileResult profile;
  profile.PlayerProfile.DisplayName = c.displayName;
  profile.PlayerProfile.AvatarUrl = c.avatarUrl;
  profile.PlayerProfile.Locations.push_back({"SA", "AS", ""});
  backend_.Respond(profile);
  PlayFabData local;
  // The local index of 5 is none of the expected results, so 0, 3 or 12 can come from the profile
  // alone.
  local.AvatarIndex = 5;
  SeedLocal(local);
  Start();
  LogInFully();
  EXPECT_EQ(M().playFabData.AvatarIndex, c.avatar);
  EXPECT_EQ(LocalCopy().AvatarIndex, c.avatar);
  // location is optional, and the ASSERT stops the test before an empty one is dereferenced.
  ASSERT_TRUE(M().location);
  EXPECT_EQ(M().location->CountryCode, "SA");
  if (c.generated) {
    ASSERT_EQ(backend_.displayNameRequests.size(), 1u);
    EXPECT_EQ(backend_.displayNameRequests[0].DisplayName.rfind("Player", 0), 0u);
    EXPECT_EQ(PrefsManager::PlayerName(), backend_.displayNameRequests[0].DisplayName);
  } else {
    EXPECT_TRUE(backend_.displayNameRequests.empty());
    EXPECT_EQ(PrefsManager::PlayerName(), c.displayName);
  }
}

// An empty avatar text and one that is no number both give index 0, and neither affects the name.
// "12" shows that the text is read as a whole number and not by its first digit.
INSTANTIATE_TEST_SUITE_P(Profiles, ProfileAnswerTest,
                         ::testing::Values(ProfileCase{"", "", true, 0},
                                           ProfileCase{"    ", "3", true, 3},  // only spaces: no name
                                           ProfileCase{"Samira", "", false, 0},
                                           ProfileCase{"Samira", "12", false, 12},
                                           ProfileCase{"Samira", "garbage", false, 0}));

// The location must stay empty rather than become a record with a blank country, so a reader can
// tell unknown from known.
TEST_F(PlayFabDataManagerTest, AProfileWithoutLocationsLeavesTheLocationUnset) {
  GetPlayerProfileResult profile;
  profile.PlayerProfile.DisplayName = "Ali";
  backend_.Respond(profile);
  Start();
  LogInFully();
  EXPECT_FALSE(M().location);
}

// ---- the login merge ----

TEST_F(PlayFabDataManagerTest, AnAccountWithGameDataReplacesTheLocalRecordAndReinitialisesArenas) {
  PlayFabData remote;
  remote.PlayerCoins = 2400;
  remote.UlvaroStreaks = 3;
  remote.CurrentArenaID = "Arena2";
  remote.FirstGame = false;
  remote.AvatarIndex = 4;
  const std::string id = SeedAccount(remote, "Karim", "4");
  remote.PlayfabID = id;
  backend_.service().UpdateUserData(id, {{"GameData", remote.ToJsonText()}});
  Start();
  LogInFully();
  EXPECT_EQ(M().playFabData.PlayerCoins, 2400);
  EXPECT_EQ(M().playFabData.CurrentArenaID, "Arena2");
  EXPECT_EQ(M().playFabData.AvatarIndex, 4);
  EXPECT_EQ(M().playFabData.Rank, 0) << "no streak statistic posted: no place";
  EXPECT_EQ(LocalCopy().Rank, 0);
  ExpectLocalCopyBesidesRank();
  EXPECT_EQ(arenas_->timesInitialised, 2);
  EXPECT_EQ(PrefsManager::PlayerName(), "Karim");
  EXPECT_TRUE(backend_.updateUserDataRequests.empty());  // nothing to upload
}

// The local record wins when it carries the account's id and has unsynced changes. Here 800 + 150
// coins give 950 and 3 + 1 hearts give 4, and the account must end up with the same numbers.
TEST_F(PlayFabDataManagerTest, OfflineProgressOfTheSameAccountWinsTheMergeAndIsUploaded) {
  // An earlier online run left both copies in step.
  PlayFabData synced;
  synced.PlayerCoins = 800;
  synced.CurrentWinsNumber = 2;
  const std::string id = SeedAccount(std::nullopt, "Lina");
  synced.PlayfabID = id;
  backend_.service().UpdateUserData(id, {{"GameData", synced.ToJsonText()}});
  SeedLocal(synced);

  // This run starts offline: wins, coins and hearts are earned before the login.
  Application::SetReachable(false);
  Start();
  M().playFabData.CurrentWinsNumber = 5;
  M().UploadPlayFabData();
  M().UpdatePlayerCoins(150);
  M().UpdatePlayerHearts(1);
  // One each for the wins, the coins and the hearts. The count returns to 0 once the merged record
  // has been uploaded.
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 3);

  Application::SetReachable(true);
  LogInFully();
  EXPECT_EQ(M().playFabData.CurrentWinsNumber, 5);
  EXPECT_EQ(M().playFabData.PlayerCoins, 950);
  EXPECT_EQ(M().playFabData.PlayerHearts, 4);
  ASSERT_TRUE(RemoteCopy(id));
  EXPECT_EQ(RemoteCopy(id)->CurrentWinsNumber, 5);
  EXPECT_EQ(RemoteCopy(id)->PlayerCoins, 950);
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
  EXPECT_EQ(LocalCopy(), M().playFabData);
}

// The counterpart of the test above: there are unsynced changes here too, but the local record
// names no account. Its 500 + 20 coins are dropped in favour of the 9000, and the unsynced count
// is cleared with them, or the next login would try to deliver them.
TEST_F(PlayFabDataManagerTest, AReinstallThatPlayedOfflineTakesTheAccountsRecord) {
  // The account holds a long history; the fresh install's local copy belongs to no account.
  PlayFabData history;
  history.PlayerCoins = 9000;
  history.UlvaroStreaks = 7;
  const std::string id = SeedAccount(history, "Omar");
  Application::SetReachable(false);
  Start();
  M().UpdatePlayerCoins(20);
  Application::SetReachable(true);
  LogInFully();
  EXPECT_EQ(M().playFabData.PlayerCoins, 9000);
  EXPECT_EQ(M().playFabData.UlvaroStreaks, 7);
  EXPECT_EQ(LocalCopy().PlayerCoins, 9000);
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
  EXPECT_EQ(RemoteCopy(id)->PlayerCoins, 9000);
}

TEST_F(PlayFabDataManagerTest, AChangeMadeWhileTheLoginReadIsOnItsWayIsNotOverwritten) {
  PlayFabData synced;
  synced.PlayerCoins = 600;
  const std::string id = SeedAccount(std::nullopt, "Nour");
  synced.PlayfabID = id;
  backend_.service().UpdateUserData(id, {{"GameData", synced.ToJsonText()}});
  SeedLocal(synced);
  // Holding the read opens the gap between the question and its answer in which the player can
  // make a change.
  backend_.Hold(BackendOp::GetUserData);
  Start();
  ASSERT_TRUE(Online());
  ASSERT_EQ(backend_.HeldCount(BackendOp::GetUserData), 1);
  // Online now: a game is won and saved before the stale read lands.
  M().playFabData.CurrentWinsNumber = 1;
  M().UploadPlayFabData();
  Frames(2);  // the upload is confirmed first
  // With the upload confirmed the count is back at 0, so the count alone cannot show that the held
  // answer is out of date. The merge also has to take account of a save made since the read was
  // sent.
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
  backend_.Release(BackendOp::GetUserData);
  Frames(2);
  EXPECT_EQ(M().playFabData.CurrentWinsNumber, 1);
  EXPECT_EQ(LocalCopy().CurrentWinsNumber, 1);
  EXPECT_EQ(RemoteCopy(id)->CurrentWinsNumber, 1);
}

// Text that does not parse is treated like a missing record: the local 321 coins are kept and
// uploaded over it. Taking defaults instead would cost the player the record.
TEST_F(PlayFabDataManagerTest, AnUnreadableRemoteRecordIsReplacedByTheLocalOne) {
  const std::string id = SeedAccount(std::nullopt);
  backend_.service().UpdateUserData(id, {{"GameData", "<html>oops</html>"}});
  PlayFabData local;
  local.PlayerCoins = 321;
  SeedLocal(local);
  Start();
  LogInFully();
  EXPECT_EQ(M().playFabData.PlayerCoins, 321);
  ASSERT_TRUE(RemoteCopy(id));
  EXPECT_EQ(RemoteCopy(id)->PlayerCoins, 321);
  EXPECT_TRUE(Logged("unreadable"));
}

class AnswerOrderTest : public PlayFabDataManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnswerOrderTest, ProfileAndUserDataInEitherOrderEachActOnTheRecordAsItIs) {
  const bool profileFirst = GetParam();
  PlayFabData remote;
  remote.PlayerCoins = 1500;
  // The record says avatar 2 and the profile below says 4, so the final index shows which answer
  // was handled last.
  remote.AvatarIndex = 2;
  const std::string id = SeedAccount(remote, "Hadi", "4");
  backend_.Hold(BackendOp::GetPlayerProfile);
  backend_.Hold(BackendOp::GetUserData);
  Start();
  ASSERT_TRUE(Online());
  // Both requests go out together after the login, so neither may count on the other having been
  // answered.
  ASSERT_EQ(backend_.HeldCount(), 2);
  if (profileFirst) {
    backend_.Release(BackendOp::GetPlayerProfile);
    backend_.Release(BackendOp::GetUserData);
  } else {
    backend_.Release(BackendOp::GetUserData);
    backend_.Release(BackendOp::GetPlayerProfile);
  }
  // Ends the holding, so later requests of these kinds are answered normally.
  backend_.Hold(BackendOp::GetPlayerProfile, false);
  backend_.Hold(BackendOp::GetUserData, false);
  Frames(3);
  EXPECT_EQ(M().playFabData.PlayerCoins, 1500);
  // The seeded record was stored without its account id being set, so this id must have been
  // filled in from the login.
  EXPECT_EQ(M().playFabData.PlayfabID, id);
  EXPECT_EQ(PrefsManager::PlayerName(), "Hadi");
  // The later answer decides the avatar: the remote record's, or the profile's.
  EXPECT_EQ(M().playFabData.AvatarIndex, profileFirst ? 2 : 4);
  ExpectLocalCopyBesidesRank();
  // The boards are asked for once in either order, not once per answer.
  EXPECT_EQ(backend_.CallCount(BackendOp::GetLeaderboard), 1);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, AnswerOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ProfileFirst" : "UserDataFirst"; });

// ---- saving ----

TEST_F(PlayFabDataManagerTest, ASuccessfulUploadLeavesTheRecordEqualToBothCopies) {
  Start();
  LogInFully();
  const std::string id = backend_.sessionPlayer();
  M().playFabData.MegaGift = true;
  // JSON inside a JSON string: its quotes have to be escaped on the way out and restored on
  // reading, in both copies.
  M().playFabData.GiftBarData = R"({"progress":1})";
  M().UploadPlayFabData();
  // The request is recorded during the call, so what was sent can be read before any frame has
  // run.
  const PlayFabData sent = *PlayFabData::FromJsonText(LastGameDataSent(backend_));
  EXPECT_TRUE(sent.MegaGift);
  Frames(2);
  // Compared after the answer has landed: handling a success must not alter the record, or memory
  // would differ from what the backend holds.
  EXPECT_EQ(M().playFabData, sent);
  EXPECT_EQ(LocalCopy(), sent);
  EXPECT_EQ(*RemoteCopy(id), sent);
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
}

TEST_F(PlayFabDataManagerTest, CoinsMoveTheRecordAndTheLocalCountByTheSameDelta) {
  // The two counts start apart, 500 in the record and 250 here. Taking 100 from each gives 400 and
  // 150, then 300 and 50; copying one into the other would make them equal.
  PrefsManager::CoinsCount(250);
  Application::SetReachable(false);
  Start();
  M().UpdatePlayerCoins(-100);
  EXPECT_EQ(M().playFabData.PlayerCoins, 400);
  EXPECT_EQ(LocalCopy().PlayerCoins, 400);
  EXPECT_EQ(PrefsManager::CoinsCount(), 150);
  EXPECT_TRUE(backend_.statisticsRequests.empty());

  Application::SetReachable(true);
  LogInFully();
  M().UpdatePlayerCoins(-100);
  Frames(3);
  ASSERT_EQ(backend_.statisticsRequests.size(), 1u);
  const auto& stats = backend_.statisticsRequests[0].Statistics;
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].StatisticName, "Coins");
  // The statistic carries the new total of 300, not the change of -100.
  EXPECT_EQ(stats[0].Value, 300);
  EXPECT_FALSE(stats[0].Version);
  EXPECT_EQ(PrefsManager::CoinsCount(), 50);
  // Posted, then saved remotely.
  EXPECT_EQ(RemoteCopy(backend_.sessionPlayer())->PlayerCoins, 300);
}

TEST_F(PlayFabDataManagerTest, AStreakCompletedOfflineIsNotPostedUntilTheNextOneOnline) {
  Application::SetReachable(false);
  Start();
  M().UpdatePlayerStreak(1);
  EXPECT_EQ(LocalCopy().UlvaroStreaks, 1);
  Application::SetReachable(true);
  LogInFully();
  const std::string id = backend_.sessionPlayer();
  // Login delivers the record, streak included, but posts no statistic for it, so the board stays
  // empty until the next streak made online.
  EXPECT_TRUE(backend_.statisticsRequests.empty());
  auto board = std::get<GetLeaderboardResult>(backend_.service().GetLeaderboard({"TheUlvarors", 0, 10, {}}));
  EXPECT_TRUE(board.Leaderboard.empty());

  M().UpdatePlayerStreak(2);
  M().UpdatePlayerScore(140);
  Frames(3);
  ASSERT_EQ(backend_.statisticsRequests.size(), 2u);
  EXPECT_EQ(backend_.statisticsRequests[0].Statistics[0].StatisticName, "TheUlvarors");
  EXPECT_EQ(backend_.statisticsRequests[0].Statistics[0].Value, 2);
  EXPECT_EQ(backend_.statisticsRequests[1].Statistics[0].StatisticName, "Score");
  EXPECT_EQ(backend_.statisticsRequests[1].Statistics[0].Value, 140);
  board = std::get<GetLeaderboardResult>(backend_.service().GetLeaderboard({"TheUlvarors", 0, 10, {}}));
  ASSERT_EQ(board.Leaderboard.size(), 1u);
  EXPECT_EQ(board.Leaderboard[0].StatValue, 2);
  EXPECT_EQ(RemoteCopy(id)->Score, 140);
}

TEST_F(PlayFabDataManagerTest, NameAndAvatarChangesOnline) {
  Start();
  LogInFully();
  // -1 stands for not raised, since 0 is an index that can occur.
  int raised = -1;
  const auto token = PlayFabDataManager::OnAvatarChanged.Subscribe([&](int index) { raised = index; });
  M().UpdatePlayerAvatar(7);
  M().UpdatePlayerName("Yasmin");
  EXPECT_EQ(PrefsManager::PlayerName().rfind("Player", 0), 0u);  // stored on success only
  Frames(3);
  // The event is static and outlives the test, while the handler refers to a local variable, so it
  // must be unsubscribed before that variable goes.
  PlayFabDataManager::OnAvatarChanged.Unsubscribe(token);
  ASSERT_EQ(backend_.avatarRequests.size(), 1u);
  EXPECT_EQ(backend_.avatarRequests[0].ImageUrl, "7");
  EXPECT_EQ(raised, 7);
  EXPECT_EQ(RemoteCopy(backend_.sessionPlayer())->AvatarIndex, 7);
  EXPECT_EQ(PrefsManager::PlayerName(), "Yasmin");
  EXPECT_EQ(LocalCopy().AvatarIndex, 7);
}

TEST_F(PlayFabDataManagerTest, NameAndAvatarChosenOfflineReachTheBackendAtTheNextLogin) {
  PlayFabData synced;
  const std::string id = SeedAccount(std::nullopt, "OldName", "2");
  synced.PlayfabID = id;
  synced.AvatarIndex = 2;
  backend_.service().UpdateUserData(id, {{"GameData", synced.ToJsonText()}});
  SeedLocal(synced);
  Application::SetReachable(false);
  Start();
  M().UpdatePlayerName("NewName");
  M().UpdatePlayerAvatar(6);
  // Offline there is no answer to wait for, so the name is stored at once. Online it is stored
  // after the backend has accepted it.
  EXPECT_EQ(PrefsManager::PlayerName(), "NewName");
  int raised = -1;
  // Subscribed after the offline change, so the 6 seen here comes from the delivery at login.
  const auto token = PlayFabDataManager::OnAvatarChanged.Subscribe([&](int index) { raised = index; });
  Application::SetReachable(true);
  LogInFully();
  Frames(3);
  PlayFabDataManager::OnAvatarChanged.Unsubscribe(token);
  EXPECT_EQ(PrefsManager::PlayerName(), "NewName");
  EXPECT_EQ(M().playFabData.AvatarIndex, 6);
  EXPECT_EQ(raised, 6);
  // The profile held "OldName" and "2" at login. The choices made offline must survive that answer
  // and then replace both at the backend.
  const auto profile =
      std::get<GetPlayerProfileResult>(backend_.service().GetPlayerProfile(id, {true, true, false, false}));
  EXPECT_EQ(profile.PlayerProfile.DisplayName, "NewName");
  EXPECT_EQ(profile.PlayerProfile.AvatarUrl, "6");
  EXPECT_EQ(RemoteCopy(id)->AvatarIndex, 6);
  // The waiting name and avatar are cleared after delivery; otherwise a later login would send
  // them again over newer choices.
  EXPECT_TRUE(KeyValueStore::Current().GetString(PlayFabDataManager::kPendingNameKey).empty());
  EXPECT_EQ(KeyValueStore::Current().GetInt(PlayFabDataManager::kPendingAvatarKey), 0);
}

// ---- leaderboards ----

TEST_F(PlayFabDataManagerTest, AShortLeaderboardFillsJustThoseEntriesAndTheOwnEntrySetsTheRank) {
  // The others score 10, 9 and 8, so a streak of 7 puts this player fourth on a board that asks
  // for up to ten.
  for (int i = 0; i < 3; ++i) {
    const std::string other = std::get<LoginResult>(backend_.service().Login({"other" + std::to_string(i), true})).PlayFabId;
    backend_.service().UpdateDisplayName(other, "Other" + std::to_string(i));
    backend_.service().UpdatePlayerStatistics(other, {{"TheUlvarors", 10 - i, std::nullopt}});
  }
  Start();
  LogInFully();
  M().UpdatePlayerStreak(7);
  Frames(3);
  int boards = 0, own = 0;
  const auto t1 = PlayFabDataManager::OnLeaderboardReceived.Subscribe([&] { ++boards; });
  const auto t2 = PlayFabDataManager::OnPlayerLeaderboardReceived.Subscribe([&] { ++own; });
  M().GetLeaderboard();
  M().GetLeaderboard();  // two in flight do not list everyone twice
  M().GetPlayerLeaderboard();
  Frames(2);
  PlayFabDataManager::OnLeaderboardReceived.Unsubscribe(t1);
  PlayFabDataManager::OnPlayerLeaderboardReceived.Unsubscribe(t2);

  const auto& req = backend_.leaderboardRequests.back();
  EXPECT_EQ(req.StatisticName, "TheUlvarors");
  EXPECT_EQ(req.StartPosition, 0);
  EXPECT_EQ(req.MaxResultsCount, 10);
  EXPECT_TRUE(req.ProfileConstraints.ShowAvatarUrl && req.ProfileConstraints.ShowDisplayName &&
              req.ProfileConstraints.ShowStatistics);
  const auto& around = backend_.aroundPlayerRequests.back();
  // One result around the player is just the own entry. The id stays empty, so the request is
  // about whoever is logged in.
  EXPECT_EQ(around.MaxResultsCount, 1);
  EXPECT_TRUE(around.PlayFabId.empty());

  // Both answers raise the event, yet the list holds four players and not eight: each answer
  // replaces the list instead of adding to it.
  EXPECT_EQ(boards, 2);
  ASSERT_EQ(M().topPlayers.size(), 4u);
  EXPECT_EQ(M().topPlayers[0], (PlayfabPlayer{1, "Other0", 10, M().topPlayers[0]._ID}));
  // Ranks count from 1, while the request's positions start at 0.
  EXPECT_EQ(M().topPlayers[3].rank, 4);
  EXPECT_EQ(M().topPlayers[3]._ID, backend_.sessionPlayer());
  EXPECT_EQ(own, 1);
  EXPECT_EQ(M().myPlayer.rank, 4);
  EXPECT_EQ(M().myPlayer.score, 7);
  EXPECT_EQ(M().playFabData.Rank, 4);
}

// No own entry in the answer is no place on the board, whatever the record said before.
TEST_F(PlayFabDataManagerTest, AnEmptyOwnEntryIsNoPlaceAndLeaderboardsNeedAConnection) {
  Application::SetReachable(false);
  Start();
  M().playFabData.Rank = 4;
  M().GetLeaderboard();
  M().GetPlayerLeaderboard();
  EXPECT_TRUE(backend_.calls.empty());

  int own = 0;
  const auto t = PlayFabDataManager::OnPlayerLeaderboardReceived.Subscribe([&] { ++own; });
  Application::SetReachable(true);
  backend_.Respond(GetLeaderboardAroundPlayerResult{});
  LogInFully();
  PlayFabDataManager::OnPlayerLeaderboardReceived.Unsubscribe(t);
  EXPECT_EQ(backend_.CallCount(BackendOp::GetLeaderboardAroundPlayer), 1);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(M().myPlayer, PlayfabPlayer{});
  EXPECT_EQ(M().playFabData.Rank, 0);
}

// ---- failures, row by row ----

TEST_F(PlayFabDataManagerTest, LoginErrorClearsFlagsRereadsTheLocalCopyAndRetriesASecondLater) {
  backend_.Fail(BackendOp::Login);
  Start();
  M().playFabData.PlayerCoins = 1;  // changed in memory, never saved
  Frames(2);                        // the failure lands
  EXPECT_FALSE(M().isConnectedToPlayFab);
  EXPECT_FALSE(M().isLoggedInToPlayFab);
  // The failure reads the local copy back, so the unsaved 1 gives way to the stored 500. A change
  // that has to survive must be saved first.
  EXPECT_EQ(M().playFabData.PlayerCoins, 500);
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 1);
  Seconds(1.1f);
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 2);
  ASSERT_TRUE(Online());
}

// A backend that keeps refusing is asked ever less often: 1 s, 2, 4 ... up to 60 s between
// logins. Losing and regaining the network, or a sync that goes through, starts over.
TEST_F(PlayFabDataManagerTest, FailedLoginsBackOffUntilTheNetworkComesBackOrASyncSucceeds) {
  // The -1 makes the refusals go on until ClearScript().
  backend_.Fail(BackendOp::Login, {503, "ServiceUnavailable", "refused"}, -1);
  Start();
  Seconds(10);
  // The waits of 1, 2 and 4 seconds add up to 7, and the next wait of 8 puts the fifth login at 15
  // s, beyond these ten.
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 4);  // at 0, 1, 3 and 7 s
  Seconds(300);
  // The logins that follow come at about 15, 31, 63, 123, 183, 243 and 303 s. That is seven within
  // the 300 seconds, and the limit of 8 leaves room for drift.
  EXPECT_LE(backend_.CallCount(BackendOp::Login), 4 + 8);
  EXPECT_FLOAT_EQ(M().retryDelay(), PlayFabDataManager::kLongestRetryDelay);
  const int before = backend_.CallCount(BackendOp::Login);
  Seconds(59);
  EXPECT_LE(backend_.CallCount(BackendOp::Login), before + 1);

  Application::SetReachable(false);
  // The login may be up to a minute away, yet the loss of the network is noticed in about a
  // second: the check keeps its rhythm, and the delay holds back only the login.
  Seconds(1.1f);
  EXPECT_EQ(M().retryDelay(), 0);
  backend_.ClearScript();
  const int offline = backend_.CallCount(BackendOp::Login);
  Application::SetReachable(true);
  Seconds(1.1f);
  // Exactly one login follows as soon as the network is back, instead of after what was left of
  // the long wait.
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), offline + 1);
  LogInFully();
  EXPECT_TRUE(M().isLoggedInToPlayFab);
  EXPECT_EQ(M().retryDelay(), 0);
}

TEST_F(PlayFabDataManagerTest, ProfileErrorChangesNothing) {
  backend_.Fail(BackendOp::GetPlayerProfile);
  Start();
  LogInFully();
  EXPECT_TRUE(M().isConnectedToPlayFab);
  EXPECT_FALSE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  EXPECT_TRUE(backend_.displayNameRequests.empty());
  // The leaderboards are asked for after the profile has been handled, so its failure leaves them
  // out. The user data answer takes its own path and still saves the record.
  EXPECT_EQ(backend_.CallCount(BackendOp::GetLeaderboard), 0);
  EXPECT_EQ(backend_.updateUserDataRequests.size(), 1u);  // the merge went on
}

TEST_F(PlayFabDataManagerTest, UserDataErrorAtLoginRestartsTheCheckAfterFiveSeconds) {
  backend_.Fail(BackendOp::GetUserData);
  Start();
  LogInFully();
  EXPECT_TRUE(M().isConnectedToPlayFab);
  EXPECT_TRUE(M().isLoggedInToPlayFab);
  EXPECT_TRUE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  // The restarted check only acts once the network is lost: its first run is 5 s away.
  Application::SetReachable(false);
  // 4.5 seconds fall short of the five-second delay, and another second passes it, so the flags
  // must change between these two points.
  Seconds(4.5f);
  EXPECT_TRUE(M().isConnectedToPlayFab);
  Seconds(1.0f);
  EXPECT_FALSE(M().isConnectedToPlayFab);
  EXPECT_FALSE(M().isLoggedInToPlayFab);
  Application::SetReachable(true);
  Seconds(1.1f);
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 2);
}

TEST_F(PlayFabDataManagerTest, UploadErrorGoesOfflineRestartsTheCheckAndKeepsTheChangeLocally) {
  Start();
  LogInFully();
  const std::string id = backend_.sessionPlayer();
  backend_.Fail(BackendOp::UpdateUserData);
  M().playFabData.CurrentWinsNumber = 3;
  M().UploadPlayFabData();
  Frames(1);  // the failure lands; the check logs in again a second later
  EXPECT_FALSE(M().isConnectedToPlayFab);
  EXPECT_FALSE(M().isLoggedInToPlayFab);
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 1);
  EXPECT_EQ(LocalCopy().CurrentWinsNumber, 3);
  // A failed upload leaves its change counted, and that count is what lets the local record win
  // the merge at the next login.
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 1);
  EXPECT_EQ(RemoteCopy(id)->CurrentWinsNumber, 0);

  // The check logs in again; the local change wins the merge and reaches the backend.
  ASSERT_TRUE(Online());
  Frames(4);
  EXPECT_EQ(backend_.CallCount(BackendOp::Login), 2);
  EXPECT_EQ(RemoteCopy(id)->CurrentWinsNumber, 3);
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
}

TEST_F(PlayFabDataManagerTest, StatisticErrorKeepsTheConnectionAndTheChangeLocally) {
  Start();
  LogInFully();
  // The login has already uploaded once, so the count is compared with this value rather than with
  // 0.
  const auto uploads = backend_.updateUserDataRequests.size();
  backend_.Fail(BackendOp::UpdatePlayerStatistics);
  M().UpdatePlayerScore(90);
  Frames(2);
  EXPECT_TRUE(M().isConnectedToPlayFab);
  EXPECT_FALSE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  // The record is uploaded after its statistic has been accepted. A refused statistic therefore
  // stops the upload, and the change waits in the local copy as unsynced.
  EXPECT_EQ(backend_.updateUserDataRequests.size(), uploads);
  EXPECT_EQ(LocalCopy().Score, 90);
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 1);
}

TEST_F(PlayFabDataManagerTest, DisplayNameErrorRestartsTheCheckAndDoesNotStoreTheName) {
  Start();
  LogInFully();
  const std::string before = PrefsManager::PlayerName();
  backend_.Fail(BackendOp::UpdateUserTitleDisplayName);
  M().UpdatePlayerName("Refused");
  Frames(2);
  EXPECT_EQ(PrefsManager::PlayerName(), before);
  // Unlike a failed upload, a refused name keeps the connection. The restarted check has nothing
  // to do until the network is lost, which it then notices at its next run.
  EXPECT_TRUE(M().isConnectedToPlayFab);
  EXPECT_TRUE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  Application::SetReachable(false);
  Seconds(1.1f);
  EXPECT_FALSE(M().isConnectedToPlayFab);
}

TEST_F(PlayFabDataManagerTest, AvatarErrorWritesTheLocalCopyWithoutRaisingTheEvent) {
  Start();
  LogInFully();
  backend_.Fail(BackendOp::UpdateAvatarUrl);
  int raised = 0;
  const auto t = PlayFabDataManager::OnAvatarChanged.Subscribe([&](int) { ++raised; });
  M().UpdatePlayerAvatar(9);
  Frames(2);
  PlayFabDataManager::OnAvatarChanged.Unsubscribe(t);
  // The event reports an avatar the backend has accepted. The choice itself is kept locally in
  // spite of the error.
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(LocalCopy().AvatarIndex, 9);
  EXPECT_TRUE(M().isConnectedToPlayFab);
  EXPECT_FALSE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
}

TEST_F(PlayFabDataManagerTest, LeaderboardErrorsAreLoggedAndRestartTheCheck) {
  for (BackendOp op : {BackendOp::GetLeaderboard, BackendOp::GetLeaderboardAroundPlayer}) {
    SCOPED_TRACE(BackendOpName(op));
    // The second round needs a fresh manager, because the failure of the first left the check
    // running, and the expectation below requires it to be stopped.
    if (PlayFabDataManager::Current) {
      Restart();
    } else {
      Start();
    }
    LogInFully();
    EXPECT_FALSE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
    backend_.Fail(op, {500, "Broken", "leaderboard down"});
    if (op == BackendOp::GetLeaderboard) M().GetLeaderboard();
    else M().GetPlayerLeaderboard();
    Frames(2);
    EXPECT_TRUE(M().isConnectedToPlayFab);
    EXPECT_TRUE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  }
  // The log line is built from the scripted error as name, code in brackets, then message.
  EXPECT_TRUE(Logged("Broken (500): leaderboard down"));
}

TEST_F(PlayFabDataManagerTest, DownloadErrorRestartsTheCheckAtOnce) {
  Start();
  LogInFully();
  backend_.Fail(BackendOp::GetUserData);
  M().DownloadPlayFabData();
  Frames(2);
  EXPECT_TRUE(M().isConnectedToPlayFab);
  EXPECT_TRUE(M().IsInvoking(PlayFabDataManager::kCheckMethod));
  Application::SetReachable(false);
  // The check is running again within about a second, not after the five seconds that follow a
  // failed read at login.
  Seconds(1.1f);
  EXPECT_FALSE(M().isConnectedToPlayFab);
}

TEST_F(PlayFabDataManagerTest, DownloadReadsTheRemoteRecordWhenConnectedAndTheLocalOneOtherwise) {
  Start();
  LogInFully();
  const std::string id = backend_.sessionPlayer();
  // Stands for another device saving to the same account: the change is made at the service, where
  // this manager cannot see it.
  PlayFabData elsewhere = M().playFabData;
  elsewhere.PlayerCoins = 4321;
  backend_.service().UpdateUserData(id, {{"GameData", elsewhere.ToJsonText()}});
  M().GetAllUserData();
  Frames(2);
  EXPECT_EQ(M().playFabData.PlayerCoins, 4321);
  EXPECT_EQ(LocalCopy().PlayerCoins, 4321);

  // Clearing the flag by hand sends the download down the local path. It reads the store during
  // the call, so no frames are needed, and the unsaved 1 is replaced by the stored 4321.
  M().isConnectedToPlayFab = false;
  M().playFabData.PlayerCoins = 1;
  M().DownloadPlayFabData();
  EXPECT_EQ(M().playFabData.PlayerCoins, 4321);
}

TEST_F(PlayFabDataManagerTest, ARestartKeepsTheRecordAndTheUnconfirmedChanges) {
  Application::SetReachable(false);
  Start();
  M().UpdatePlayerCoins(55);
  Restart();
  EXPECT_EQ(M().playFabData.PlayerCoins, 555);
  // The count is kept in the store beside the record. If it were lost in the restart, the next
  // login would not know that 500 + 55 coins are still to be delivered.
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 1);
  Application::SetReachable(true);
  LogInFully();
  EXPECT_EQ(RemoteCopy(backend_.sessionPlayer())->PlayerCoins, 555);
}

// Fields are joined without leading zeros: 2024, 3, 7, 9, 5, 2 gives 202437952. The length varies,
// so stamps cannot be ordered as numbers: the one for the start of 2025 is smaller than the one
// for the last second of 2024.
TEST(PlayFabDataManagerTime, TimeStampJoinsUnpaddedFields) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* expected;
  } cases[] = {
      {2024, 3, 7, 9, 5, 2, "202437952"},
      {2024, 12, 31, 23, 59, 59, "20241231235959"},
      {2025, 1, 1, 0, 0, 0, "202511000"},
  };
  for (const Case& c : cases) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0; the table uses calendar values.
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    EXPECT_EQ(PlayFabDataManager::GetTimeInString(tm), c.expected);
  }
  // The shortest stamp is a four-digit year and five fields of one digit, nine characters in all.
  EXPECT_GE(PlayFabDataManager::GetTimeInString().size(), 9u);
}

}  // namespace

namespace {

// ---- what a quit, a lost id or an old backend copy must not take away ----

struct StatisticCase {
  const char* name;
  // The call whose answer is held back while the game ends.
  BackendOp op;
  void (*change)(PlayFabDataManager&);
  // Tells whether a record contains the change; it is put to the local copy, the next run's record
  // and the remote one in turn.
  bool (*kept)(const PlayFabData&);
};

class QuitBeforeTheAnswerTest : public PlayFabDataManagerTest, public ::testing::WithParamInterface<StatisticCase> {};

// The change has to be saved locally before the backend is asked. Saving it on the answer would
// lose it whenever the game ends in between.
TEST_P(QuitBeforeTheAnswerTest, TheChangeIsInTheLocalCopyAlready) {
  Start();
  LogInFully();
  backend_.Hold(GetParam().op);
  GetParam().change(M());
  EXPECT_TRUE(GetParam().kept(LocalCopy()));
  EXPECT_GE(PlayFabDataManager::UnsyncedChanges(), 1);
  // The game ends with the answer still out; the next run starts from the local copy.
  backend_.ClearScript();
  // The new manager has nothing but the store to start from, so the change and its unsynced mark
  // must both be there.
  Restart();
  EXPECT_TRUE(GetParam().kept(M().playFabData));
  LogInFully();
  EXPECT_TRUE(GetParam().kept(*RemoteCopy(backend_.sessionPlayer())));
}

// The coins are a change to the default, 500 + 250 = 750, while the other rows set a value
// outright. The avatar goes through a call of its own, so that is the one held for it.
INSTANTIATE_TEST_SUITE_P(
    Changes, QuitBeforeTheAnswerTest,
    ::testing::Values(
        StatisticCase{"Coins", BackendOp::UpdatePlayerStatistics, [](PlayFabDataManager& m) { m.UpdatePlayerCoins(250); },
                      [](const PlayFabData& d) { return d.PlayerCoins == 750; }},
        StatisticCase{"Streak", BackendOp::UpdatePlayerStatistics, [](PlayFabDataManager& m) { m.UpdatePlayerStreak(4); },
                      [](const PlayFabData& d) { return d.UlvaroStreaks == 4; }},
        StatisticCase{"Score", BackendOp::UpdatePlayerStatistics, [](PlayFabDataManager& m) { m.UpdatePlayerScore(120); },
                      [](const PlayFabData& d) { return d.Score == 120; }},
        StatisticCase{"Avatar", BackendOp::UpdateAvatarUrl, [](PlayFabDataManager& m) { m.UpdatePlayerAvatar(6); },
                      [](const PlayFabData& d) { return d.AvatarIndex == 6; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The login merge against the backend's copy, given what this device last saved there.
struct RemoteCase {
  const char* name;
  bool earlierSave;  // the backend holds an earlier save of this device
  // Not used when earlierSave is set, since the old text is then put back unchanged.
  int remoteStreak;  // else what the backend's copy says
  int expectedStreak;
  bool warned;
  // Whether the remote record is turned down because its streak lies outside the range.
  bool refusedAsOutOfRange;
};

class StaleRemoteTest : public PlayFabDataManagerTest, public ::testing::WithParamInterface<RemoteCase> {};

// Local and remote carry the same account id and nothing is unsynced, a case in which the remote
// record is normally taken. These rows cover when that holds and when the remote copy has to lose.
TEST_P(StaleRemoteTest, TheNewerRecordWins) {
  const RemoteCase& c = GetParam();
  Start();
  LogInFully();
  const std::string id = backend_.sessionPlayer();
  std::string earlier;
  for (int wins = 1; wins <= 7; ++wins) {
    M().playFabData.CurrentWinsNumber = wins;
    M().UploadPlayFabData();
    Frames(2);
    // Keeps the exact text of the third of seven saves, a record this device did write but has
    // since replaced four times.
    if (wins == 3) earlier = backend_.updateUserDataRequests.back().Data.at("GameData");
  }
  ASSERT_EQ(RemoteCopy(id)->CurrentWinsNumber, 7);
  ASSERT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
  // Behind the game's back: the backend is restored from a backup, or another copy of the
  // game wrote there, or the stored record is damaged.
  if (c.earlierSave) {
    backend_.service().UpdateUserData(id, {{"GameData", earlier}});
  } else {
    // Starts from the local copy, so the account id and the other members match and just the
    // streak and the stamp differ.
    nlohmann::ordered_json other = LocalCopy().ToJson();
    other["CurrentWinsNumber"] = c.remoteStreak;
    other["DataDate"] = "2099111111";
    backend_.service().UpdateUserData(id, {{"GameData", other.dump()}});
  }
  Restart();
  LogInFully();
  EXPECT_EQ(M().playFabData.CurrentWinsNumber, c.expectedStreak);
  EXPECT_EQ(LocalCopy().CurrentWinsNumber, c.expectedStreak);
  // The backend must be brought in line as well: where the local 7 wins, it is uploaded over the
  // old or refused record.
  EXPECT_EQ(RemoteCopy(id)->CurrentWinsNumber, c.expectedStreak);
  EXPECT_EQ(Logged("older copy"), c.warned);
  EXPECT_EQ(Logged("out of range"), c.refusedAsOutOfRange);
}

// An own earlier save loses to the 7 with a warning, and a 9 saved elsewhere is accepted in
// silence. The streaks of -5 and 40 are refused, so neither reaches the local copy.
INSTANTIATE_TEST_SUITE_P(Merges, StaleRemoteTest,
                         ::testing::Values(RemoteCase{"AnEarlierSaveOfThisDevice", true, 0, 7, true, false},
                                           RemoteCase{"WrittenElsewhereSince", false, 9, 9, false, false},
                                           RemoteCase{"ANegativeStreak", false, -5, 7, false, true},
                                           RemoteCase{"MoreWinsThanAStreakHolds", false, 40, 7, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The local record names an account other than the one this login creates, as after a lost device
// id. The new profile has no name, and the stored "Samira" is sent to it where a device without a
// name would get a made-up one.
TEST_F(PlayFabDataManagerTest, ANewAccountKeepsTheNameThePlayerAlreadyHas) {
  PrefsManager::PlayerName("Samira");
  PlayFabData local;
  local.PlayfabID = "AN-ACCOUNT-OF-A-LOST-DEVICE-ID";
  local.CurrentWinsNumber = 6;
  SeedLocal(local);
  Start();
  LogInFully();
  EXPECT_EQ(PrefsManager::PlayerName(), "Samira");
  ASSERT_EQ(backend_.displayNameRequests.size(), 1u);
  EXPECT_EQ(backend_.displayNameRequests[0].DisplayName, "Samira");
}

TEST_F(PlayFabDataManagerTest, ALocalCopyWithNumbersOutOfRangeReadsWithinThem) {
  // Starts from a complete default record, so the text parses and the numbers alone are wrong.
  nlohmann::ordered_json bad = PlayFabData{}.ToJson();
  for (const char* member : {"CurrentWinsNumber", "UlvaroStreaks", "PlayerHearts", "PlayerChances", "PlayerCoins",
                             "Score", "Rank", "AvatarIndex", "GameThemeIndex", "SelectedLocale"})
    bad[member] = std::numeric_limits<int>::min();
  PrefsManager::PlayFabData(bad.dump());
  Application::SetReachable(false);
  Start();
  const PlayFabData& d = M().playFabData;
  // Numbers are brought to the lower end of their range one by one, and the record is kept: coins
  // read 0, not the default 500 that an unreadable copy would give.
  EXPECT_EQ(d.CurrentWinsNumber, 0);
  EXPECT_EQ(d.PlayerHearts, 0);
  EXPECT_EQ(d.PlayerCoins, 0);
  EXPECT_EQ(d.SelectedLocale, 0);
  EXPECT_TRUE(Logged("out of range"));
  // A loss counts the streak down from there without leaving the range.
  M().playFabData.CurrentWinsNumber -= 1;
  M().UploadPlayFabData();
  Restart();
  // The -1 was in memory when the record was saved, and the next run must start from 0 again.
  EXPECT_EQ(M().playFabData.CurrentWinsNumber, 0);
}

}  // namespace
