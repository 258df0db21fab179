// Whole runs of the game against one data directory: the key-value store and the embedded
// backend on disk, started as the program starts them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "rewards/MenuStoreController.h"
#include "rewards/StoreThemeRows.h"
#include "state/PrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::backend;
namespace fs = std::filesystem;

namespace {

// Gives a test a directory of its own under the system's temp path. Tests declare it before their
// runs, so it is destroyed after the last run has closed its files.
class DataDir {
 public:
  DataDir() : path_(fs::temp_directory_path() / ("dominoes-runs-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  // The application's path is cleared before the directory goes, so nothing later in the process
  // points into it. The error_code overload keeps a failed removal from throwing out of a
  // destructor.
  ~DataDir() {
    Application::SetPersistentDataPath("");
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

// One run of the program: engine, store, backend and manager, then a clean exit.
class GameRun {
 public:
  // Members are built in the order they are declared: engine first, then the store file, then the
  // backend over the same directory. Store and client must be current before the manager is added,
  // because it reads its local copy as it starts.
  GameRun(const DataDir& dir, bool online, const std::string& country = "SA")
      : harness_(Config(dir, online)),
        store_(KeyValueStore::Open(PrefsFilePath(dir.str()))),
        backend_(dir.str(), country) {
    KeyValueStore::SetCurrent(store_);
    Backend::SetClient(&backend_);
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    // Half a second lets the login and the answers after it arrive, yet stays below the one-second
    // interval of the connection check.
    harness_.Seconds(0.5f);
  }
  // The client is unset while backend_ still exists. The save puts the store on disk for the next
  // run, and an in-memory store then takes its place.
  ~GameRun() {
    Backend::SetClient(nullptr);
    store_->Save();
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  }
  PlayFabDataManager& m() { return *PlayFabDataManager::Current; }
  testing_support::EngineHarness& harness() { return harness_; }
  EmbeddedBackend& backend() { return backend_; }
  // Reads the record straight from the backend's service. The result is empty before a login,
  // without "GameData", or when the stored text does not parse.
  std::optional<PlayFabData> Remote() {
    auto got = backend_.service().GetUserData(backend_.sessionPlayer(), {"GameData"});
    const auto* r = std::get_if<GetUserDataResult>(&got);
    if (!r || !r->Data.count("GameData")) return std::nullopt;
    return PlayFabData::FromJsonText(r->Data.at("GameData").Value);
  }

 private:
  static EngineConfig Config(const DataDir& dir, bool online) {
    EngineConfig c;
    c.dataDir = dir.str();
    c.reachable = online;
    return c;
  }
  testing_support::EngineHarness harness_;
  std::shared_ptr<KeyValueStore> store_;
  EmbeddedBackend backend_;
};

// The default record has 500 coins, so spending 50 must leave 450 in the second run, both in
// memory and at the backend. The second run logs in from another country to show that the location
// is taken anew.
TEST(PlayFabDataManagerRuns, TwoRunsOnOneDataDirectoryKeepTheRecordAndTheAccount) {
  DataDir dir;
  std::string account;
  {
    GameRun run(dir, true);
    ASSERT_TRUE(run.m().isLoggedInToPlayFab);
    account = run.m().playFabData.PlayfabID;
    run.m().playFabData.CurrentWinsNumber = 6;
    run.m().UploadPlayFabData();
    run.m().UpdatePlayerCoins(-50);
    // The answers to the upload and the coin change need a few frames; leaving the block then ends
    // the run.
    run.harness().Frames(3);
  }
  GameRun run(dir, true, "EG");
  EXPECT_EQ(run.m().playFabData.PlayfabID, account);
  EXPECT_EQ(run.m().playFabData.CurrentWinsNumber, 6);
  EXPECT_EQ(run.m().playFabData.PlayerCoins, 450);
  ASSERT_TRUE(run.m().location);
  EXPECT_EQ(run.m().location->CountryCode, "EG");
  ASSERT_TRUE(run.Remote());
  EXPECT_EQ(run.Remote()->PlayerCoins, 450);
}

// Follows one record through four runs: offline, online, offline, online. The first login has no
// remote record to meet, so 500 + 100 coins arrive as 600.
TEST(PlayFabDataManagerRuns, OfflineRunsSaveLocallyAndALaterOnlineRunDeliversEverything) {
  DataDir dir;
  {
    GameRun first(dir, false);  // a first run with --offline
    EXPECT_FALSE(first.m().isConnectedToPlayFab);
    first.m().UpdatePlayerCoins(100);
    first.m().UpdatePlayerStreak(1);
    first.harness().Seconds(2);
    EXPECT_TRUE(first.backend().sessionPlayer().empty());
  }
  std::string account;
  {
    GameRun online(dir, true);
    ASSERT_TRUE(online.m().isLoggedInToPlayFab);
    account = online.m().playFabData.PlayfabID;
    ASSERT_TRUE(online.Remote());
    EXPECT_EQ(online.Remote()->PlayerCoins, 600);
    EXPECT_EQ(online.Remote()->UlvaroStreaks, 1);
  }
  {
    // The local copy now carries the account's id, so these changes count as progress of that
    // account: 3 + 2 hearts and 3 wins must win the next merge.
    GameRun offline(dir, false);
    offline.m().UpdatePlayerHearts(2);
    offline.m().playFabData.CurrentWinsNumber = 3;
    offline.m().UploadPlayFabData();
  }
  GameRun online(dir, true);
  EXPECT_EQ(online.m().playFabData.PlayfabID, account);
  EXPECT_EQ(online.m().playFabData.PlayerHearts, 5);
  EXPECT_EQ(online.m().playFabData.CurrentWinsNumber, 3);
  ASSERT_TRUE(online.Remote());
  EXPECT_EQ(online.Remote()->PlayerHearts, 5);
  EXPECT_EQ(online.Remote()->CurrentWinsNumber, 3);
  EXPECT_EQ(PlayFabDataManager::UnsyncedChanges(), 0);
}


// What an edited or damaged device-id file does to the next run: blanks and line ends are
// no damage; a damaged id makes a new account that keeps the player's name, and every
// damaged id is kept under a name of its own.
struct DeviceIdCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture.
  std::string (*rewrite)(const std::string& id);
  bool sameAccount;
};

class DeviceIdFileTest : public ::testing::TestWithParam<DeviceIdCase> {};

// The same damage is done twice, starting from the id of the first run, to show that a second
// damaged file does not overwrite the first one kept aside.
TEST_P(DeviceIdFileTest, KeepsTheAccountOrAtLeastTheName) {
  DataDir dir;
  std::string account, name;
  {
    GameRun run(dir, true);
    ASSERT_TRUE(run.m().isLoggedInToPlayFab);
    run.harness().Frames(4);
    account = run.m().playFabData.PlayfabID;
    name = PrefsManager::PlayerName();
    ASSERT_FALSE(name.empty());
  }
  const fs::path file = fs::path(dir.str()) / "device-id";
  std::string id;
  std::getline(std::ifstream(file), id);
  for (int damage = 0; damage < 2; ++damage) {
    // Binary mode keeps "\r\n" as written on any platform. The temporary stream closes at the end
    // of the statement, so the run below finds the whole file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << GetParam().rewrite(id);
    GameRun run(dir, true);
    ASSERT_TRUE(run.m().isLoggedInToPlayFab);
    run.harness().Frames(4);
    EXPECT_EQ(run.m().playFabData.PlayfabID == account, GetParam().sameAccount);
    EXPECT_EQ(PrefsManager::PlayerName(), name);
  }
  int keptAside = 0;
  // rfind with position 0 tests for a prefix, and the comparison adds 1 for a match. Two damaged
  // starts must therefore leave two files.
  for (const auto& e : fs::directory_iterator(dir.str()))
    keptAside += e.path().filename().string().rfind("device-id.bad", 0) == 0;
  EXPECT_EQ(keptAside, GetParam().sameAccount ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeviceIdFileTest,
    ::testing::Values(DeviceIdCase{"Crlf", [](const std::string& id) { return id + "\r\n"; }, true},
                      DeviceIdCase{"Blanks", [](const std::string& id) { return "  " + id + " \t\n\n"; }, true},
                      DeviceIdCase{"Damaged", [](const std::string& id) { return id.substr(0, 20) + "??\n"; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Themes bought, then a prefs.db damaged beyond reading: it is set aside, the record comes back
// from the backend, and the store finds the bought themes owned again, paid for once.
TEST(PlayFabDataManagerRuns, BoughtThemesSurviveADamagedStore) {
  DataDir dir;
  std::vector<StoreThemeRow> priced;
  for (const StoreThemeRow& row : LoadStoreThemeRows())
    if (row.themePrice > 0) priced.push_back(row);
  ASSERT_GE(priced.size(), 3u);
  int coins = 0;
  {
    GameRun run(dir, true);
    ASSERT_TRUE(run.m().isLoggedInToPlayFab);
    auto& store = SceneManager::PersistentScene().CreateObject("Store").AddComponent<MenuStoreController>();
    run.harness().Frames(2);
    for (int i = 0; i < 2; ++i) store.BuyTheme(priced[i].themeIndex, priced[i].themeId, priced[i].themePrice);
    coins = run.m().playFabData.PlayerCoins;
    EXPECT_EQ(coins, 500 - priced[0].themePrice - priced[1].themePrice);
    run.harness().Frames(3);
  }
  std::ofstream(PrefsFilePath(dir.str()), std::ios::binary | std::ios::trunc) << "no longer a database at all......";
  fs::remove(PrefsFilePath(dir.str()) + "-wal");
  GameRun run(dir, true);
  ASSERT_TRUE(run.m().isLoggedInToPlayFab);
  run.harness().Frames(3);
  EXPECT_EQ(run.m().playFabData.PlayerCoins, coins);
  EXPECT_NE(KeyValueStore::Current().GetString(priced[0].themeId), "opened");  // the device forgot
  SceneManager::PersistentScene().CreateObject("Store").AddComponent<MenuStoreController>();
  run.harness().Frames(2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(KeyValueStore::Current().GetString(priced[i].themeId), "opened") << i;
  EXPECT_NE(KeyValueStore::Current().GetString(priced[2].themeId), "opened");
  EXPECT_EQ(run.m().playFabData.PlayerCoins, coins);
}

// A device-id that is there but cannot be read is no damage: it is left alone, the run stays
// offline (no new account, nothing sent), and the next run that can read it is the same player.
TEST(PlayFabDataManagerRuns, AnUnreadableDeviceIdKeepsTheRunOfflineAndTheAccountForLater) {
  DataDir dir;
  std::string account;
  {
    GameRun run(dir, true);
    ASSERT_TRUE(run.m().isLoggedInToPlayFab);
    account = run.m().playFabData.PlayfabID;
  }
  const fs::path file = fs::path(dir.str()) / "device-id";
  const fs::path kept = fs::path(dir.str()) / "kept-id";
  fs::rename(file, kept);
  const auto blockers = {+[](const fs::path& f, const fs::path&) { fs::create_directory(f); },
                         +[](const fs::path& f, const fs::path& k) { fs::create_symlink(k, f); }};
  for (auto block : blockers) {
    block(file, kept);
    {
      GameRun run(dir, true);
      run.harness().Seconds(2);
      EXPECT_FALSE(run.m().isLoggedInToPlayFab);
      EXPECT_TRUE(run.backend().sessionPlayer().empty());
      EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
      EXPECT_TRUE(run.harness().Logged("device-id in " + dir.str() + " cannot be read"));
    }
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    for (const auto& e : fs::directory_iterator(dir.str()))
      EXPECT_NE(e.path().filename().string().rfind("device-id.bad", 0), 0u) << e.path();
    fs::remove(file);
  }
  fs::rename(kept, file);
  GameRun run(dir, true);
  ASSERT_TRUE(run.m().isLoggedInToPlayFab);
  EXPECT_EQ(run.m().playFabData.PlayfabID, account);
}

}  // namespace

