#include "rewards/ExtraCoinsScene.h"

#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "platform/localization.h"
#include "rewards/BonusInput.h"
#include "rewards/FlyCurrency.h"

using namespace engine;
using ZelboHelpers::Scenes;

void ExtraCoinsScene::UpdateText() {
  if (Text* t = coinsAmountText.get()) BindText(*t, LocalizedString("Menus", "ExtraCoinsAmount").Arg("0", counsAmount));
}

void ExtraCoinsScene::GrantCoins() {
  // A second tap while the reward opens would pay twice.
  if (granted_) return;
  granted_ = true;
  if (auto* nav = navigationController.get())
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, true, std::any(BonusInput{counsAmount, "", true}),
                         Bind(this, &ExtraCoinsScene::ExitScene));
}

void ExtraCoinsScene::ExitScene(const ZelboHelpers::SceneResult&) {
  if (auto* nav = navigationController.get()) nav->NavigateBack();
  TabsCanvas::Uncover();
}

void ExtraCoinsScene::OnDestroy() {
  // Closed without a claim: the coins are the player's all the same; show them.
  if (!granted_) FlyCoins::ReleaseHeld(counsAmount);
}
