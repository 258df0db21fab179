// The boneyard panel: a wooden tray with two rows of seven slots for tiles lying across,
// the shadow over the bottom row, the bouncing pointer and the counter bar on its rim.

#include "match/BoardRocksController.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes::game_screen {

using namespace engine;
using namespace GameScreenLayout;

BoardRocksController* BuildBoneyard(Scene& scene, RectTransform* root, bool art) {
  constexpr kit::At shown{621, kBoneyardY};
  constexpr Vector2 panelSize{1160, kBoneyardHeight};
  constexpr kit::At middle = kit::Middle(panelSize);
  GameObject& panel = kit::Place(scene, "Boneyard", root, shown, panelSize);
  BoardRocksController& board = panel.AddComponent<BoardRocksController>();
  // Above the table's tiles (14) while shown, below its own tiles (20).
  board.canvas = &panel.AddComponent<Canvas>();
  board.canvas->sortingOrder = 18;
  board.board = &panel.transform();
  Image& tray = kit::Picture(scene, "Tray", &panel.transform(), middle, panelSize, art ? "Game/boneyard_panel" : "");
  tray.raycastTarget = true;  // a press on the tray does not fall through to the table

  const float rowY = kBoneyardRowGap / 2;
  constexpr Vector2 rowSize{1080, 80};
  GameObject& bottom = kit::Place(scene, "BottomRow", &panel.transform(), middle.Offset(0, rowY), rowSize);
  GameObject& top = kit::Place(scene, "TopRow", &panel.transform(), middle.Offset(0, -rowY), rowSize);
  board.bottomRowAnchor = &bottom.transform();
  board.topRowAnchor = &top.transform();
  // Slot positions are read as local positions of the row their tile is parented under,
  // so both rows' slots sit at y 0 of their row.
  for (int k = 0; k < 14; ++k) {
    RectTransform* row = k < 7 ? &bottom.transform() : &top.transform();
    GameObject& slot = kit::Place(scene, "Slot" + std::to_string(k), row,
                                  kit::Middle(rowSize).Offset(((k % 7) - 3) * kBoneyardSlotSpacing, 0), {10, 10});
    board.rocksPositionList.emplace_back(&slot.transform());
  }
  // The shadow darkens the bottom row as the top row fills, so the rows read as stacked.
  Image& shadow = kit::Picture(scene, "Shadow", &bottom.transform(), kit::Middle(rowSize).Offset(0, 4), {1060, 90},
                               art ? "Game/row_shadow" : "");
  shadow.color = Color(0, 0, 0, 0);
  board.rockShadow = &shadow;
  shadow.transform().SetAsLastSibling();

  // Off the left edge while hidden; the deal fills the panel where it is shown first.
  GameObject& hiddenAnchor = kit::Place(scene, "BoneyardHidden", root, shown.Offset(-1300, 0), {10, 10});
  GameObject& shownAnchor = kit::Place(scene, "BoneyardShown", root, shown, {10, 10});
  board.hiddenAnchor = &hiddenAnchor.transform();
  board.shownAnchor = &shownAnchor.transform();

  // The pointer on the tray's top right corner nods towards the tiles: draw one.
  Image& pointer =
      kit::Picture(scene, "Pointer", &panel.transform(), middle.Offset(515, -100), {110, 110}, art ? "Game/pointer" : "");
  pointer.color = Color(1, 1, 1, 0);
  board.pointerImage = &pointer;

  // The counter bar sits on the tray's top rim.
  GameObject& bar = kit::Place(scene, "CounterBar", &panel.transform(), {middle.x, -10}, {240, 70});
  if (art) {
    kit::Picture(scene, "Bar", &bar.transform(), {120, 35}, {240, 70}, "Game/counter_bar");
    kit::Label(scene, "Caption", &bar.transform(), {90, 35}, {150, 50}, {kTable, "Boneyard"},
               TableLabel(28, Color::FromHex(0xF6E7C1)));
  }
  board.RockCount =
      &kit::ValueLabel(scene, "Count", &bar.transform(), {198, 35}, {60, 50}, TableLabel(36, Color::FromHex(0xFFE08A)), "");
  board.RockCounterBarBoardYard = &bar;
  // Nothing to count while the set is still being shuffled; the deal's first tile shows it.
  bar.SetActive(false);
  return &board;
}

}  // namespace scenes::game_screen
