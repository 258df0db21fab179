// The theme cards of the store and of the main menu's themes panel: the theme's table with
// one of its tiles face down and one face up, its name, and the buy button, the use button
// or the in-use ribbon.

#include "match/App.h"
#include "match/RockView.h"
#include "rewards/MenuStoreController.h"
#include "rewards/StoreThemeElement.h"
#include "rewards/StoreThemeRows.h"
#include "scenes/GameScreen.h"
#include "scenes/StoreScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace StoreLayout;

namespace {

constexpr const char* kTable = "Store";
constexpr float kPreviewScale = 1.05f;

// A real tile of the game, showing the theme, kept out of the touch input and drawn in the
// card's own order.
void PreviewTile(Scene& scene, RectTransform* parent, kit::At at, const ThemeView* theme, int up, int down) {
  // The tile comes from the same builder the game uses and must carry a RockView, which the calls
  // below need.
  GameObject& obj = BuildGameRock(scene, parent);
  obj.transform().anchoredPosition = kit::ToAnchored(parent, at);
  obj.transform().localScale = Vector3(kPreviewScale, kPreviewScale, 1);
  RockView* rock = obj.GetComponent<RockView>();
  // With its own sorting on, the tile's canvas would ignore its place in the card and could cover
  // the frame that is added after it.
  if (rock->canvas) rock->canvas->overrideSorting = false;
  rock->SetPickable(false);
  rock->SetRockDotsNumber(up, down);
  // The dot sum picks the side: 5 and 2 are shown face up, while 0 and 0 go through TurnRock. A
  // double blank therefore can't be shown face up through this helper.
  if (up + down > 0) rock->ShowRockDots();
  else rock->TurnRock();
  if (theme) rock->SetTheme(*theme);
}

GameObject& BuildThemeCard(Scene& scene, RectTransform* parent, const StoreThemeRow& data, int slot) {
  GameObject& card = kit::Place(scene, "Theme " + std::to_string(slot), parent, {CardX(slot), CardY(slot)}, kCardSize);
  kit::Picture(card, "Store/theme_card");
  RectTransform* c = &card.transform();
  StoreThemeElement& row = card.AddComponent<StoreThemeElement>();
  row.themeId = data.themeId;
  row.themeIndex = data.themeIndex;
  row.themePrice = data.themePrice;

  const auto& themes = App::Instance()->themes;
  // Without a theme list, or with an index past its end, the theme is null: the card is still
  // built and its tiles skip SetTheme.
  const ThemeView* theme = themes && data.themeIndex < static_cast<int>(themes->themesList.size())
                               ? &themes->themesList[data.themeIndex]
                               : nullptr;
  kit::Picture(scene, "Table", c, {180, 120}, {306, 206}, data.swatch);
  PreviewTile(scene, c, {118, 120}, theme, 0, 0);
  PreviewTile(scene, c, {242, 120}, theme, 5, 2);
  // Comes after the table and the tiles to lie over their edges; at 320 by 220 it reaches 7 units
  // past the 306 by 206 table on each side.
  kit::Picture(scene, "Frame", c, {180, 120}, {320, 220}, "Store/window_frame");
  // The text key is "Theme" plus the row's name, so a new theme needs an entry with that key in
  // the table.
  kit::Label(scene, "Name", c, {180, 268}, {330, 64}, {kTable, "Theme" + data.themeName}, kit::Title().Size(50));

  // The centre is at 205 + 148 = 353 in a card 410 high. Buy, use and the ribbon share this spot,
  // so the row gets a reference to each and one at a time should show.
  const kit::At button{180, kCardSize.y / 2 + kButtonDy};
  Button& buy = kit::IconButton(scene, "Buy", c, button, {270, 100}, "Results/button_gold");
  RectTransform* b = &buy.transform();
  kit::Picture(scene, "Coin", b, {52, 48}, {72, 72}, "Menu/coin", kit::Fit::KeepAspect);
  row.priceText = kit::ValueLabel(scene, "Price", b, {160, 46}, {170, 80}, kit::ButtonText().Size(52));
  row.buyButton = &buy.gameObject();
  kit::BuiltButton use = kit::Button(scene, "Use", c, button, {270, 100}, "Results/button_green", {kTable, "Use"},
                                kit::ButtonText().Size(52));
  row.useButton = &use.button.gameObject();
  GameObject& mark = kit::Place(scene, "In use", c, button, {270, 92});
  kit::Picture(mark, "Store/in_use");
  kit::Label(scene, "Text", &mark.transform(), {160, 44}, {180, 70}, {kTable, "InUse"}, kit::ButtonText().Size(44));
  row.selectedObject = &mark;
  return card;
}

}  // namespace

void BuildThemeGrid(Scene& scene, RectTransform* parent, float top, MenuStoreController& store) {
  const std::vector<StoreThemeRow> rows = LoadStoreThemeRows();
  const int count = static_cast<int>(rows.size());
  // Rounds the row count up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, 1260 high, and no
  // cards give height 0.
  const float height = kPitchY * ((count + kColumns - 1) / kColumns);
  // Placement goes by the centre, so half the height is added to keep the top edge at `top`
  // however many rows there are.
  GameObject& grid = kit::Place(scene, "Themes", parent, {kit::Middle(parent).x, top + height / 2}, {kGridWidth, height});
  store.themesContainer = grid.transform();
  for (int i = 0; i < count; ++i) {
    // Stores a builder, not a card. It copies the row because `rows` ends with this function, and
    // it keeps i so that the card lands in its own slot whenever the builder runs.
    store.storeThemeElements.emplace_back([data = rows[i], i](Scene& s, RectTransform* p) -> GameObject& {
      return BuildThemeCard(s, p, data, i);
    });
  }
}

}  // namespace scenes
