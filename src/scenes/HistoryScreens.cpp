// The games page and a game's hands and moves: a card over the screen below, a title, a
// close button the back key presses, and a scrolled list.

#include "kit/NavigationController.h"
#include "kit/ScrollRectContentItem.h"
#include "match/RockView.h"
#include "menus/GameHandsController.h"
#include "menus/GamesPageController.h"
#include "scenes/GameScreen.h"
#include "scenes/HistoryScenes.h"
#include "scenes/PanelLayout.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace HistoryLayout;

namespace {

constexpr const char* kTable = "Games";
constexpr int kSortingOrder = 62;
constexpr float kInnerWidth = kCardWidth - 120;  // inside the card's frame

Color Gold() { return Color::FromHex(0xFFE27A); }
Color Soft() { return Color::FromHex(0xAEB8E0); }

kit::LabelStyle Aligned(kit::LabelStyle style, TextAnchor alignment) {
  style.alignment = alignment;
  return style;
}

// The card, its title and the close button; the back key closes as the button does.
template <class Controller>
Controller& BuildCard(Scene& scene, const std::string& name, const char* title) {
  GameObject& root = kit::Stretch(scene, name, nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  kit::Veil(scene, r, 0.72f);
  kit::Picture(scene, "Card", r, {621, kCardY}, {kCardWidth, kCardHeight}, "Results/card");
  Controller& controller = root.AddComponent<Controller>();
  kit::Label(scene, "Title", r, {621, kTop + 90}, {760, 110}, {kTable, title},
             kit::Title().Size(80).Colors(Gold(), Color::FromHex(0x6B3A08)));
  engine::Button& close = kit::IconButton(scene, "Close", r, {kCloseX, kCloseY}, {120, 120}, "Results/close");
  close.onClick.Subscribe(controller, &Controller::OnCloseButtonClicked);
  kit::BackKey(root, close);
  return controller;
}

// A list filling the card from `top` down, rows `pitch` apart.
PanelScrollList List(Scene& scene, RectTransform* r, float top, float pitch) {
  const float height = kTop + kCardHeight - 40 - top;
  GameObject& list = kit::Place(scene, "List", r, {621, top + height / 2}, {kInnerWidth, height});
  PanelScrollList scrolling = BuildPanelScrollList(scene, list, pitch, -pitch / 4);
  scrolling.layout.paddingTop = 10;
  scrolling.layout.paddingBottom = 30;
  return scrolling;
}

// A tile as the table shows it, drawn over the card; it keeps its face in every language.
GameObject& BuildTile(Scene& scene, RectTransform* parent) {
  GameObject& tile = BuildGameRock(scene, parent);
  if (auto* rock = tile.GetComponent<RockView>()) {
    rock->canvas->sortingOrder = kSortingOrder + 1;
    if (rock->collider) rock->collider->SetEnabled(false);
  }
  kit::KeepLeftToRight(tile);
  return tile;
}

GameObject& BuildGameRow(Scene& scene, RectTransform* parent) {
  const Vector2 size{kInnerWidth, kRowPitch - 14};
  GameObject& row = kit::Place(scene, "Game", parent, kit::Middle(parent), size);
  kit::Picture(row, "Panels/stat_tile", kit::Fit::Fill, true);
  RectTransform* t = &row.transform();
  GameHistoryListing& listing = row.AddComponent<GameHistoryListing>();
  listing.button = row.AddComponent<engine::Button>();
  const kit::LabelStyle body = kit::Body().Size(38).Fill(Color::white()).Outline(Color::clear(), 0);
  const kit::LabelStyle soft = kit::Body().Size(32).Fill(Soft()).Outline(Color::clear(), 0);
  listing.opponentText = kit::ValueLabel(scene, "Opponent", t, {230, 62}, {400, 60}, Aligned(kit::Title().Size(44), TextAnchor::MiddleLeft));
  listing.dateText = kit::ValueLabel(scene, "Date", t, {230, 126}, {400, 50}, Aligned(soft, TextAnchor::MiddleLeft));
  listing.modeText = kit::ValueLabel(scene, "Mode", t, {560, 44}, {240, 56}, body);
  listing.kindText = kit::ValueLabel(scene, "Kind", t, {560, 96}, {240, 44}, kit::Body().Size(30).Fill(Gold()).Outline(Color::clear(), 0));
  listing.lengthText = kit::ValueLabel(scene, "Length", t, {560, 144}, {240, 50}, soft);
  listing.resultText = kit::ValueLabel(scene, "Result", t, {840, 62}, {220, 60}, kit::Title().Size(46));
  listing.pointsText = kit::ValueLabel(scene, "Points", t, {840, 126}, {220, 50}, soft);
  auto& item = row.AddComponent<ZelboHelpers::ScrollRectContentItem>();
  for (Text* label : {listing.opponentText.get(), listing.dateText.get(), listing.modeText.get(),
                      listing.kindText.get(), listing.lengthText.get(), listing.resultText.get(), listing.pointsText.get()})
    item.cullingTargetObjects.emplace_back(&label->gameObject());
  return row;
}

GameObject& BuildMoveRow(Scene& scene, RectTransform* parent) {
  const Vector2 size{kInnerWidth, kMovePitch - 10};
  GameObject& row = kit::Place(scene, "Move", parent, kit::Middle(parent), size);
  RectTransform* t = &row.transform();
  GameMoveListing& listing = row.AddComponent<GameMoveListing>();
  const kit::LabelStyle body = kit::Body().Size(38).Fill(Color::white()).Outline(Color::clear(), 0);
  listing.numberText = kit::ValueLabel(scene, "Number", t, {70, size.y / 2}, {100, 60}, kit::Counter().Size(40).Fill(Soft()));
  listing.whoText = kit::ValueLabel(scene, "Who", t, {270, size.y / 2}, {280, 60}, Aligned(body, TextAnchor::MiddleLeft));
  listing.actionText = kit::ValueLabel(scene, "Action", t, {615, size.y / 2}, {390, 60}, Aligned(body, TextAnchor::MiddleLeft));
  // The tile lies along the row, as on the line.
  GameObject& slot = kit::Place(scene, "Tile", t, {880, size.y / 2}, {scenes::GameScreenLayout::kRockWidth, scenes::GameScreenLayout::kRockHeight});
  slot.transform().localEulerAngles = {0, 0, 90};
  slot.transform().localScale = {0.55f, 0.55f, 1};
  listing.tileSlot = slot.transform();
  auto& item = row.AddComponent<ZelboHelpers::ScrollRectContentItem>();
  item.cullingTargetObjects = {&listing.numberText->gameObject(), &listing.whoText->gameObject(),
                               &listing.actionText->gameObject(), &slot};
  return row;
}

// A hand's tiles side by side, centred at `y`, in the order they were dealt in every language.
RectTransform& Hand(Scene& scene, RectTransform* r, const std::string& name, float y) {
  GameObject& hand = kit::Place(scene, name, r, {621, y}, {kInnerWidth, 170});
  kit::KeepLeftToRight(hand);
  return hand.transform();
}

}  // namespace

void BuildGamesPage(Scene& scene) {
  GamesPageController& page = BuildCard<GamesPageController>(scene, "Games", "GamesTitle");
  RectTransform* r = &page.transform();
  PanelScrollList list = List(scene, r, kListTop, kRowPitch);
  page.rowsContainer = list.rows;
  page.rowTemplate = Template(BuildGameRow);
  GameObject& empty = kit::Place(scene, "Empty", r, {621, kCardY}, {900, 200});
  kit::Label(scene, "Label", &empty.transform(), {450, 100}, {900, 200}, {kTable, "NoGames"},
             kit::Body().Size(44).Fill(Soft()));
  page.emptyNote = empty;
}

void BuildGameHands(Scene& scene) {
  GameHandsController& view = BuildCard<GameHandsController>(scene, "Hands", "HandsTitle");
  RectTransform* r = &view.transform();
  const kit::LabelStyle caption = kit::Body().Size(40).Fill(Gold()).Outline(Color::clear(), 0);
  view.summaryText = kit::ValueLabel(scene, "Summary", r, {621, kSummaryY}, {kInnerWidth, 56},
                                     kit::Body().Size(38).Fill(Soft()).Outline(Color::clear(), 0));
  kit::Label(scene, "Your hand", r, {621, kPlayerHandY - 125}, {kInnerWidth, 56}, {kTable, "YourHand"}, caption);
  view.computerName = kit::ValueLabel(scene, "Their hand", r, {621, kComputerHandY - 125}, {kInnerWidth, 56}, caption);
  view.playerHand = Hand(scene, r, "Player hand", kPlayerHandY);
  view.computerHand = Hand(scene, r, "Computer hand", kComputerHandY);
  kit::Label(scene, "Moves", r, {621, kMovesTop - 40}, {kInnerWidth, 56}, {kTable, "Moves"}, caption);
  PanelScrollList list = List(scene, r, kMovesTop, kMovePitch);
  view.movesContainer = list.rows;
  view.moveTemplate = Template(BuildMoveRow);
  view.tileTemplate = Template(BuildTile);
  GameObject& empty = kit::Place(scene, "Empty", r, {621, kCardY}, {900, 200});
  kit::Label(scene, "Label", &empty.transform(), {450, 100}, {900, 200}, {kTable, "NoGames"},
             kit::Body().Size(44).Fill(Soft()));
  empty.SetActive(false);
  view.emptyNote = empty;
}

}  // namespace scenes
