#pragma once
// The after-game screens: the win screen and the result screen (with its refill panel).

#include "platform/engine.h"
#include "scenes/kit/ScreenKit.h"

class GiftsBar;
class ResultController;

namespace scenes {

// "04 Additive Menus/05 Game/Win screen/Win screen"
void BuildWinScreen(engine::Scene& scene);
// "04 Additive Menus/05 Game/Result screen/Result screen"
void BuildResultScreen(engine::Scene& scene);

// The result screen's tutorial over both faces.
void BuildResultTutorial(engine::Scene& scene, engine::RectTransform* parent, ResultController& controller);

// The gifts bar of ten segments with the mega gift at its end, its segments centred at `at`;
// the result screen and the main menu carry one.
GiftsBar& BuildGiftsBar(engine::Scene& scene, engine::RectTransform* parent, kit::At at);

}  // namespace scenes
