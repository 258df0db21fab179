#include "menus/MenuTabsController.h"
#include "menus/TabBarView.h"
#include "menus/TabsCanvas.h"
#include "menus/UIPanel.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

struct Tab {
  const char* icon;
  const char* caption;
};
// The order is the panels' order: entry i labels the button that opens strip.panels[i], so a
// reordering here must match the switch in BuildMainMenu.
constexpr Tab kTabs[MenuTabsController::kPanelCount] = {
    {"Menu/icon_arenas", "TabArenas"}, {"Menu/icon_themes", "TabThemes"}, {"Menu/icon_home", "TabHome"},
    {"Menu/icon_leaderboard", "TabLeaderboard"}, {"Menu/icon_gifts", "TabGifts"},
};

}  // namespace

void BuildTabBar(Scene& scene, RectTransform* parent, MenuTabsController& strip) {
  using namespace MainMenuLayout;
  GameObject& bar = kit::Place(scene, "Tab bar", parent, {621, kTabBarY}, {1242, kTabBarHeight});
  Canvas& canvas = bar.AddComponent<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = 10;
  CanvasGroup& group = bar.AddComponent<CanvasGroup>();
  TabsCanvas& tabs = bar.AddComponent<TabsCanvas>();
  tabs.canvasGroup = group;
  RectTransform* b = &bar.transform();
  kit::Picture(kit::Stretch(scene, "Plate", b), "Menu/tab_bar");

  TabBarView& view = bar.AddComponent<TabBarView>();
  view.strip = strip;
  // The highlight starts on the home tab, at 248.4 * 2.5 = 621, the middle of the screen. It is
  // built before the cells so that icons and captions draw over it.
  GameObject& highlight = kit::Place(scene, "Chosen", b, {TabX(MenuTabsController::kHomePanel), 110}, {248, 270});
  kit::Picture(highlight, "Menu/tab_selected");
  view.highlight = highlight.transform();

  for (int i = 0; i < MenuTabsController::kPanelCount; ++i) {
    GameObject& tab = kit::Place(scene, std::string("Tab ") + std::to_string(i), b, {TabX(i), kTabBarHeight / 2},
                                 {kTabWidth, kTabBarHeight});
    // The whole cell takes the tap, not only the icon.
    Image& hit = tab.AddComponent<Image>();
    hit.color = Color(1, 1, 1, 0);
    Button& button = tab.AddComponent<Button>();
    RectTransform* t = &tab.transform();
    Image& icon = kit::Picture(scene, "Icon", t, {kTabWidth / 2, 95}, {150, 150}, kTabs[i].icon, kit::Fit::KeepAspect);
    Text& caption = kit::Label(scene, "Caption", t, {kTabWidth / 2, 200}, {kTabWidth - 16, 56},
                               {"MainMenu", kTabs[i].caption}, kit::Counter().Size(38));
    view.icons.push_back(icon.transform());
    view.captions.push_back(caption);
    // The strip must already hold all its panels, since they are indexed here without a check;
    // BuildMainMenu fills them before it calls this.
    button.onClick.Subscribe(*strip.panels[i], &UIPanel::SwitchToMe);
  }
}

}  // namespace scenes
