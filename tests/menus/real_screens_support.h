#pragma once
// Runs on the real screens with the match's debug keys: taps on named objects, waits for
// loads, and games ended at once by a key.

#include <functional>
#include <string>

#include "match/GameModuleController.h"
#include "match/MatchDebugKeys.h"
#include "menu_test_support.h"
#include "menus/MenuTabsController.h"

namespace menu_test {

class RealScreensTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    MatchDebugKeys::enabled = true;
  }
  void TearDown() override {
    MatchDebugKeys::enabled = false;
    MenuTest::TearDown();
  }

  // Taps the middle of an active object, named by its own name or by a path from the
  // first object of the path's first name, as a player's finger would.
  void TapObject(const std::string& path) {
    const std::size_t slash = path.find('/');
    GameObject* obj = GameObject::FindWithName(path.substr(0, slash));
    if (obj && slash != std::string::npos) obj = obj->Find(path.substr(slash + 1));
    ASSERT_NE(obj, nullptr) << path;
    Tap(obj->transform().position().xy());
  }
  // Runs the step and waits until it has loaded the scene once more.
  void ExpectLoad(const char* path, float seconds, const std::function<void()>& step = [] {}) {
    const int before = LoadsOf(path);
    step();
    ASSERT_TRUE(RunUntil([&] { return LoadsOf(path) > before; }, seconds)) << path;
    Frames(2);
  }
  // A game on the real game screen, ended at once by a debug key once the deal is done.
  void EndGameWith(KeyCode key) {
    ASSERT_TRUE(RunUntil([] { return GameModuleController::Instance.get() != nullptr; }, 3));
    Seconds(4);
    Key(key);
  }
  bool HomeInView() const {
    const MenuTabsController* strip = MenuTabsController::Current.get();
    return strip && strip->currentPanelIndex == MenuTabsController::kHomePanel;
  }
};

}  // namespace menu_test
