// The store over the screen that opened it: the coin counter, the coins and themes tabs, a
// video for coins, the theme cards, and the not-enough-coins and no-internet notices.

#include "kit/NavigationController.h"
#include "rewards/CoinsView.h"
#include "rewards/MenuStoreController.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/StoreScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace StoreLayout;

namespace {

constexpr const char* kTable = "Store";
// Set on the root canvas: canvases with a lower order are drawn beneath the store.
constexpr int kSortingOrder = 80;

// The coin counter; tapping it opens the store, one more level up when already in one.
CoinsView& BuildCoins(Scene& scene, RectTransform* parent) {
  using namespace MainMenuLayout;
  GameObject& pill = kit::Place(scene, "Coins", parent, {kCoinsX, kCountersY}, kCoinsPillSize);
  CoinsView& view = pill.AddComponent<CoinsView>();
  view.coinsCountText = CounterPill(scene, pill, kCoinsPillSize, "Menu/coin", kCoinsIconSize);
  return view;
}

GameObject& Notice(Scene& scene, RectTransform* parent, const std::string& name, kit::At at, LocalizedString text,
                   const std::string& icon = {}, Vector2 size = {860, 180}) {
  GameObject& notice = kit::Place(scene, name, parent, at, size);
  kit::Picture(notice, "Rewards/notice");
  RectTransform* n = &notice.transform();
  // An icon takes 150 units on the left and the text is centred in what remains. At 940 by 260
  // with an icon, the text is 730 wide around x 545, from 180 to 910, and the icon ends at 155. At
  // the default width of 860 without one, it is 800 wide around 430.
  const float iconSpace = icon.empty() ? 0 : 150;
  if (!icon.empty()) kit::Picture(scene, "Icon", n, {95, size.y / 2}, {120, 120}, icon, kit::Fit::KeepAspect);
  kit::Label(scene, "Text", n, {(size.x + iconSpace) / 2, size.y / 2 - 2}, {size.x - 60 - iconSpace, size.y - 40}, text,
             kit::Title().Size(64));
  // Starts hidden; the callers store the returned object in the controller, which can then show
  // it.
  notice.SetActive(false);
  return notice;
}

GameObject& BuildCoinsPanel(Scene& scene, RectTransform* r, MenuStoreController& store) {
  // The card's top edge is at 550 on the screen; the button sits where the layout names it.
  GameObject& panel = kit::Place(scene, "Coins panel", r, {621, kGridTop + 840}, {1242, 1680});
  RectTransform* p = &panel.transform();
  // The panel's centre at kGridTop + 840 and its height of 1680 put its top edge at kGridTop. The
  // card's top is 700 - 620 = 80 below that, hence 470 + 80 = 550.
  GameObject& card = kit::Place(scene, "Card", p, {621, 700}, {1000, 1240});
  kit::Picture(card, "Results/card");
  RectTransform* c = &card.transform();
  kit::Label(scene, "Title", c, {500, 120}, {820, 140}, {kTable, "FreeCoins"},
             kit::Title().Size(104).Colors(Color::FromHex(0xFFD95A), Color::FromHex(0x5A3A08)));
  kit::Picture(scene, "Rays", c, {500, 470}, {760, 760}, "Menu/rays", kit::Fit::KeepAspect);
  kit::Picture(scene, "Pile", c, {500, 470}, {520, 420}, "Store/coins_pile", kit::Fit::KeepAspect);
  kit::Label(scene, "Line", c, {500, 800}, {860, 150},
             LocalizedString(kTable, "WatchLine").Arg("0", MenuStoreController::kAdReward), kit::Body().Size(54));
  // The layout gives the button's centre on the screen. The card's left edge is at 621 - 500 = 121
  // and its top at 550, so taking those away gives (500, 990) inside the card. If the card moves,
  // both numbers must follow, or the button leaves the place that kWatchX and kWatchY name.
  Button& button = kit::IconButton(scene, "Watch", c, {kWatchX - 121, kWatchY - 550}, {620, 180}, "Results/button_green");
  RectTransform* b = &button.transform();
  kit::Picture(scene, "Video", b, {110, 90}, {130, 130}, "Store/video", kit::Fit::KeepAspect);
  // The same constant fills this label and the line above it, so both quote one reward.
  kit::Label(scene, "Text", b, {370, 88}, {420, 130}, LocalizedString(kTable, "Watch").Arg("0", MenuStoreController::kAdReward),
             kit::ButtonText().Size(70));
  button.onClick.Subscribe(store, &MenuStoreController::OnRewardedCoinsClick);
  return panel;
}

Image& Tab(Scene& scene, RectTransform* r, const char* name, float x, const char* entry, GameObject& panel,
           GameObject& other, bool coins, MenuStoreController& store) {
  kit::BuiltButton tab = kit::Button(scene, name, r, {x, kTabsY}, {500, 150}, "Store/tab_off", {kTable, entry},
                                kit::ButtonText().Size(64));
  // The switcher lives on the button's own object and knows both panels; the two tabs are mirror
  // images, with panel and other swapped.
  StoreTabButton& switcher = tab.button.gameObject().AddComponent<StoreTabButton>();
  switcher.panel = panel;
  switcher.otherPanel = other;
  switcher.coinsTab = coins;
  switcher.store = store;
  tab.button.onClick.Subscribe(switcher, &StoreTabButton::OnClick);
  // Relies on kit::Button having put an Image on the button's object; the controller keeps it as
  // the tab's picture.
  return *tab.button.gameObject().GetComponent<Image>();
}

}  // namespace

