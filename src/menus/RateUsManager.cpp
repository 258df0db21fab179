#include "menus/RateUsManager.h"

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "menus/InternetAlertController.h"
#include "menus/MakerLinks.h"
#include "menus/TabsCanvas.h"
#include "onboarding/MainMenuScreenOnboardingManager.h"
#include "platform/kvstore.h"
#include "rewards/MegaGift.h"
#include "state/PrefsKeys.h"

using namespace engine;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::Scenes;

void RateUsManager::Start() {
  Instance = this;
  StartCoroutine(OfferWhenDue());
}

// The win count must reach the threshold: with RateUs_New at 4, a count of 3 is not due and 4 is.
// A threshold never stored reads as 4.
bool RateUsManager::Due() {
  const KeyValueStore& store = KeyValueStore::Current();
  return store.GetString(PrefsKeys::RateUs_Show) == "true" &&
         store.GetInt(PrefsKeys::RateCount, 0) >= store.GetInt(PrefsKeys::RateUs_New, 4);
}

Routine RateUsManager::OfferWhenDue() {
  co_await WaitForSeconds(kOfferDelay);
  if (!Due()) co_return;
  // Only over the bare menu: never on top of another overlay the player is using.
  const auto top = NavigationManager::LastScene();
  if (top && top->level > 0) co_return;
  // Nor over the first visit's tutorial or the mega gift; the wins stay counted for the next visit.
  if (const auto* tutorial = MainMenuScreenOnboardingManager::Current.get(); tutorial && tutorial->StepIsUp())
    co_return;
  if (const MegaGift* gift = MegaGift::Current.get(); gift && gift->showing()) co_return;
  // The wins count again from here for the next offer.
  PlayerPrefs::SetInt(PrefsKeys::RateCount, 0);
  PlayerPrefs::Save();
  RateUsScreenCall();
}

void RateUsManager::RateUsScreenCall() {
  auto* nav = navigationController.get();
  if (!nav) nav = ZelboHelpers::NavigationController::Current();
  // Leaves before Cover, since without a controller no result would come to uncover the bar.
  if (!nav) return;
  TabsCanvas::Cover();
  nav->NavigateForward(Scenes::AdditiveMenus_00Shared_RateUs_RateUs, true, std::any{},
                       [](const ZelboHelpers::SceneResult& result) {
                         // The bar returns whatever the answer was, before the notice for a yes
                         // given offline.
                         TabsCanvas::Uncover();
                         const bool* yes = std::any_cast<bool>(&result);
                         if (yes && *yes && Application::internetReachability() == NetworkReachability::NotReachable)
                           InternetAlertController::Show();
                       });
}

void RateUsManager::ViewRateUsScreenInStore() { OpenStorePage(); }

void RateUsManager::OpenStorePage() { MakerLinks::Open(MakerLinks::GamePage); }
