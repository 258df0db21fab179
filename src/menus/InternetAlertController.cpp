/*
 * Shows the offline notice as an overlay and closes it once, by button or back key. Show enters it
 * through the navigation history, Start puts in the opener's text and arms the back key when the
 * entrance ends, and OnOKButtonClick plays the exit before Close removes the scene.
 */
#include "menus/InternetAlertController.h"

#include <string>

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "menus/MenuAnimation.h"
#include "menus/OverlayBackKey.h"
#include "platform/localization.h"

using namespace engine;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::Scenes;

namespace {
constexpr const char* kPath = Scenes::AdditiveMenus_00Shared_InternetAlert_InternetAlert;
}

void InternetAlertController::Show() {
  // Repeated offline taps do not stack a second notice over the first.
  if (SceneManager::IsLoaded(kPath)) return;
  if (auto* nav = ZelboHelpers::NavigationController::Current()) nav->NavigateForward(kPath, true);
}

void InternetAlertController::Start() {
  if (auto* nav = navigationController.get(); nav && nav->CurrentScene) {
    // When the opener passed no string, the label keeps the text it has in the scene.
    if (const std::string* text = nav->CurrentScene->Input<std::string>(); text && alertTextText)
      alertTextText->text = *text;
  }
  if (MenuAnimation* anim = menuAnimation.get())
    anim->ShowMenu(false, -1).OnComplete(Bind(this, [](InternetAlertController& self) { self.canBack = true; }));
  else
    canBack = true;
}

void InternetAlertController::Update() {
  if (canBack && !closing_ && BackKeyFor(kPath)) OnOKButtonClick();
}

void InternetAlertController::OnOKButtonClick() {
  if (closing_) return;
  closing_ = true;
  canBack = false;
  if (MenuAnimation* anim = menuAnimation.get()) anim->HideMenu(false, -1).OnComplete(Bind(this, &InternetAlertController::Close));
  else Close();
}

void InternetAlertController::Close() {
  // Opened through the history, it leaves the history too, so the next back key and the
  // next overlay find the screen below it on top.
  const auto top = NavigationManager::LastScene();
  if (top && top->name == kPath) {
    if (auto* nav = navigationController.get()) {
      nav->NavigateBack();
      return;
    }
  }
  // Reached when another scene is on top of the history or no controller is wired. Going back
  // could then close the wrong scene, so this one is unloaded by its path.
  SceneManager::UnloadSceneAsync(kPath);
}
