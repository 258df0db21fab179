// The boneyard panel: a wooden tray with two rows of seven slots for tiles lying across,
// the shadow over the bottom row, the bouncing pointer and the counter bar on its rim.

#include "match/BoardRocksController.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes::game_screen {

using namespace engine;
using namespace GameScreenLayout;

BoardRocksController* BuildBoneyard(Scene& scene, RectTransform* root, bool art) {
  const Vector2 shown = FromTopLeft(621, kBoneyardY);
  const Vector2 panelSize{1160, kBoneyardHeight};
  GameObject& panel = Place(scene, "Boneyard", root, shown, panelSize);
  BoardRocksController& board = panel.AddComponent<BoardRocksController>();
  // Above the table's tiles (14) while shown, below its own tiles (20).
  board.canvas = &panel.AddComponent<Canvas>();
  board.canvas->sortingOrder = 18;
  board.board = &panel.transform();
  Image& tray = Picture(scene, "Tray", &panel.transform(), art ? "Game/boneyard_panel" : "", {}, panelSize);
  tray.raycastTarget = true;  // a press on the tray does not fall through to the table

  const float rowY = kBoneyardRowGap / 2;
  GameObject& bottom = Place(scene, "BottomRow", &panel.transform(), {0, -rowY}, {1080, 80});
  GameObject& top = Place(scene, "TopRow", &panel.transform(), {0, rowY}, {1080, 80});
  board.bottomRowAnchor = &bottom.transform();
  board.topRowAnchor = &top.transform();
  // Slot positions are read as local positions of the row their tile is parented under,
  // so both rows' slots sit at y 0 of their row.
  for (int k = 0; k < 14; ++k) {
    RectTransform* row = k < 7 ? &bottom.transform() : &top.transform();
    GameObject& slot = Place(scene, "Slot" + std::to_string(k), row, {((k % 7) - 3) * kBoneyardSlotSpacing, 0}, {10, 10});
    board.rocksPositionList.emplace_back(&slot.transform());
  }
  // The shadow darkens the bottom row as the top row fills, so the rows read as stacked.
  Image& shadow = Picture(scene, "Shadow", &bottom.transform(), art ? "Game/row_shadow" : "", {0, -4}, {1060, 90});
  shadow.color = Color(0, 0, 0, 0);
  board.rockShadow = &shadow;
  shadow.transform().SetAsLastSibling();

  // Off the left edge while hidden; the deal fills the panel where it is shown first.
  GameObject& hiddenAnchor = Place(scene, "BoneyardHidden", root, {shown.x - 1300, shown.y}, {10, 10});
  GameObject& shownAnchor = Place(scene, "BoneyardShown", root, shown, {10, 10});
  board.hiddenAnchor = &hiddenAnchor.transform();
  board.shownAnchor = &shownAnchor.transform();

  // The pointer on the tray's top right corner nods towards the tiles: draw one.
  Image& pointer = Picture(scene, "Pointer", &panel.transform(), art ? "Game/pointer" : "", {515, 100}, {110, 110});
  pointer.color = Color(1, 1, 1, 0);
  board.pointerImage = &pointer;

  GameObject& bar = Place(scene, "CounterBar", &panel.transform(), {0, panelSize.y / 2 + 10}, {240, 70});
  if (art) {
    Picture(scene, "Bar", &bar.transform(), "Game/counter_bar", {}, {240, 70});
    Label(scene, "Caption", &bar.transform(), {-30, 0}, {150, 50}, "Boneyard", 28, Color::FromHex(0xF6E7C1));
  }
  board.RockCount = &Label(scene, "Count", &bar.transform(), {78, 0}, {60, 50}, "14", 36, Color::FromHex(0xFFE08A));
  board.RockCounterBarBoardYard = &bar;
  return &board;
}

}  // namespace scenes::game_screen
