#include "scenes/RewardScenes.h"

#include "kit/NavigationController.h"
#include "progression/HeartsView.h"
#include "rewards/BonusHeartsSceneController.h"
#include "rewards/BonusSceneController.h"
#include "rewards/CoinsView.h"
#include "rewards/ExtraCoinsScene.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

// Only the button texts and the welcome title come from this table; the reward title and the coin
// amount are looked up in "Menus".
constexpr const char* kTable = "Rewards";
// Over the menus, the stores and the result screen.
constexpr int kSortingOrder = 90;
// Glow, both shines and the picture share this centre, so the shines stay concentric with the
// picture.
constexpr kit::At kCentre{621, 1000};

// Plain pointers to components that live in the scene; nothing here is to be deleted. BuildReward
// sets the picture and the count before returning, so the scenes dereference them without a check.
struct RewardParts {
  GameObject* root = nullptr;
  Image* picture = nullptr;
  Text* count = nullptr;
  Button* collect = nullptr;
};

// The veil, the glow with its two rays, the title, the big picture with its amount and the
// collect button; the counter pill the reward lands on is added by each scene.
RewardParts BuildReward(Scene& scene, RewardScene& controller, const std::string& picture, Vector2 pictureSize) {
  RewardParts parts;
  // Everything is parented to the controller's own transform, so the controller must already be
  // attached to the scene's root.
  RectTransform* r = &controller.transform();
  controller.navigationController = controller.gameObject().AddComponent<ZelboHelpers::NavigationController>();
  kit::Veil(scene, r, 0.9f);  // dark enough that the panel title below does not read through the reward's own
  Image& glow = kit::Picture(scene, "Background", r, kCentre, {1240, 1240}, "Rewards/glow", kit::Fit::KeepAspect);
  // The glow starts transparent and is handed to the controller, while the shines are left at
  // their built alpha.
  glow.color.a = 0;
  controller.background = glow;
  controller.shine1 = kit::Picture(scene, "Shine 1", r, kCentre, {1150, 1150}, "Rewards/shine", kit::Fit::KeepAspect);
  controller.shine2 = kit::Picture(scene, "Shine 2", r, kCentre, {900, 900}, "Rewards/shine", kit::Fit::KeepAspect);
  kit::Label(scene, "Title", r, {621, 440}, {1000, 160}, {"Menus", "YourReward"},
             kit::Title().Size(120).Colors(Color::white(), Color::FromHex(0x5E0E16)));
  parts.picture = &kit::Picture(scene, "Picture", r, kCentre, pictureSize, picture, kit::Fit::KeepAspect);
  // The amount stands 260 units under the picture's centre, at y 1260.
  parts.count = &kit::ValueLabel(scene, "Count", r, kCentre.Offset(0, 260), {700, 170}, kit::Counter().Size(130));
  kit::BuiltButton collect = kit::Button(scene, "Collect", r, {RewardLayout::kCollectX, RewardLayout::kCollectY},
                                         {560, 170}, "Results/button_green", {kTable, "Collect"});
  // The handler belongs to the base RewardScene, so one subscription serves both the coins and the
  // hearts scene.
  collect.button.onClick.Subscribe(controller, &RewardScene::OnExitButtonClick);
  parts.collect = &collect.button;
  return parts;
}

// The root takes the scene's own name and gets a canvas with the shared sorting order.
GameObject& Root(Scene& scene) {
  GameObject& root = kit::Stretch(scene, scene.name(), nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  return root;
}

// The counter pill where the menu has it, so the reward visibly lands on the balance.
Image* LandingIcon(GameObject& pill) {
  // Finds the icon by its child name, "Icon", and gives null when there is no such child or it has
  // no image. Renaming the child would quietly lose the landing target.
  RectTransform* icon = pill.transform().Find("Icon");
  return icon ? icon->gameObject().GetComponent<Image>() : nullptr;
}

}  // namespace

// The controller is added before BuildReward, which fills its fields. The pill uses the main
// menu's layout constants, so it covers the same spot as the counter there.
void BuildBonusScene(Scene& scene) {
  using namespace MainMenuLayout;
  GameObject& root = Root(scene);
  BonusSceneController& c = root.AddComponent<BonusSceneController>();
  RewardParts parts = BuildReward(scene, c, "Menu/coin", {360, 360});
  c.coinsImage = *parts.picture;
  c.coinsCountText = *parts.count;
  GameObject& pill = kit::Place(scene, "Coins", &root.transform(), {kCoinsX, kCountersY}, kCoinsPillSize);
  pill.AddComponent<CoinsView>().coinsCountText = CounterPill(scene, pill, kCoinsPillSize, "Menu/coin", kCoinsIconSize);
  // LandingIcon searches the pill's children, so it has to come after CounterPill has filled the
  // pill.
  c.coinsViewImage = LandingIcon(pill);
}

// Follows the same steps as the coins scene, with the hearts controller, picture and counter.
void BuildBonusHeartScene(Scene& scene) {
  using namespace MainMenuLayout;
  GameObject& root = Root(scene);
  BonusHeartsSceneController& c = root.AddComponent<BonusHeartsSceneController>();
  RewardParts parts = BuildReward(scene, c, "Results/heart_full", {340, 320});
  c.heartsImage = *parts.picture;
  c.heartsCountText = *parts.count;
  GameObject& pill = kit::Place(scene, "Hearts", &root.transform(), {kHeartsX, kCountersY}, kHeartsPillSize);
  pill.AddComponent<HeartsView>().heartsCountText =
      CounterPill(scene, pill, kHeartsPillSize, "Results/heart_full", kHeartsIconSize);
  c.heartsViewImage = LandingIcon(pill);
}

void BuildRewardingBonus(Scene& scene) {
  GameObject& root = kit::Stretch(scene, scene.name(), nullptr);
  // 85 lies above the result screen at 50 and its tutorial at 56, but below the reward scenes at
  // 90, so a reward shown at the same time covers this card.
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder - 5;
  RectTransform* r = &root.transform();
  ExtraCoinsScene& bonus = root.AddComponent<ExtraCoinsScene>();
  // Set before the amount label is built, because the label formats this very field into its text.
  bonus.counsAmount = ExtraCoinsScene::kWelcomeCoins;
  bonus.navigationController = root.AddComponent<ZelboHelpers::NavigationController>();
  kit::Veil(scene, r, 0.7f);
  GameObject& card = kit::Place(scene, "Card", r, {621, 1060}, {980, 1000});
  kit::Picture(card, "Results/card");
  RectTransform* k = &card.transform();
  kit::Label(scene, "Title", k, {490, 130}, {860, 140}, {kTable, "WelcomeGift"},
             kit::Title().Size(104).Colors(Color::white(), Color::FromHex(0x5E0E16)));
  kit::Picture(scene, "Gift", k, {490, 420}, {380, 380}, "Rewards/gift", kit::Fit::KeepAspect);
  bonus.coinsAmountText = kit::Label(scene, "Amount", k, {490, 700}, {860, 150},
                                     LocalizedString("Menus", "ExtraCoinsAmount").Arg("0", bonus.counsAmount),
                                     kit::Body().Size(64));
  // The button is a child of the root, not of the card, since its place is given in screen units.
  // The card spans y 560 to 1560, so at 1420 and 170 high the button still lies within it.
  kit::BuiltButton claim = kit::Button(scene, "Claim", r, {RewardLayout::kClaimX, RewardLayout::kClaimY}, {560, 170},
                                       "Results/button_green", {kTable, "Claim"});
  claim.button.onClick.Subscribe(bonus, &ExtraCoinsScene::GrantCoins);
}

}  // namespace scenes
