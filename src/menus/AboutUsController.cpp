/*
 * Pops the about screen's objects in one after another, lets the back key work once the menu's
 * entrance has ended, and closes a single time: the exit animation first, then navigation back.
 * The flags canBack and closing_ carry that state between Start, Update and OnBackButtonClick. The
 * two link buttons hand their page to MakerLinks.
 */
#include "menus/AboutUsController.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/MakerLinks.h"
#include "menus/MenuAnimation.h"
#include "menus/OverlayBackKey.h"
#include "progression/ResultFlow.h"

using namespace engine;
using ZelboHelpers::Scenes;

void AboutUsController::Start() {
  MenuAnimation* anim = menuAnimation.get();
  for (size_t i = 0; i < popupObjects.size(); ++i) {
    RectTransform* t = popupObjects[i].get();
    if (!t || !anim) continue;
    t->localScale = Vector3::zero();
    // Each pop waits 0.1 s longer than the one before: index 0 starts at 1.4 s, index 3 at 1.7 s.
    // An empty entry still uses up its place in that stagger.
    anim->PopUpShowAnimation(*t, 5.5f, 1.4f + 0.1f * static_cast<float>(i));
  }
  if (anim) anim->ShowMenu(false, 0).OnComplete(Bind(this, [](AboutUsController& self) { self.canBack = true; }));
  else canBack = true;
}

void AboutUsController::Update() {
  if (canBack && !closing_ && BackKeyFor(Scenes::AdditiveMenus_01MainMenu_AboutUs)) OnBackButtonClick();
}

void AboutUsController::OnBackButtonClick() {
  // The on-screen button does not look at canBack, so it also works during the entrance; closing_
  // is what stops a second tap from navigating back twice.
  if (closing_) return;
  closing_ = true;
  canBack = false;
  MenuAnimation* anim = menuAnimation.get();
  auto back = Bind(this, [](AboutUsController& self) {
    if (auto* nav = self.navigationController.get()) nav->NavigateBack();
  });
  if (!anim) return back();
  for (auto& ref : popupObjects)
    if (RectTransform* t = ref.get()) anim->PopUpHideAnimation(*t);
  anim->HideMenu(false, 0).OnComplete(back);
}

void AboutUsController::OnGetMoreGamesButtonClick() {
  ResultFlow::LogEvent("ButtonClick", "MoreGames", "more_games");
  MakerLinks::Open(MakerLinks::MoreGames);
}

void AboutUsController::OnLinkButtonClick() { MakerLinks::Open(MakerLinks::Home); }
