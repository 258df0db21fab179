// The two-player game screen: the felt and its washes around the table, the pause button,
// the banner marks and the debug keys.

#include "scenes/GameScreen.h"

#include "kit/LayoutController.h"
#include "match/GameModuleController.h"
#include "match/MatchDebugKeys.h"
#include "match/PlayerView.h"
#include "match/ThemesViewController.h"
#include "scenes/GameScreenParts.h"
#include "scenes/GameTable.h"

namespace scenes {

using namespace engine;
using namespace game_screen;
using namespace GameScreenLayout;

void BuildGameScreen(Scene& scene) {
  const kit::At centre{621, 1104};
  GameObject& rootObj = kit::Place(scene, "TwoPlayerPortrait", nullptr, centre, {1242, 2208});
  rootObj.AddComponent<Canvas>();
  // Tells the felt's surround when the window changes shape.
  rootObj.AddComponent<ZelboHelpers::LayoutController>();
  RectTransform* root = &rootObj.transform();

  // The felt (carried on into a window's margins), then the washes that keep the seats'
  // rows readable.
  Image& background = kit::Picture(scene, "Background", root, centre, {1242, 2208}, "Table/b1");
  kit::Anchor(background.gameObject(), kit::Edge::Cover);
  kit::ExtendToWindowEdges(scene, background.gameObject());
  kit::Anchor(kit::Picture(scene, "TopBand", root, {621, 190}, {1242, 380}, "Game/band_top").gameObject(),
              kit::Edge::Top);
  kit::Anchor(kit::Picture(scene, "BottomBand", root, {621, 2018}, {1242, 380}, "Game/band_bottom").gameObject(),
              kit::Edge::Bottom);

  const GameTable table = BuildGameTable(scene, root);
  GameModuleController& driver = *table.driver;
  table.themes->backgroundImage = &background;
  PlayerView& human = *table.seats.front();

  // With a banner advertisement at the bottom, the human's row and the table would move up
  // to these marks (target 0); without one they stay where they are (target 1).
  RectTransform* humanRow = &human.transform();
  auto marks = [&](const std::string& name, RectTransform* of, float lift) {
    std::vector<Ref<RectTransform>> out;
    for (int k = 0; k < 2; ++k) {
      // Beside what it marks, so it follows the same edge.
      GameObject& mark =
          kit::Place(scene, name + (k == 0 ? "WithBanner" : "WithoutBanner"), of->parent(), centre, {10, 10});
      const Vector3 at = of->position();
      mark.transform().SetPosition({at.x, at.y + (k == 0 ? lift : 0), 0});
      out.emplace_back(&mark.transform());
    }
    return out;
  };
  driver.mainPlayerTable = humanRow;
  driver.mainPlayerTable_Targets = marks("HumanRow", humanRow, 110);
  driver.RockTable = table.frame;
  driver.RockTable_Targets = marks("Table", table.frame, 60);
  driver.RockPosition = human.handAnchor;
  driver.RockPosition_Targets = marks("HandRow", human.handAnchor.get(), 110);

  kit::IconButton(scene, "PauseButton", table.top, {kPauseX, kPauseY}, {124, 124}, "Game/pause")
      .onClick.Subscribe(driver, &GameModuleController::OnPauseButtonClick);

  BuildPointsBoard(scene, root, *table.rules);

  // The table, its seats and hands and the pause button keep their places in every
  // language; the tutorial's cards read from the right in Arabic, as every screen does.
  for (RectTransform* part : root->children()) kit::KeepLeftToRight(part->gameObject());
  BuildGameTutorial(scene, root, driver);
  driver.gameObject().AddComponent<MatchDebugKeys>();
}

}  // namespace scenes
