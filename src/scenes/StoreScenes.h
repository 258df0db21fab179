#pragma once
// The store "04 Additive Menus/00 Shared/Store/Store" (coins for a video, table themes) and
// the main menu's themes panel, which shows the same theme cards.

#include "platform/engine.h"
#include "scenes/kit/ScreenKit.h"

class MenuStoreController;
struct StoreThemeRow;

namespace scenes {

void BuildStore(engine::Scene& scene);
// Fills the main menu's themes panel (tab 1) under `panel`.
void BuildThemesPanel(engine::Scene& scene, engine::RectTransform* panel);
// The grid of theme cards at `top` (its top edge, in the parent's space) and the row
// templates of `store`, one per row of the "themeStore" asset.
void BuildThemeGrid(engine::Scene& scene, engine::RectTransform* parent, float top, MenuStoreController& store);
// A theme's table as its store card shows it, centred at `centre` and `scale` times the
// card's size: the swatch in its frame with one of the theme's tiles face down, one face up.
void ThemeTable(engine::Scene& scene, engine::RectTransform* parent, kit::At centre, float scale, const StoreThemeRow& row);

// Where things sit, in reference units from the top left, for scripts and tests.
namespace StoreLayout {
inline constexpr int kColumns = 3;
inline constexpr engine::Vector2 kCardSize{360, 410};
inline constexpr float kPitchX = 384, kPitchY = 420;
// A card's centre inside its grid, and the grid's width and height.
inline constexpr float CardX(int i) { return kPitchX * (i % kColumns + 0.5f); }
inline constexpr float CardY(int i) { return kPitchY * (i / kColumns + 0.5f); }
inline constexpr float kGridWidth = kPitchX * kColumns;
inline constexpr float kButtonDy = 148;  // the card's button below its centre
// The store's screen.
inline constexpr float kGridTop = 470;
inline constexpr float kCloseX = 100, kCloseY = 130;
inline constexpr float kTabsY = 390, kCoinsTabX = 360, kThemesTabX = 882;
inline constexpr float kWatchX = 621, kWatchY = 1540;
// A theme card's button on the store's screen and on the menu's themes panel.
inline constexpr float StoreButtonX(int i) { return (1242 - kGridWidth) / 2 + CardX(i); }
inline constexpr float StoreButtonY(int i) { return kGridTop + CardY(i) + kButtonDy; }
inline constexpr float kPanelGridTop = 236;
inline constexpr float PanelButtonY(int i) { return kPanelGridTop + CardY(i) + kButtonDy; }
}  // namespace StoreLayout

}  // namespace scenes
