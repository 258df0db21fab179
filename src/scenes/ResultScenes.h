#pragma once
// The after-game screens: the win screen and the result screen (with its refill panel).

#include "platform/engine.h"

namespace scenes {

// "04 Additive Menus/05 Game/Win screen/Win screen"
void BuildWinScreen(engine::Scene& scene);
// "04 Additive Menus/05 Game/Result screen/Result screen"
void BuildResultScreen(engine::Scene& scene);

}  // namespace scenes
