/*
 * Turns each answer to the prompt into stored values, then closes the card with true for yes and
 * false otherwise. RateUsManager reads those values to decide on later offers, and its callback
 * receives the answer. canBack holds the back key off until the entrance ends, and closing_ lets
 * one answer through.
 */
#include "menus/RateUsController.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/MenuAnimation.h"
#include "menus/OverlayBackKey.h"
#include "menus/OverlayClose.h"
#include "menus/RateUsManager.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

using namespace engine;
using ZelboHelpers::Scenes;

void RateUsController::Start() {
  if (MenuAnimation* anim = menuAnimation.get())
    anim->ShowMenu(false, -1).OnComplete(Bind(this, [](RateUsController& self) { self.canBack = true; }));
  else
    canBack = true;
}

// The back key counts as no, so it also stops later offers.
void RateUsController::Update() {
  if (canBack && !closing_ && BackKeyFor(Scenes::AdditiveMenus_00Shared_RateUs_RateUs)) OnNoButtonClick();
}

void RateUsController::OnYesButtonClick() {
  if (closing_) return;
  PlayerPrefs::SetString(PrefsKeys::RateUs_Show, "false");
  PlayerPrefs::Save();
  // Offline the opener shows the internet notice once the prompt has gone.
  if (Application::internetReachability() != NetworkReachability::NotReachable) {
    if (RateUsManager* manager = RateUsManager::Instance.get()) manager->ViewRateUsScreenInStore();
    else RateUsManager::OpenStorePage();
  }
  Close(true);
}

void RateUsController::OnNoButtonClick() {
  if (closing_) return;
  PlayerPrefs::SetString(PrefsKeys::RateUs_Show, "false");
  PlayerPrefs::Save();
  Close(false);
}

// RateUs_Show stays as it is, so offers go on. The manager zeroed RateCount before opening, so the
// next one needs a count of 4.
void RateUsController::OnMaybeLaterButtonClick() {
  if (closing_) return;
  PlayerPrefs::SetInt(PrefsKeys::RateUs_New, 4);
  PlayerPrefs::Save();
  Close(false);
}

void RateUsController::Close(bool answer) {
  // Set before the card starts to leave, so presses during the exit animation change nothing.
  closing_ = true;
  canBack = false;
  HideThenNavigateBack(menuAnimation, navigationController, std::any(answer));
}
