#pragma once
// The reward screens over the real main menu: opening an overlay as the game's openers do,
// and what the flying currency is doing.

#include "audio/SoundResolver.h"
#include "support/Tutorials.h"
#include "kit/NavigationController.h"
#include "menus/menu_test_support.h"
#include "rewards/FlyCurrency.h"

namespace rewards_test {

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::Scenes;

class RewardsTest : public menu_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    testing_support::MarkTutorialsDone(Record());  // the rewards are not about the tutorials
    SoundResolver::Instance()->onEffectCue.Subscribe([this](SoundResolver::SFXKeys k) {
      if (k == SoundResolver::CoinsAdd) ++coinSounds_;
    });
  }
  void OpenMenu() {
    RegisterScreens();
    SceneManager::LoadScene(Scenes::MainModule_MainMenu);
    Frames(3);
  }
  void Open(const std::string& path, std::any input = {}) {
    NavigationController::Current()->NavigateForward(path, true, std::move(input));
    ASSERT_TRUE(RunUntil([&] { return SceneManager::IsLoaded(path); }, 2));
    Frames(1);
  }
  // Copies flying right now, over every effect in the air.
  static int CopiesInFlight() {
    int n = 0;
    for (FlyCurrency* fly : SceneManager::PersistentScene().FindObjectsOfType<FlyCurrency>())
      n += fly->transform().childCount();
    return n;
  }
  static bool Flying() { return !SceneManager::PersistentScene().FindObjectsOfType<FlyCurrency>().empty(); }
  int coinSounds_ = 0;
};

}  // namespace rewards_test
