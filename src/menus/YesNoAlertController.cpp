/*
 * Puts the question's text in place, ignores the back key until the show animation is done, and
 * turns a button or that key into one bool. Both answers meet in Close, which hands the bool to
 * HideThenNavigateBack as the scene's result.
 */
#include "menus/YesNoAlertController.h"

#include <string>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/MenuAnimation.h"
#include "menus/OverlayBackKey.h"
#include "menus/OverlayClose.h"
#include "platform/localization.h"

using namespace engine;
using ZelboHelpers::Scenes;

void YesNoAlertController::Start() {
  if (auto* nav = navigationController.get(); nav && nav->CurrentScene) {
    if (const std::string* text = nav->CurrentScene->Input<std::string>(); text && alertTextText)
      alertTextText->text = *text;
  }
  if (Text* t = alertTextText.get()) t->rightToLeft = Localization::SelectedLocale().rightToLeft;
  if (MenuAnimation* anim = menuAnimation.get())
    anim->ShowMenu(false, 0).OnComplete(Bind(this, [](YesNoAlertController& self) { self.canBack = true; }));
  else
    canBack = true;
}

void YesNoAlertController::Update() {
  if (canBack && !closing_ && BackKeyFor(Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert)) OnNoButtonClick();
}

void YesNoAlertController::OnYesButtonClick() { Close(true); }
void YesNoAlertController::OnNoButtonClick() { Close(false); }

void YesNoAlertController::Close(bool answer) {
  // A second press while the menu is hiding is dropped, so the first answer stands and the way
  // back is asked for once.
  if (closing_) return;
  closing_ = true;
  canBack = false;
  HideThenNavigateBack(menuAnimation, navigationController, std::any(answer));
}
