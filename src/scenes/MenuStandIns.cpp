/*
 * Builds a scene of one object whose component closes that scene again. Start launches a coroutine
 * that warns, waits a frame, then goes back through navigation or, failing a match on the path,
 * unloads the scene directly.
 */
#include "scenes/MenuStandIns.h"

#include <string>

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "platform/engine.h"

namespace scenes {

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::Scenes;

namespace {

class OverlayStandIn : public Component {
 public:
  std::string path;

  void Start() override { StartCoroutine(Close()); }

 private:
  Routine Close() {
    Debug::LogWarning("scene " + path + " is not built yet; closing it");
    co_await WaitFrames(1);
    const auto top = NavigationManager::LastScene();
    // Only an overlay that navigation opened closes through it; anything else just goes.
    if (!top || top->name != path) {
      SceneManager::UnloadSceneAsync(path);
      co_return;
    }
    // Read before going back, so the test concerns this overlay and not whatever is the last scene
    // afterwards.
    const bool overMenu = top->level == 1;
    if (auto* nav = GetComponent<NavigationController>()) nav->NavigateBack();
    if (overMenu) TabsCanvas::Uncover();
  }
};

struct StandInBuilder {
  std::string path;
  void operator()(Scene& scene) const {
    GameObject& obj = scene.CreateObject(scene.name());
    obj.AddComponent<NavigationController>();
    // Start's coroutine works from the path, so it has to be set before Start runs.
    obj.AddComponent<OverlayStandIn>().path = path;
  }
};

}  // namespace

SceneRegistry::Builder OverlayStandIn(const char* path) { return StandInBuilder{path}; }

}  // namespace scenes
