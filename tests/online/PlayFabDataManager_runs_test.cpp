// Whole runs of the game against one data directory: the key-value store and the embedded
// backend on disk, started as the program starts them.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "state/PrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::backend;
namespace fs = std::filesystem;

namespace {

class DataDir {
 public:
  DataDir() : path_(fs::temp_directory_path() / ("dominoes-runs-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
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
  GameRun(const DataDir& dir, bool online, const std::string& country = "SA")
      : harness_(Config(dir, online)),
        store_(KeyValueStore::Open(PrefsFilePath(dir.str()))),
        backend_(dir.str(), country) {
    KeyValueStore::SetCurrent(store_);
    Backend::SetClient(&backend_);
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    harness_.Seconds(0.5f);
  }
  ~GameRun() {
    Backend::SetClient(nullptr);
    store_->Save();
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  }
  PlayFabDataManager& m() { return *PlayFabDataManager::Current; }
  testing_support::EngineHarness& harness() { return harness_; }
  EmbeddedBackend& backend() { return backend_; }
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

}  // namespace
