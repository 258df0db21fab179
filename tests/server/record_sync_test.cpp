// The player record's sync against the real server program: the server is killed outright in
// the middle of a session, the game goes offline and keeps playing, and when the server is
// back the progress made meanwhile reaches it.

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "online/PlayFabDataManager.h"
#include "platform/backend/HttpBackend.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"

using namespace engine;
using namespace engine::backend;
using namespace server_tests;

namespace {

// Plays a whole session of the game's record sync against the server in a child process, including
// its death and return. Online() builds an engine that is reachable and keeps its data in the
// test's folder. RemoteRecord() looks at the server's copy through a separate client, so the tests
// compare what was stored and not what the game believes. The server restarts on the same data
// folder and port, which lets accounts last and the game's client reconnect.
EngineConfig Online(const TempDir& dir) {
  EngineConfig c;
  c.dataDir = dir.str();
  c.reachable = true;
  return c;
}

// The record as the server keeps it, read by a second client of the same device.
std::optional<PlayFabData> RemoteRecord(testing_support::EngineHarness& harness, const std::string& url) {
  // Every way out sets done: a read record, a failed read or a failed login. So a failure ends the
  // wait early and returns an empty optional, as does an answer with no GameData entry.
  HttpBackend reader(HttpBackend::Settings{url, "", 1000, 2000});
  std::optional<PlayFabData> record;
  bool done = false;
  reader.LoginWithAndroidDeviceID(
      {Application::deviceUniqueIdentifier(), false},
      [&](const LoginResult&) {
        // Sent from inside the login's answer because reading user data needs the session that the
        // login sets up.
        reader.GetUserData(
            {},
            [&](const GetUserDataResult& r) {
              if (r.Data.count("GameData")) record = PlayFabData::FromJsonText(r.Data.at("GameData").Value);
              done = true;
            },
            [&](const BackendError&) { done = true; });
      },
      [&](const BackendError&) { done = true; });
  WaitFor(harness, [&] { return done; });
  return record;
}

TEST(RecordSync, AServerKilledMidSessionLosesNothingTheGameSavedMeanwhile) {
  TempDir serverDir("data"), gameDir("game");
  ServerProcess srv(serverDir.str());
  ASSERT_TRUE(srv.Start());

  testing_support::EngineHarness harness(Online(gameDir));
  auto store = KeyValueStore::Open(PrefsFilePath(gameDir.str()));
  // The store, and the client below, are in place before the managers are created, so the managers
  // never work with other ones.
  KeyValueStore::SetCurrent(store);
  HttpBackend client(HttpBackend::Settings{srv.url(), "JO", 1000, 2000});
  Backend::SetClient(&client);
  SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
  SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
  auto m = [] { return PlayFabDataManager::Current.get(); };
  // Both halves are needed: a count of zero alone would not show that the player is logged in.
  auto synced = [&] { return m()->isLoggedInToPlayFab && PlayFabDataManager::UnsyncedChanges() == 0; };

  ASSERT_TRUE(WaitFor(harness, synced));
  // Puts a first value on the server, so the 7 saved later must replace an older record and not
  // just fill an empty one.
  m()->playFabData.CurrentWinsNumber = 3;
  m()->UploadPlayFabData();
  ASSERT_TRUE(WaitFor(harness, synced));

  srv.Kill();
  m()->playFabData.CurrentWinsNumber = 7;
  m()->UploadPlayFabData();
  ASSERT_TRUE(WaitFor(harness, [&] { return !m()->isConnectedToPlayFab; })) << "the failed save puts the game offline";
  // A change made while offline can only be counted as unsynced. The 400 coins expected further
  // down are the 500 held before this, less 100.
  m()->UpdatePlayerCoins(-100);
  EXPECT_GT(PlayFabDataManager::UnsyncedChanges(), 0);

  ASSERT_TRUE(srv.Start(srv.port())) << "the same port, so the game finds it again";
  // Twice the usual ten seconds, because the game must first log in again by itself and then
  // upload.
  ASSERT_TRUE(WaitFor(harness, synced, 20)) << "logged in again and uploaded";
  EXPECT_EQ(m()->playFabData.CurrentWinsNumber, 7);
  EXPECT_EQ(m()->playFabData.PlayerCoins, 400);

  // Takes the game's client out before the second one reads, so the record checked below is what
  // the sync had already delivered.
  Backend::SetClient(nullptr);
  const auto remote = RemoteRecord(harness, srv.url());
  ASSERT_TRUE(remote);
  EXPECT_EQ(remote->CurrentWinsNumber, 7);
  EXPECT_EQ(remote->PlayerCoins, 400);
  EXPECT_EQ(remote->PlayfabID, m()->playFabData.PlayfabID);
  // The current store's file lies in gameDir, which is deleted when the test ends, so an in-memory
  // store takes its place.
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
}

TEST(RecordSync, TheServerStopsCleanlyOnSigtermAndKeepsTheAccount) {
  TempDir serverDir("data"), gameDir("game");
  ServerProcess srv(serverDir.str());
  ASSERT_TRUE(srv.Start());
  testing_support::EngineHarness harness(Online(gameDir));
  std::string first, second;
  {
    HttpBackend client(HttpBackend::Settings{srv.url(), "", 1000, 2000});
    // With no error callback, a failed login leaves first empty and shows as a timeout.
    client.LoginWithAndroidDeviceID({"phone-term", true}, [&](const LoginResult& r) { first = r.PlayFabId; }, {});
    ASSERT_TRUE(WaitFor(harness, [&] { return !first.empty(); }));
  }
  // Terminate() gives -1 if the signal itself ended the process, so 0 means that the server
  // handled SIGTERM and exited normally.
  EXPECT_EQ(srv.Terminate(), 0);
  ASSERT_TRUE(srv.Start(srv.port()));
  HttpBackend client(HttpBackend::Settings{srv.url(), "", 1000, 2000});
  // The false asks for no new account, so this login can succeed only if the first one was kept.
  client.LoginWithAndroidDeviceID({"phone-term", false}, [&](const LoginResult& r) { second = r.PlayFabId; }, {});
  ASSERT_TRUE(WaitFor(harness, [&] { return !second.empty(); }));
  EXPECT_EQ(second, first);
}

}  // namespace
