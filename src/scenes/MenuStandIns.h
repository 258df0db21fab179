#pragma once
// Overlays the menus open before those screens are in the game. Each logs that it is not
// built yet and closes at once, as a cancelled screen would, handing the tab bar back when it
// covered the main menu, so every path that leads to it stays usable.

namespace scenes {

// Registers a stand-in for each such overlay that has no builder yet. Call after the real
// builders are registered.
void RegisterMenuStandIns();

}  // namespace scenes
