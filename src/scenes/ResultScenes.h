#pragma once
// The after-game screens: the win screen and the result screen (with its refill panel).

#include "platform/engine.h"

namespace scenes {

// Registers "04 Additive Menus/05 Game/Win screen/Win screen" and
// "04 Additive Menus/05 Game/Result screen/Result screen" with the scene registry.
void RegisterResultScenes();

void BuildWinScreen(engine::Scene& scene);
void BuildResultScreen(engine::Scene& scene);

}  // namespace scenes
