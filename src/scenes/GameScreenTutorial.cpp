// The game screen's tutorial: its steps and coach marks, the dimmers (one with a window over
// the [6|6]), the touch blocker, the pointing hand and the hint hand, over the table and
// under the win screen.

#include "match/BoardRocksController.h"
#include "match/GameModuleController.h"
#include "match/PlayableHints.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/PointerHand.h"
#include "onboarding/TipsKeepClear.h"
#include "onboarding/SwipeHintImage.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"
#include "scenes/TutorialViews.h"

namespace scenes::game_screen {

using namespace engine;
using namespace tutorial;

namespace {
// Over the table and its end-of-game reveal, under the win screen.
constexpr int kTutorialOrder = 38;
// The window over the [6|6] in the hand, and where the hand's fingertip rests on it.
constexpr Vector2 kHoleSize{300, 380};
constexpr float kHandXOffset = 18, kHandYOffset = -52;

// Returns the picture and hands the component back through `out`, which is overwritten whatever it
// held. The picture is a child of the 10 by 10 hint object, so moving the hint carries the picture
// with it.
Image& HintHand(Scene& scene, RectTransform* layer, SwipeHintImage*& out) {
  GameObject& hint = kit::Place(scene, "Hint hand", layer, kit::Middle(layer), {10, 10});
  Image& picture = Hand(scene, &hint.transform(), "Picture", {5, 5});
  picture.transform().anchoredPosition = {0, 0};
  SwipeHintImage& swipe = hint.AddComponent<SwipeHintImage>();
  swipe.targetImgRect = &picture;
  swipe.canvasGroup = &hint.AddComponent<CanvasGroup>();
  // The hint lies over the table, so its group must let touches through to what is under it.
  swipe.canvasGroup->blocksRaycasts = false;
  out = &swipe;
  return picture;
}
}  // namespace

void BuildGameTutorial(Scene& scene, RectTransform* root, GameModuleController& driver) {
  GameObject& layer = Layer(scene, root, kTutorialOrder);
  RectTransform* l = &layer.transform();
  OnboardingManager& manager = layer.AddComponent<OnboardingManager>();
  GameplayOnboardingLogic& logic = layer.AddComponent<GameplayOnboardingLogic>();
  logic.gameModuleController = driver;
  logic.handXOffest = kHandXOffset;
  logic.handYOffset = kHandYOffset;
  logic.hints = driver.gameObject().GetComponent<PlayableHints>();
  if (BoardRocksController* board = driver.boardRocksController.get()) logic.boneyardPoint = board->shownAnchor;
  manager.gameStateMachine = driver.stateMachine;
  manager.onboardingSteps = OnboardingStepsScriptible::Load("Onboarding/GameplaySteps");

  manager.raycastBlockerImage = Blocker(scene, l);
  manager.dimmer = Dimmer(scene, l, "Dimmer");
  manager.dimmerWithCutOut = CutOutDimmerImage(scene, l, "Dimmer with cut-out", kHoleSize);

  GameObject& pointer = kit::Place(scene, "Pointer hand", l, {621, 1990}, {10, 10});
  PointerHand& hand = pointer.AddComponent<PointerHand>();
  hand.handImage = Hand(scene, &pointer.transform(), "Picture", {5, 5});
  hand.handImage->transform().anchoredPosition = {0, 0};
  SwipeHintImage* hint = nullptr;
  HintHand(scene, l, hint);

  auto call = [&logic](void (GameplayOnboardingLogic::*method)()) -> std::function<void()> {
    return Bind(logic, method);
  };
  using L = GameplayOnboardingLogic;
  const std::vector<CoachMark> marks = {
      {"Welcome", {621, 880}, Arrow::None, 470, "Next", call(&L::AdvanceOnboarding)},
      {"TheLine", {621, 560}, Arrow::Down, 470, "Next", call(&L::AdvanceOnboarding)},
      {"YourTiles", {621, 1420}, Arrow::Down, 470, "LetsPlay", call(&L::HideThirdOnboardingStep)},
      {"HighestDouble", {621, 1330}, Arrow::Down, 470, "", nullptr},
      {"Streak", {621, 880}, Arrow::None, 470, "GotIt", call(&L::HideCurrentOnboardingStep)},
      {"NoRock", {621, 1420}, Arrow::Down, 470, "", nullptr},
      {"PickRock", {621, 1300}, Arrow::Down, 470, "", nullptr},
      {"TheGoal", {621, 560}, Arrow::Up, 470, "GotIt", call(&L::HideCurrentOnboardingStep)},
      {"BothEnds", {621, 1420}, Arrow::Down, 470, "GotIt", call(&L::HideCurrentOnboardingStep)},
  };
  manager.onboardingStepBehaviours =
      BuildCoachMarks(scene, l, manager.onboardingSteps, marks, call(&L::HideCurrentOnboardingStep));
  TipsKeepClear& clear = layer.AddComponent<TipsKeepClear>();
  clear.steps = manager;
  clear.table = driver.tableController;
}

}  // namespace scenes::game_screen
