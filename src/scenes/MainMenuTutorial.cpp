// The main menu's tutorial on a first visit: the hand points at the player's picture, the
// coach marks show the counters and the tabs, and the last one opens the profile.

#include "menus/MainMainController.h"
#include "onboarding/MainMenuOnboardingLogic.h"
#include "onboarding/MainMenuScreenOnboardingManager.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/TutorialViews.h"

namespace scenes {

using namespace engine;
using namespace tutorial;

namespace {
// Over the menu and its tab bar, under the overlays it opens (the profile is at 60).
constexpr int kTutorialOrder = 55;
}  // namespace

void BuildMenuTutorial(Scene& scene, RectTransform* parent, MainMainController& menu) {
  using namespace MainMenuLayout;
  GameObject& layer = Layer(scene, parent, kTutorialOrder);
  RectTransform* l = &layer.transform();
  MainMenuScreenOnboardingManager& manager = layer.AddComponent<MainMenuScreenOnboardingManager>();
  MainMenuOnboardingLogic& logic = layer.AddComponent<MainMenuOnboardingLogic>();
  logic.openProfile = Bind(menu, &MainMainController::OnPlayerProfileButtonClick);
  manager.onboardingSteps = OnboardingStepsScriptible::Load("Onboarding/MenuSteps");

  GameObject& blocker = kit::Stretch(scene, "Touch blocker", l, 600);
  blocker.AddComponent<Image>().color = Color(0, 0, 0, 0);
  blocker.SetActive(false);
  manager.raycastBlocker = blocker;
  manager.dimmer = Dimmer(scene, l, "Dimmer");
  // The fingertip just inside the picture's lower right, the hand below it.
  Image& hand = Hand(scene, l, "Hand", {kAvatarX + 55, kAvatarY + 70});
  hand.gameObject().SetActive(false);
  manager.handImage = hand;

  auto call = [&logic](void (MainMenuOnboardingLogic::*method)()) -> std::function<void()> {
    return Bind(logic, method);
  };
  using L = MainMenuOnboardingLogic;
  const float cardLeft = 621 - kCardSize.x / 2;
  const std::vector<CoachMark> marks = {
      {"ProfileEdit", {621, 560}, Arrow::Up, kAvatarX + 90 - cardLeft, "Next", call(&L::AdvanceOnboarding)},
      {"Coins", {621, 500}, Arrow::Up, kCoinsX + 60 - cardLeft, "Next", call(&L::AdvanceOnboarding)},
      {"MenuTabs", {621, 1640}, Arrow::Down, 470, "OpenProfile", call(&L::HideAndOpenProfile)},
  };
  manager.onboardingStepBehaviours =
      BuildCoachMarks(scene, l, manager.onboardingSteps, marks, call(&L::HideCurrentOnboardingStep));
}

}  // namespace scenes
