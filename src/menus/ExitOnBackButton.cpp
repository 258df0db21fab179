#include "menus/ExitOnBackButton.h"

#include <string>

#include "kit/BackKeyButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "menus/MainMainController.h"
#include "menus/TabsCanvas.h"
#include "online/HouseAdController.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::Scenes;

namespace {

// These close themselves on the back key, and only once they have shown.
bool HandlesOwnBackKey(const std::string& path) {
  return path == Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert || path == Scenes::AdditiveMenus_01MainMenu_AboutUs ||
         path == Scenes::AdditiveMenus_00Shared_RateUs_RateUs || path == Scenes::AdditiveMenus_00Shared_InternetAlert_InternetAlert;
}

}  // namespace

ExitOnBackButton& ExitOnBackButton::Ensure() {
  if (auto* existing = SceneManager::PersistentScene().FindByPath("ExitOnBackButton"))
    if (auto* handler = existing->GetComponent<ExitOnBackButton>()) return *handler;
  return SceneManager::PersistentScene().CreateObject("ExitOnBackButton").AddComponent<ExitOnBackButton>();
}

NavigationController* ExitOnBackButton::Navigation() {
  if (NavigationController* own = navigationController.get()) return own;
  return NavigationController::Current();
}

void ExitOnBackButton::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (HouseAdController::Current) return;  // an advertisement on top takes the key itself
  const ZelboHelpers::SceneInfoPtr top = NavigationManager::LastScene();
  if (!top || HandlesOwnBackKey(top->name)) return;
  NavigationController* nav = Navigation();
  if (!nav) return;
  // Nothing open above the screen in front (screens loaded in place of all others do not
  // enter the history, so the base entry may name an earlier one).
  if (top->level == 0) {
    if (!MainMainController::Instance) return;
    TabsCanvas::Cover();
    nav->NavigateForward(Scenes::AdditiveMenus_05Game_ExitGame, true, std::any{},
                         Bind(MainMainController::Instance.get(), [](MainMainController& menu, const ZelboHelpers::SceneResult& r) {
                           TabsCanvas::Uncover();
                           menu.GameQuit(r);
                         }));
    return;
  }
  // The overlay's own way out, so its opener hears the same answer as from a touch.
  if (ZelboHelpers::BackKeyButton* own = ZelboHelpers::BackKeyButton::Of(top->name)) {
    own->Press();
    return;
  }
  nav->NavigateBack();
}