void BuildStore(Scene& scene) {
  GameObject& root = kit::Stretch(scene, scene.name(), nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  RectTransform* r = &root.transform();
  root.AddComponent<ZelboHelpers::NavigationController>();
  kit::Veil(scene, r, 0.85f);
  MenuStoreController& store = root.AddComponent<MenuStoreController>();
  store.onSprite = Resources::LoadSprite("Store/tab_on");
  store.offSprite = Resources::LoadSprite("Store/tab_off");

  BuildCoins(scene, r);
  kit::IconButton(scene, "Close", r, {kCloseX, kCloseY}, {120, 120}, "Results/close")
      .onClick.Subscribe(store, &MenuStoreController::GoBack);
  kit::Label(scene, "Title", r, {621, 250}, {700, 130}, {kTable, "StoreTitle"},
             kit::Title().Size(110).Colors(Color::white(), Color::FromHex(0x2A1A5E)));

  // The panels come before the tabs because each tab takes references to both of them.
  GameObject& coins = BuildCoinsPanel(scene, r, store);
  GameObject& themes = kit::Place(scene, "Themes panel", r, {621, kGridTop + 840}, {1242, 1680});
  // The themes panel has the same box as the coins panel, so top 0 here is kGridTop on the screen.
  // The first card's button lands at 470 + 210 + 148 = 828, which is StoreButtonY(0).
  BuildThemeGrid(scene, &themes.transform(), 0, store);
  // The coins panel stays active and this one is switched off, so the store opens on coins.
  themes.SetActive(false);
  store.coinsButtonImage = Tab(scene, r, "Coins tab", kCoinsTabX, "TabCoins", coins, themes, true, store);
  store.themesButtonImage = Tab(scene, r, "Themes tab", kThemesTabX, "TabThemes", themes, coins, false, store);

  store.NotEnoughcoin = Notice(scene, r, "Not enough coins", {621, 1104}, {"Rewards", "NotEnoughCoins"});
  store.NoInternetConnection = Notice(scene, r, "No internet", {621, 1104}, {kTable, "NoInternet"}, "Panels/offline",
                                      {940, 260});
}

void BuildThemesPanel(Scene& scene, RectTransform* panel) {
  using namespace MainMenuLayout;
  GameObject& host = kit::Stretch(scene, "Theme store", panel);
  RectTransform* h = &host.transform();
  // This panel has a controller of its own. The tab pictures, the tab sprites and the no-internet
  // notice that BuildStore sets are not set here, so controller code shared by both must allow for
  // their absence.
  MenuStoreController& store = host.AddComponent<MenuStoreController>();
  kit::Label(scene, "Title", h, {360, kCountersY}, {620, 120}, {kTable, "ThemesTitle"},
             kit::Title().Size(84).Colors(Color::white(), Color::FromHex(0x2A1A5E)));
  CoinsView& coins = BuildCoins(scene, h);
  coins.gameObject().AddComponent<Button>().onClick.Subscribe(coins, &CoinsView::OnCoinsButtonClick);
  BuildThemeGrid(scene, h, kPanelGridTop, store);
  store.NotEnoughcoin = Notice(scene, h, "Not enough coins", {621, 980}, {"Rewards", "NotEnoughCoins"});
}

}  // namespace scenes
