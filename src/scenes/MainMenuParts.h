#pragma once
// The main menu's own pieces, each built by its own file.

#include <string>

#include "platform/engine.h"

class MainMainController;
class MenuTabsController;

namespace scenes {

// The home panel (tab 2): the player's avatar, name and counters, the logo, the Play button
// and the gifts bar, with the entrance animation.
void BuildHomePanel(engine::Scene& scene, engine::RectTransform* panel, MainMainController& menu);
// The tab bar across the bottom, its five buttons switching the strip's panels.
void BuildTabBar(engine::Scene& scene, engine::RectTransform* parent, MenuTabsController& strip);
// The mega gift's overlay over the whole menu, hidden until the gift is due.
void BuildMegaGift(engine::Scene& scene, engine::RectTransform* parent);
// The first visit's tutorial over the whole menu, leading to the profile.
void BuildMenuTutorial(engine::Scene& scene, engine::RectTransform* parent, MainMainController& menu);
// A dark pill with an icon on its left and the number across it (the coins and hearts
// counters; reward scenes show the same pill where the menu has it).
engine::Text& CounterPill(engine::Scene& scene, engine::GameObject& pill, engine::Vector2 size,
                          const std::string& icon, float iconSize);

}  // namespace scenes
