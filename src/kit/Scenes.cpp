#include "kit/Scenes.h"

#include <string>

#include "kit/NavigationController.h"
#include "platform/engine.h"

using namespace engine;

namespace ZelboHelpers {

namespace {

// A named builder, so a registered stand-in can be told from a real screen.
struct PlaceholderBuilder {
  std::string path;
  void operator()(Scene& scene) const {
    Debug::LogWarning("scene " + path + " is not built yet");
    // A controller lets the stand-in be closed like the real screen would be.
    scene.CreateObject(scene.name()).AddComponent<NavigationController>();
  }
};

}  // namespace

bool Scenes::IsPlaceholder(const std::string& path) {
  const SceneRegistry::Builder* builder = SceneRegistry::Find(path);
  return builder && builder->target<PlaceholderBuilder>() != nullptr;
}

SceneRegistry::Builder Scenes::Placeholder(const std::string& path) { return PlaceholderBuilder{path}; }

}  // namespace ZelboHelpers
