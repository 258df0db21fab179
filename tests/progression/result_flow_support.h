#pragma once
// A finished game under the after-game screens: a test game screen with a match driver and
// two seats, the player record offline over an in-memory store, and the sound cues heard.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "state/AchivmentsManager.h"
#include "support/Tutorials.h"
#include "audio/SoundResolver.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "match/GameModuleController.h"
#include "match/Player.h"
#include "match/PlayerView.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "scenes/ResultScenes.h"
#include "support/EngineFixture.h"

namespace result_test {

using namespace engine;
using ZelboHelpers::Scenes;

enum class Outcome { HumanWon, ComputerWon, NobodyMarked };

class ResultFlowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    SceneRegistry::Clear();
    store_ = KeyValueStore::InMemory();
    KeyValueStore::SetCurrent(store_);
    Application::SetReachable(false);
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
    SceneManager::PersistentScene().CreateObject("AchivmentsManager").AddComponent<AchivmentsManager>();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    testing_support::MarkTutorialsDone(Record());  // the result screen's own flow, past its tutorial
    SoundResolver::Instance()->onEffectCue.Subscribe([this](SoundResolver::SFXKeys k) { effects_.push_back(k); });
    SceneManager::sceneLoaded().Subscribe([this](Scene& s, LoadSceneMode mode) {
      loads_.push_back({s.path(), mode, Time::unscaledTime()});
    });
    SceneRegistry::Register(Scenes::AdditiveMenus_05Game_WinScreen, scenes::BuildWinScreen);
    SceneRegistry::Register(Scenes::AdditiveMenus_05Game_Result, scenes::BuildResultScreen);
  }

  static PlayFabData& Record() { return PlayFabDataManager::Current->playFabData; }
  static PlayFabData LocalCopy() {
    return PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData")).value_or(PlayFabData{});
  }

  // The game screen of a game that has just ended; seat 0 is the human's.
  void OpenFinishedGame(Outcome outcome, bool seatZeroIsHuman = true) {
    LoadScene(Scenes::GameModule_TwoPlayerPortrait, [outcome, seatZeroIsHuman](Scene& scene) {
      GameObject& root = scene.CreateObject("Game");
      GameModuleController& driver = root.AddComponent<GameModuleController>();
      driver.setUpOnStart = false;  // the game has been played already
      for (int i = 0; i < 2; ++i) {
        PlayerView& seat = scene.CreateObject("Seat " + std::to_string(i), &root.transform()).AddComponent<PlayerView>();
        seat.opponentView = std::make_shared<Player>();
        const bool human = (i == 0) == seatZeroIsHuman;
        seat.isMainPlayer = human;
        seat.opponentView->isMainPlayer = human;
        seat.opponentView->score = human ? 37 : 12;
        driver.players.push_back(seat);
        if (human) driver.mainPlayer = seat;
      }
      if (outcome == Outcome::HumanWon) driver.mainPlayer->isRoundWinner = true;
      if (outcome == Outcome::ComputerWon)
        for (auto& s : driver.players) if (s != driver.mainPlayer) s->isRoundWinner = true;
    });
  }
  // A stand-in for a screen that is not under test, so loading it can be seen.
  static void RegisterEmpty(const char* path) {
    SceneRegistry::Register(path, [](Scene& s) { s.CreateObject("Empty"); });
  }

  void OpenWinScreen() {
    SceneManager::LoadScene(Scenes::AdditiveMenus_05Game_WinScreen, LoadSceneMode::Additive);
    Frames(1);
  }
  void OpenResultScreen() {
    SceneManager::LoadScene(Scenes::AdditiveMenus_05Game_Result, LoadSceneMode::Additive);
    Frames(2);  // loaded at the end of the first frame, started in the second
  }

  struct Load {
    std::string path;
    LoadSceneMode mode;
    double at;
  };
  const Load* LoadOf(const std::string& path) const {
    for (const auto& l : loads_) if (l.path == path) return &l;
    return nullptr;
  }
  int LoadsOf(const std::string& path) const {
    int n = 0;
    for (const auto& l : loads_) n += l.path == path;
    return n;
  }
  bool Heard(SoundResolver::SFXKeys k) const {
    for (auto e : effects_) if (e == k) return true;
    return false;
  }

  std::shared_ptr<KeyValueStore> store_;
  std::vector<SoundResolver::SFXKeys> effects_;
  std::vector<Load> loads_;
};

}  // namespace result_test
