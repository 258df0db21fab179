#include "scenes/SceneTable.h"

#include "platform/engine.h"
#include "scenes/Showcase.h"

namespace scenes {

void RegisterGameScenes() {
  engine::SceneRegistry::Register(kShowcaseScene, BuildShowcase);
}

const char* FirstScene() { return kShowcaseScene; }

}  // namespace scenes
