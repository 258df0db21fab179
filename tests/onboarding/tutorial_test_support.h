/*
 * Fixture that runs the registered game scenes over an in-memory store and a persistent player
 * record. A test first edits Record(), then opens a screen, lets time run, and compares the live
 * record with LocalCopy(), which is read back from the store. OpenGame() must come before Dealt(),
 * TurnsStarted() and HumanDoubleSix(), since they all go through the driver it sets.
 */
#pragma once
// The real screens with a player record, as a brand-new or a returning player opens them.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "kit/Scenes.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundOneFlag.h"
#include "onboarding/OnboardingCompletionData.h"
#include "onboarding/OnboardingStepsScriptible.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "scenes/SceneTable.h"
#include "support/EngineFixture.h"
#include "support/Tutorials.h"

namespace tutorial_test {

using namespace engine;
using ZelboHelpers::Scenes;

class TutorialTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
    SceneRegistry::Clear();
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    Application::SetReachable(false);
    RoundOneFlag::Set(0);  // a first deal: the [6|6] is in the human's hand
    // Both managers live in the persistent scene, so they outlast the Single loads the tests make;
    // Record() depends on that.
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    scenes::RegisterGameScenes();
  }
  void TearDown() override { KeyValueStore::SetCurrent(KeyValueStore::InMemory()); }

  // Returns the live record by reference, so assigning to it changes what the next opened screen
  // finds.
  static PlayFabData& Record() { return PlayFabDataManager::Current->playFabData; }
  static PlayFabData LocalCopy() {
    // Missing or unreadable text gives a default record instead of an error.
    return PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData")).value_or(PlayFabData{});
  }
  static OnboardingCompletionData Stored(const std::string& text) {
    return OnboardingCompletionData::FromJson(text).value_or(OnboardingCompletionData{});
  }
  static bool StoredMark(const std::string& text, const std::string& step) {
    // Find returns a pointer into the parsed data, so that data is kept in a local until the
    // status has been read.
    const OnboardingCompletionData d = Stored(text);
    const OnboardingStepCompletionData* e = d.Find(step);
    return e && e->status;
  }
  // A record whose gameplay steps are all shown but these.
  static std::string GameplayShownBut(std::initializer_list<const char*> unshown) {
    OnboardingCompletionData d =
        OnboardingCompletionData::Fresh(OnboardingStepsScriptible::Load("Onboarding/GameplaySteps").Names());
    // Everything is marked shown, then the named steps are taken back: {"NoRock", "PickRock"}
    // leaves just those two false. A name that is not in the step list has no effect.
    for (auto& s : d.stepsCompleted) {
      s.status = true;
      for (const char* u : unshown)
        if (s.name == u) s.status = false;
    }
    return d.ToJson();
  }

  void OpenGame() {
    GameSetting::Instance()->SetUpSoloGame(true);
    SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
    Frames(3);
    // A plain pointer to the controller of the scene just opened; call OpenGame again after
    // leaving that scene, before using the driver.
    driver = GameModuleController::Instance.get();
    ASSERT_NE(driver, nullptr);
  }
  // Seven tiles in the first seat are not enough while driver->rocks still holds some. Once that
  // seat plays a tile, its count is 6 and this is false again.
  bool Dealt() { return driver->rocks.empty() && driver->players.at(0)->RocksCount() == 7; }
  bool TurnsStarted() { return driver->stateMachine->curState != GameStateMachine::Start; }
  RockView* HumanDoubleSix() {
    // Empty entries in the hand are skipped. The result is null when the [6|6] is not there, for
    // instance once it has been played, so callers check it.
    for (const auto& r : driver->players.at(0)->playerRocks)
      if (r && r->Tile() == DominoTile(6, 6)) return r.get();
    return nullptr;
  }
  GameModuleController* driver = nullptr;
};

}  // namespace tutorial_test
