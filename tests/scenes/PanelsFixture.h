#pragma once
// The main menu's own panels and the profile over the test backend: the player record's
// manager and the arenas manager with the game's arena list, an in-memory store, and taps
// on screen objects where the player sees them.

#include <gtest/gtest.h>

#include <string>

#include "menus/MenuRequests.h"
#include "online/PlayFabDataManager.h"
#include "platform/backend.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "support/EngineFixture.h"

namespace panels_test {

using namespace engine;

class PanelsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    store_ = KeyValueStore::InMemory();
    KeyValueStore::SetCurrent(store_);
    backend::Backend::SetClient(&backend_);
    MenuRequests::SwitchPanel.Subscribe([this](int panel, bool unlock) { panelRequests_.push_back({panel, unlock}); });
  }
  void TearDown() override { backend::Backend::SetClient(nullptr); }

  // The services as the start-up makes them; `online` decides the device's reachability.
  void StartServices(bool online) {
    Application::SetReachable(online);
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>().LoadAssets();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    if (online) {
      ASSERT_TRUE(RunUntil([] { return PlayFabDataManager::Current->isConnectedToPlayFab; }, 5));
      Frames(6);  // the profile, the player data and both leaderboard answers
    }
  }
  static PlayFabData& Record() { return PlayFabDataManager::Current->playFabData; }
  static ArenasManager& Arenas() { return *ArenasManager::Current; }
  static PlayFabData LocalCopy() {
    return PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData")).value_or(PlayFabData{});
  }

  // A tap on the middle of an object, as the player's finger would land on it.
  void TapOn(const GameObject& obj) {
    Vector2 corners[4];
    obj.transform().GetWorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  struct PanelRequest {
    int panel;
    bool unlock;
    bool operator==(const PanelRequest&) const = default;
  };

  std::shared_ptr<KeyValueStore> store_;
  backend::TestBackend backend_;
  std::vector<PanelRequest> panelRequests_;
};

}  // namespace panels_test
