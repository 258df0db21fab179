/*
 * Fades the tab bar and switches its input, on request from other screens or around the reward
 * scenes it opens. ShowCanvas does the visible work, and the other paths lead to it. Cover and
 * Uncover also set isInMainMenu, which ShowCanvas leaves alone, and they do nothing when there is
 * no bar.
 */
#include "menus/TabsCanvas.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/MenuRequests.h"
#include "platform/tween.h"
#include "rewards/BonusHearts.h"
#include "rewards/BonusInput.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::SceneResult;
using ZelboHelpers::Scenes;

void TabsCanvas::Awake() {
  // The first live bar keeps the place; a second one does not replace it.
  if (!Current) Current = this;
}

void TabsCanvas::OnEnable() {
  // The profile and its editor cover the menu and give it back this way.
  MenuRequests::ShowTabs.Subscribe(*this, &TabsCanvas::ShowCanvas);
  MenuRequests::MarkTabsInMainMenu.Subscribe(*this, [this](bool value) { isInMainMenu = value; });
}

void TabsCanvas::OnDisable() {
  MenuRequests::ShowTabs.Unsubscribe(*this);
  MenuRequests::MarkTabsInMainMenu.Unsubscribe(*this);
}

void TabsCanvas::ShowCanvas(bool value) {
  CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  // Ends a fade still in progress, so a quick hide and show does not leave two tweens setting the
  // alpha.
  DOTween::Kill(*group);
  DOFade(*group, value ? 1.0f : 0.0f, kFadeDuration);
  // Input switches at once, not after the 0.1 second fade, so a bar fading out already ignores
  // taps.
  group->interactable = value;
  group->blocksRaycasts = value;
}

void TabsCanvas::ShowCoinsRewardScene(int amount, bool credited) {
  ShowCanvas(false);
  NavigationController* nav = NavigationController::Current();
  if (!nav) return;
  nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, true, std::any(BonusInput{amount, "", credited}),
                       Bind(this, &TabsCanvas::ShowHideCanvas));
}

void TabsCanvas::ShowHeartsRewardScene(int amount, bool credited) {
  ShowCanvas(false);
  NavigationController* nav = NavigationController::Current();
  if (!nav) return;
  nav->NavigateForward(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait, true,
                       std::any(BonusHearts(amount, "", credited)), Bind(this, &TabsCanvas::ShowHideCanvas));
}

// The bar comes back on a true result; false, an empty result or another type leaves it hidden.
void TabsCanvas::ShowHideCanvas(const SceneResult& result) {
  const bool* yes = std::any_cast<bool>(&result);
  if (yes && *yes) ShowCanvas(true);
}

void TabsCanvas::Cover() {
  if (TabsCanvas* bar = Current.get()) {
    bar->isInMainMenu = false;
    bar->ShowCanvas(false);
  }
}

void TabsCanvas::Uncover() {
  if (TabsCanvas* bar = Current.get()) {
    bar->isInMainMenu = true;
    bar->ShowCanvas(true);
  }
}
