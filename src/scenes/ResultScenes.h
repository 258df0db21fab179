#pragma once
// The after-game screens: the win screen and the result screen (with its refill panel).

#include "platform/engine.h"

class StreakSegmentsBar;

namespace scenes {

// Registers "04 Additive Menus/05 Game/Win screen/Win screen" and
// "04 Additive Menus/05 Game/Result screen/Result screen" with the scene registry.
void RegisterResultScenes();

void BuildWinScreen(engine::Scene& scene);
void BuildResultScreen(engine::Scene& scene);

// The gifts bar of ten segments with the mega gift at its end, centred at `position`
// (anchored units); the result screen and the main menu carry one.
StreakSegmentsBar& BuildGiftsBar(engine::Scene& scene, engine::RectTransform* parent, engine::Vector2 position);

}  // namespace scenes
