#pragma once
// The menus over a fresh run: an in-memory store, the player record offline, the game's
// scene table (the game screen replaced by an empty one unless a test wants the real one)
// and the loads seen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneTable.h"
#include "support/EngineFixture.h"

namespace menu_test {

using namespace engine;
using ZelboHelpers::Scenes;
namespace layout = scenes::MainMenuLayout;

class MenuTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
    SceneRegistry::Clear();
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    Application::SetReachable(false);
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    SceneManager::sceneLoaded().Subscribe([this](Scene& s, LoadSceneMode mode) { loads_.push_back({s.path(), mode}); });
  }
  void TearDown() override { KeyValueStore::SetCurrent(KeyValueStore::InMemory()); }

  // Every screen of the game; the game screen itself only when asked for.
  void RegisterScreens(bool realGameScreen = false) {
    scenes::RegisterGameScenes();
    if (!realGameScreen)
      SceneRegistry::Register(Scenes::GameModule_TwoPlayerPortrait, [](Scene& s) { s.CreateObject("Game"); });
  }

  static PlayFabData& Record() { return PlayFabDataManager::Current->playFabData; }
  static void ReportCountry(const std::string& code) {
    backend::LocationModel where;
    where.CountryCode = code;
    PlayFabDataManager::Current->location = where;
  }

  void TapAt(float x, float y) { Tap(FromTopLeft(x, y)); }
  void TapTab(int index) { TapAt(layout::TabX(index), layout::kTabBarY); }

  struct Load {
    std::string path;
    LoadSceneMode mode;
  };
  int LoadsOf(const std::string& path) const {
    int n = 0;
    for (const auto& l : loads_) n += l.path == path;
    return n;
  }
  const std::string& LastLoad() const {
    static const std::string none;
    return loads_.empty() ? none : loads_.back().path;
  }
  std::vector<Load> loads_;
};

}  // namespace menu_test
