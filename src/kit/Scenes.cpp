#include "kit/Scenes.h"

#include <string>

#include "kit/NavigationController.h"
#include "platform/engine.h"

using namespace engine;

namespace ZelboHelpers {

int Scenes::RegisterPlaceholders() {
  int added = 0;
  for (const char* path : All) {
    if (SceneRegistry::Has(path)) continue;
    SceneRegistry::Register(path, [p = std::string(path)](Scene& scene) {
      Debug::LogWarning("scene " + p + " is not built yet");
      // A controller lets the stand-in be closed like the real screen would be.
      scene.CreateObject(scene.name()).AddComponent<NavigationController>();
    });
    ++added;
  }
  return added;
}

}  // namespace ZelboHelpers
