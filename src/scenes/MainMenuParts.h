#pragma once
// The main menu's own pieces, each built by its own file.

#include "platform/engine.h"

class MainMainController;
class MenuTabsController;

namespace scenes {

// The home panel (tab 2): the player's avatar, name and counters, the logo, the Play button
// and the gifts bar, with the entrance animation.
void BuildHomePanel(engine::Scene& scene, engine::RectTransform* panel, MainMainController& menu);
// The tab bar across the bottom, its five buttons switching the strip's panels.
void BuildTabBar(engine::Scene& scene, engine::RectTransform* parent, MenuTabsController& strip);

}  // namespace scenes
