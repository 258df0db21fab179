#pragma once
// A small scene that shows the engine at work until the game's own screens exist.

#include "platform/engine.h"

namespace scenes {

inline constexpr const char* kShowcaseScene = "00 Showcase/Showcase";
void BuildShowcase(engine::Scene& scene);

}  // namespace scenes
