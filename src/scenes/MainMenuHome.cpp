#include "localization/ButtonShrinkAnim.h"
#include "localization/ScreenOrientationManager.h"
#include "menus/MainMainController.h"
#include "menus/MainSceneAnimation.h"
#include "menus/PlayerNameLabel.h"
#include "progression/HeartsView.h"
#include "progression/GiftsBar.h"
#include "rewards/CoinsView.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/ResultScenes.h"
#include "scenes/SettingsScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "MainMenu";

// The counters' row (avatar, name, coins, hearts, settings) hangs from the panel's top edge
// in a bar the screen's orientation manager lowers past a notch or a bar. Places in the row
// are given in the panel's space.
constexpr float kTopBarDrop = 24;  // the bar's resting distance below the top edge
constexpr engine::Vector2 kTopBarSize{1242, 420};
// The bar's centre: half its width across, and half its height of 420 below the 24-unit drop, so y
// is 234 and the top edge rests at 24.
constexpr kit::At kTopBarAt{621, kTopBarDrop + 210};
constexpr kit::At InBar(float x, float y) { return kit::Within({x, y}, kTopBarAt, kTopBarSize); }

// The avatar in its gold ring; the whole disc opens the profile.
Image& BuildAvatar(Scene& scene, RectTransform* bar, MainMainController& menu) {
  using namespace MainMenuLayout;
  const Vector2 size{kAvatarSize, kAvatarSize};
  Button& button = kit::IconButton(scene, "Avatar", bar, InBar(kAvatarX, kAvatarY), size, "Game/avatar_disc");
  RectTransform* a = &button.transform();
  // At 84% of the 210-unit disc the picture is about 176 across, which leaves room for the ring;
  // the frame is added afterwards so that it lies over the picture's edge.
  Image& picture = kit::Picture(scene, "Picture", a, kit::Middle(size), size * 0.84f, "Avatars/0", kit::Fit::KeepAspect);
  kit::Picture(scene, "Frame", a, kit::Middle(size), size, "Game/avatar_frame");
  button.onClick.Subscribe(menu, &MainMainController::OnPlayerProfileButtonClick);
  // The settings under the counters, where a thumb finds them.
  kit::IconButton(scene, "Settings", bar, InBar(SettingsLayout::kGearX, SettingsLayout::kGearY), {120, 120},
                  "Settings/gear")
      .onClick.Subscribe(menu, &MainMainController::OnSettingsButtonClick);
  return picture;
}

void BuildName(Scene& scene, RectTransform* bar) {
  using namespace MainMenuLayout;
  // Centred at x 450 and 340 wide, the plate spans 280 to 620: clear of the avatar, which ends at
  // 255, and of the coins pill, which starts at 705.
  GameObject& plate = kit::Place(scene, "Name", bar, InBar(kAvatarX + 300, kCountersY), {340, 84});
  kit::Picture(plate, "Menu/name_plate");
  Text& name = kit::ValueLabel(scene, "Text", &plate.transform(), {170, 40}, {300, 70}, kit::Counter().Size(44));
  plate.AddComponent<PlayerNameLabel>().nameText = name;
}

RectTransform& BuildCoins(Scene& scene, RectTransform* bar) {
  using namespace MainMenuLayout;
  const Vector2 size = kCoinsPillSize;
  GameObject& pill = kit::Place(scene, "Coins", bar, InBar(kCoinsX, kCountersY), size);
  CoinsView& view = pill.AddComponent<CoinsView>();
  view.coinsCountText = CounterPill(scene, pill, size, "Menu/coin", kCoinsIconSize);
  Button& open = pill.AddComponent<Button>();
  open.onClick.Subscribe(view, &CoinsView::OnCoinsButtonClick);
  return pill.transform();
}

void BuildHearts(Scene& scene, RectTransform* bar) {
  using namespace MainMenuLayout;
  const Vector2 size = kHeartsPillSize;
  GameObject& pill = kit::Place(scene, "Hearts", bar, InBar(kHeartsX, kCountersY), size);
  HeartsView& view = pill.AddComponent<HeartsView>();
  view.heartsCountText = CounterPill(scene, pill, size, "Results/heart_full", kHeartsIconSize);
  // The plus hangs on the bar, not in the pill, 40 units below the pill's centre and over its
  // right end. The view receives the button; no handler is subscribed here.
  view.moreheartsButton = kit::IconButton(scene, "More hearts", bar, InBar(kHeartsPlusX, kCountersY + 40), {64, 64},
                                          "Results/plus");
}

}  // namespace

