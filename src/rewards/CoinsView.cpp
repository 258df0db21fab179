/*
 * Keeps the coin label at the balance less the coins still flying, checked every frame, and opens
 * the store, handing its result on through OnGetCoinsMenuClosed.
 */
#include "rewards/CoinsView.h"

#include <string>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"
#include "progression/ResultFlow.h"
#include "rewards/FlyCurrency.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::SceneResult;
using ZelboHelpers::Scenes;

int CoinsView::Balance() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return m ? m->playFabData.PlayerCoins : 0;
}

// Filling the label here spares the first Update a bump when the balance has not changed since.
void CoinsView::Awake() { UpdateCoinsText(); }

void CoinsView::Update() {
  Text* t = coinsCountText.get();
  if (!t) return;
  // Coins still in the air show up when they land.
  const std::string now = std::to_string(Balance() - FlyCoins::CoinsInFlight());
  if (t->text == now) return;
  t->text = now;
  // Reached only when the text has changed: with a balance of 120 and 20 in flight the label reads
  // 100, then bumps as the rest land.
  DOFontSize(*t, kBumpFontSize, 0.3f);
}

void CoinsView::OnCoinsButtonClick() {
  ResultFlow::LogEvent("ButtonClick", "Store", "OpenStore");
  NavigationController* nav = NavigationController::Current();
  if (!nav) return;
  nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Store_Store, true, std::any{},
                       Bind(this, [](CoinsView& self, const SceneResult& result) { self.OnGetCoinsMenuClosed.Invoke(result); }));
}

// Coins in flight are not taken off here, and the next Update replaces this text if it differs
// from its own figure.
void CoinsView::SetCoinsCountText(int count) {
  if (Text* t = coinsCountText.get()) t->text = std::to_string(count + Balance());
}

void CoinsView::UpdateCoinsText() {
  if (Text* t = coinsCountText.get()) t->text = std::to_string(Balance() - FlyCoins::CoinsInFlight());
}
