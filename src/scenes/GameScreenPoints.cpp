// The scores on the table in a game that scores its plays, and the call of each scoring play.

#include "match/GameController.h"
#include "match/PointsBoard.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes::game_screen {

using namespace engine;
using namespace GameScreenLayout;

void BuildPointsBoard(Scene& scene, RectTransform* root, GameController& rules) {
  GameObject& holder = kit::Place(scene, "Points", root, {621, 1104}, {1242, 2208});
  PointsBoard& board = holder.AddComponent<PointsBoard>();
  board.gameController = rules;

  constexpr Vector2 plateSize{720, 76};
  GameObject& plate = kit::Place(scene, "Scores", &holder.transform(), {621, kPointsY}, plateSize);
  kit::Picture(plate, "Game/name_plate");
  board.scoresText = kit::ValueLabel(scene, "Text", &plate.transform(), kit::Middle(plateSize), {680, 60},
                                     TableLabel(38, Color::FromHex(0xFFE08A)));

  // Seat order of the rules: the human's seat first, then the computer's.
  for (const float y : {kHumanCallY, kComputerCallY})
    board.callPlaces.emplace_back(
        &kit::Place(scene, y == kHumanCallY ? "HumanCall" : "ComputerCall", &holder.transform(), {621, y}, {10, 10})
             .transform());
  GameObject& call = kit::Place(scene, "Call", &holder.transform(), {621, kHumanCallY}, {320, 150});
  CanvasGroup& group = call.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  group.alpha = 0;
  board.callGroup = group;
  board.callText = kit::ValueLabel(scene, "Text", &call.transform(), {160, 75}, {320, 150},
                                   TableLabel(110, Color::FromHex(0xFFD84A)));
}

}  // namespace scenes::game_screen
