#pragma once
// Overlays the menus open before those screens are in the game. Each logs that it is not
// built yet and closes at once, as a cancelled screen would, handing the tab bar back when it
// covered the main menu, so every path that leads to it stays usable.

#include "platform/engine.h"

namespace scenes {

// The builder of such a stand-in for the overlay at `path`.
engine::SceneRegistry::Builder OverlayStandIn(const char* path);

}  // namespace scenes
