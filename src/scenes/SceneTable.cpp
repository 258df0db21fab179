#include "scenes/SceneTable.h"

#include <any>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "platform/engine.h"
#include "scenes/GameScreen.h"
#include "scenes/PanelsShowcase.h"
#include "scenes/ProfileScenes.h"
#include "scenes/ResultScenes.h"
#include "scenes/Showcase.h"

namespace scenes {

using namespace engine;
using ZelboHelpers::Scenes;

namespace {

// The pause screen is not built yet. Its stand-in says so and closes at once with the
// resume answer, so the pause button never leaves a game frozen.
class PauseStandIn : public Component {
 public:
  void Start() override {
    Debug::LogWarning(std::string("scene ") + Scenes::AdditiveMenus_05Game_MPGamePause +
                      " is not built yet; the game goes on");
    if (auto* nav = gameObject().GetComponent<ZelboHelpers::NavigationController>())
      nav->NavigateBack(nullptr, -1, std::any(false));
  }
};

void BuildPauseStandIn(Scene& scene) {
  GameObject& obj = scene.CreateObject(scene.name());
  obj.AddComponent<ZelboHelpers::NavigationController>();
  obj.AddComponent<PauseStandIn>();
}

}  // namespace

void RegisterGameScenes() {
  SceneRegistry::Register(Scenes::GameModule_TwoPlayerPortrait, BuildGameScreen);
  SceneRegistry::Register(Scenes::AdditiveMenus_05Game_MPGamePause, BuildPauseStandIn);
  SceneRegistry::Register(kShowcaseScene, BuildShowcase);
  SceneRegistry::Register(kPanelsShowcaseScene, BuildPanelsShowcase);
  SceneRegistry::Register(kArenaPicturesScene, BuildArenaPictures);
  RegisterProfileScenes();
  RegisterResultScenes();
  // Every other screen of the game opens as a logged stand-in until it is built.
  Scenes::RegisterPlaceholders();
}

// A brand-new player's first launch goes straight to a game, until the splash and the
// main menu exist.
const char* FirstScene() { return Scenes::GameModule_TwoPlayerPortrait; }

}  // namespace scenes
