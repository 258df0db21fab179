/*
 * Sets up the wheel's screen and handles leaving it or moving on to the coins bonus. Awake picks
 * the background, Start pops the pieces in, and OnEnable decides the network notice.
 */
#include "rewards/SpinTheWheelManager.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/MenuAnimation.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "rewards/DailyGift.h"
#include "rewards/BonusInput.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::Scenes;

void SpinTheWheelManager::Awake() {
  if (!Instance) Instance = this;
  randomIndex = Random::Range(0, 2);
  // Only 1 swaps the picture; otherwise, or when no second sprite is set, the scene's own stays.
  if (randomIndex == 1) {
    GameObject* background = spinTheWheel.get();
    Image* image = background ? background->GetComponent<Image>() : nullptr;
    if (image && SpinTheWheelBackgroundImg) image->sprite = SpinTheWheelBackgroundImg;
  }
}

void SpinTheWheelManager::Start() {
  ::MenuAnimation* animation = MenuAnimation.get();
  if (!animation) return;
  for (GameObject* piece : {FortuneWheel.get(), WheelArrow.get()})
    if (piece) animation->PopUpShowAnimation(piece->transform(), kPopUpDuration, 0);
}

void SpinTheWheelManager::OnEnable() {
  // Read once per enabling, so the notice does not follow a connection that changes while the
  // screen stays open.
  if (GameObject* notice = noInternetConnectionText.get())
    notice->SetActive(Application::internetReachability() == NetworkReachability::NotReachable);
}

void SpinTheWheelManager::OnClose() {
  // Closed without a spin: the player has given the day's spin up.
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get())
    if (DailyGift::SettleOwedSpin(m->playFabData)) m->UploadPlayFabData();
  if (NavigationController* nav = NavigationController::Current()) nav->NavigateBack();
  // Runs even when there is no navigation controller to go back with.
  TabsCanvas::Uncover();
}

void SpinTheWheelManager::ShowCoinsMenu(int coinsValue) {
  // The prize travels as the scene's input record, with its second field left empty.
  if (NavigationController* nav = NavigationController::Current())
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, false, std::any(BonusInput{coinsValue, ""}));
}