// Dresses a bare object as a pill and returns the number's label for a view to update. On the
// 270-wide coins pill the count is centred at 155 and 140 wide, spanning 85 to 225; a pill must be
// wider than 130 to leave the label any width.
Text& CounterPill(Scene& scene, GameObject& pill, Vector2 size, const std::string& icon, float iconSize) {
  kit::Picture(pill, "Menu/counter_pill", kit::Fit::Fill, true);
  RectTransform* p = &pill.transform();
  // BuildMegaGift finds this child by the name "Icon" to learn where its coins land, so the name
  // must change in both places. The coins icon, 104 across and centred at x 40, overhangs the
  // pill's left edge by 12.
  kit::Picture(scene, "Icon", p, {size.y / 2 - 6, size.y / 2}, {iconSize, iconSize}, icon, kit::Fit::KeepAspect);
  return kit::ValueLabel(scene, "Count", p, {size.x / 2 + 20, size.y / 2 - 2}, {size.x - 130, size.y - 16},
                         kit::Counter().Size(50));
}

void BuildHomePanel(Scene& scene, RectTransform* panel, MainMainController& menu) {
  using namespace MainMenuLayout;
  // First on the panel: the bar takes its place before the entrance records where the
  // coins come to rest.
  ScreenOrientationManager& orientation = panel->gameObject().AddComponent<ScreenOrientationManager>();
  // The bar keeps to the screen's top edge; the orientation manager lowers it inside its layer.
  RectTransform* topEdge = kit::EdgeLayer(scene, "Top edge", panel, kit::Edge::Top);
  GameObject& topBar = kit::Place(scene, "Top bar", topEdge, kTopBarAt, kTopBarSize);
  RectTransform* bar = &topBar.transform();
  bar->anchorMin = bar->anchorMax = {0.5f, 1};
  bar->pivot = {0.5f, 1};
  bar->anchoredPosition = {0, -kTopBarDrop};
  orientation.coinsContainer = bar;
  menu.PlayerAvatar = BuildAvatar(scene, bar, menu);
  BuildName(scene, bar);
  RectTransform& coins = BuildCoins(scene, bar);
  BuildHearts(scene, bar);

  GameObject& logo = kit::Place(scene, "Logo", panel, {621, 620}, {900, 760});
  RectTransform* l = &logo.transform();
  kit::Picture(scene, "Emblem", l, {450, 270}, {900, 620}, "Menu/logo", kit::Fit::KeepAspect);
  GameObject& banner = kit::Place(scene, "Banner", l, {450, 620}, {860, 190});
  kit::Picture(banner, "Menu/logo_ribbon", kit::Fit::KeepAspect);
  kit::Label(scene, "Title", &banner.transform(), {430, 70}, {620, 124}, {kTable, "Title"},
             kit::Title().Size(112).Colors(Color::white(), Color::FromHex(0x5E0E16)));

  RectTransform& fan = kit::Place(scene, "Tiles", panel, {621, 1150}, {660, 400}).transform();
  kit::Picture(fan.gameObject(), "Menu/tiles_fan", kit::Fit::KeepAspect);

  kit::BuiltButton play = kit::Button(scene, "Play", panel, {kPlayX, kPlayY}, {700, 240}, "Menu/play_button",
                                      {kTable, "Play"}, kit::ButtonText().Size(112));
  play.button.onClick.Subscribe(menu, &MainMainController::OnPlayButtonClick);
  play.button.gameObject().AddComponent<ButtonShrinkAnim>();  // squeezes with a click when pressed
  kit::Button(scene, "Free play", panel, {kFreePlayX, kFreePlayY}, {230, 180}, "Results/button_blue",
              {kTable, "FreePlay"}, kit::ButtonText().Size(50))
      .button.onClick.Subscribe(menu, &MainMainController::OnFreePlayButtonClick);

  // The gifts bar's place: the streak towards the mega gift.
  GameObject& gifts = kit::Place(scene, "Gifts", panel, {621, 1760}, {1060, 230});
  kit::Picture(gifts, "Menu/gifts_plate");
  RectTransform* g = &gifts.transform();
  kit::Label(scene, "Line", g, {530, 62}, {960, 70}, {kTable, "GiftsBarLine"}, kit::Body().Size(46));
  BuildGiftsBar(scene, g, {490, 150});

  // Entrance: Play springs up from below the screen, the coins drop in from above.
  MainSceneAnimation& entrance = panel->gameObject().AddComponent<MainSceneAnimation>();
  entrance.logoTransform = l;
  entrance.coinsTransform = coins;
  entrance.dominoesTransform = fan;
  entrance.playSoloTransform = play.button.transform();
  // Off the screen's real edges, whatever its shape.
  entrance.playSoloStartTransform =
      kit::Anchor(kit::Place(scene, "Play start", panel, {kPlayX, 2500}, {10, 10}), kit::Edge::Bottom).transform();
  entrance.coinsStartPosition =
      kit::Anchor(kit::Place(scene, "Coins start", panel, {kCoinsX, -160}, {10, 10}), kit::Edge::Top).transform();
  entrance.EnteryTransform = g;
  GameObject& block = kit::Stretch(scene, "Touch block", panel, 600);
  Image& veil = block.AddComponent<Image>();
  veil.color = Color(0, 0, 0, 0);
  block.SetActive(false);
  entrance.blockButton = block;
}

}  // namespace scenes
