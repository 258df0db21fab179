#include "kit/LayoutController.h"
#include "kit/NavigationController.h"
#include "localization/UserActionWatcher.h"
#include "menus/MainMainController.h"
#include "menus/MenuTabsController.h"
#include "menus/RateUsManager.h"
#include "menus/UIPanel.h"
#include "progression/ArenaView.h"
#include "progression/ArenasManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/StoreScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

void BuildMainMenu(Scene& scene) {
  using namespace MainMenuLayout;
  GameObject& root = kit::Stretch(scene, "Main menu", nullptr);
  root.AddComponent<Canvas>();
  // Tells the background's surround when the window changes shape.
  root.AddComponent<ZelboHelpers::LayoutController>();
  auto& nav = root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  BuildArenaBackground(scene, r);

  MainMainController& menu = root.AddComponent<MainMainController>();
  menu.navigationController = nav;
  root.AddComponent<RateUsManager>().navigationController = nav;

  // The strip: five panels side by side, the home panel in view.
  GameObject& container = kit::Place(scene, "Panels", r, {621, kStripHeight / 2}, {1242, kStripHeight});
  MenuTabsController& strip = container.AddComponent<MenuTabsController>();
  strip.panelContainer = container.transform();
  strip.easing = Ease::InOutCubic;
  const Vector2 size{1242, kStripHeight};
  for (int i = 0; i < MenuTabsController::kPanelCount; ++i) {
    const float x = size.x * (i - MenuTabsController::kHomePanel) + size.x / 2;
    GameObject& panel = kit::Place(scene, "Panel " + std::to_string(i), &container.transform(), {x, size.y / 2}, size);
    strip.panels.push_back(panel.AddComponent<UIPanel>());
    RectTransform* p = &panel.transform();
    switch (i) {
      case 0: BuildArenasPanel(scene, p); break;
      case 1: BuildThemesPanel(scene, p); break;
      case 2: BuildHomePanel(scene, p, menu); break;
      case 3: BuildLeaderboardPanel(scene, p); break;
      default: BuildGiftsPanel(scene, p); break;
    }
  }

  // A switch to the arenas panel scrolls its list to the arena in play.
  if (ArenaView* arenas = strip.panels.front()->gameObject().GetComponentInChildren<ArenaView>(true)) {
    strip.scrollArenaList = Bind(arenas, [](ArenaView& view, bool unlock) {
      if (ArenasManager* manager = ArenasManager::Current.get()) view.ScrollToArena(manager->currentArenaData.Id, unlock);
    });
  }

  BuildTabBar(scene, r, strip);
  BuildMenuTutorial(scene, r, menu);
  BuildMegaGift(scene, r);

  // Every press on the menu tells the sound resolver the player is still there, so the idle
  // voice prompt waits its full time again.
  UserActionWatcher& watcher = root.AddComponent<UserActionWatcher>();
  for (Button* button : root.GetComponentsInChildren<Button>(true))
    button->onClick.Subscribe(watcher, &UserActionWatcher::OnButtonClick);
}

}  // namespace scenes
