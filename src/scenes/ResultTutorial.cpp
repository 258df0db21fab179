// The result screen's tutorial: after the first win it explains the streak, the gifts bar
// and the next game; after the first loss the hearts, the chances and giving up. The panel
// it explains ignores touches until its last pop-up's button.

#include "onboarding/CutOutDimmer.h"
#include "onboarding/ResultScreenOnboardingLogic.h"
#include "onboarding/ResultScreenOnboardingManager.h"
#include "progression/GiftsBar.h"
#include "progression/ResultController.h"
#include "scenes/ResultScenes.h"
#include "scenes/TutorialViews.h"

namespace scenes {

using namespace engine;
using namespace tutorial;

namespace {
// Inside the result screen, over both faces and the refill panel.
constexpr int kTutorialOrder = 56;

// A dimmer with a window held over a part of the screen, under a holder that is switched
// on only while its step is up.
Image& DimmerAround(Scene& scene, RectTransform* layer, const std::string& name, const std::string& picture,
                    Vector2 hole, RectTransform* target, Vector2 offset, Ref<GameObject>& holder) {
  GameObject& h = kit::Stretch(scene, name, layer);
  Image& dim = CutOutDimmerImage(scene, &h.transform(), "Dimmer", hole);
  dim.sprite = Resources::LoadSprite(picture);
  if (CutOutDimmer* cut = dim.GetComponent<CutOutDimmer>()) {
    cut->target = target;
    cut->targetOffset = offset;
  }
  holder = h;
  return dim;
}
}  // namespace

void BuildResultTutorial(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& layer = Layer(scene, parent, kTutorialOrder);
  RectTransform* l = &layer.transform();
  ResultScreenOnboardingManager& manager = layer.AddComponent<ResultScreenOnboardingManager>();
  ResultScreenOnboardingLogic& logic = layer.AddComponent<ResultScreenOnboardingLogic>();
  controller.onboarding = logic;
  manager.onboardingSteps = OnboardingStepsScriptible::Load("Onboarding/ResultSteps");

  manager.dimmer = Dimmer(scene, l, "Dimmer");
  RectTransform* bar = controller.winningGiftsBar ? &controller.winningGiftsBar->transform() : nullptr;
  RectTransform* hearts = controller.heartsContainer ? &controller.heartsContainer->transform() : nullptr;
  manager.giftsBarDimmer = DimmerAround(scene, l, "Gifts bar dimmer", "Tutorial/hole_bar", {1060, 210}, bar, {44, 4},
                                        manager.giftsBarDimmerparent);
  manager.chancesBarDimmer = DimmerAround(scene, l, "Chances dimmer", "Tutorial/hole_hearts", {800, 340}, hearts, {0, 0},
                                          manager.chancesBarDimmerparent);

  auto call = [&logic](void (ResultScreenOnboardingLogic::*method)()) -> std::function<void()> {
    return Bind(logic, method);
  };
  auto enable = [&logic](bool win) -> std::function<void()> {
    return Bind(logic, [win](ResultScreenOnboardingLogic& self) { self.HideOnboardingStepWithEnableResults(win); });
  };
  using L = ResultScreenOnboardingLogic;
  const std::vector<CoachMark> marks = {
      {"First", {621, 520}, Arrow::Down, 470, "Next", call(&L::AdvanceOnboarding)},
      {"GiftsBar", {621, 1010}, Arrow::Down, 470, "Next", call(&L::AdvanceOnboarding)},
      {"KeepGoing", {621, 1180}, Arrow::Down, 470, "GotIt", enable(true)},
      {"FirstLoose", {621, 400}, Arrow::Down, 470, "Next", call(&L::AdvanceOnboarding)},
      {"HeartsAndChances", {621, 770}, Arrow::Down, 470, "Next", call(&L::AdvanceOnboarding)},
      {"GiveUpOrRefill", {621, 1380}, Arrow::Down, 470, "GotIt", enable(false)},
  };
  manager.onboardingStepBehaviours =
      BuildCoachMarks(scene, l, manager.onboardingSteps, marks, call(&L::HideCurrentOnboardingStep));
}

}  // namespace scenes
