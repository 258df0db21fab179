#include "scenes/SceneTable.h"

#include "kit/Scenes.h"
#include "platform/engine.h"
#include "scenes/GameScreen.h"
#include "scenes/Showcase.h"

namespace scenes {

using ZelboHelpers::Scenes;

void RegisterGameScenes() {
  engine::SceneRegistry::Register(Scenes::GameModule_TwoPlayerPortrait, BuildGameScreen);
  engine::SceneRegistry::Register(kShowcaseScene, BuildShowcase);
  // Every other screen of the game opens as a logged stand-in until it is built.
  Scenes::RegisterPlaceholders();
}

// A brand-new player's first launch goes straight to a game, until the splash and the
// main menu exist.
const char* FirstScene() { return Scenes::GameModule_TwoPlayerPortrait; }

}  // namespace scenes
