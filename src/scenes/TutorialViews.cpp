/*
 * Builds the pieces of a tutorial in their resting state: dimmers and the hand are clear, the
 * blocker is disabled, and pop-ups are faded out, shrunk and deaf to touches. A screen makes a
 * layer first and puts the other pieces under it. BuildCoachMarks walks the steps of the asset,
 * picks the mark for each and has BuildCoachMark turn it into a view. Showing and moving things is
 * left to whoever holds the returned references.
 */
#include "scenes/TutorialViews.h"

#include "onboarding/CutOutDimmer.h"
#include "onboarding/OnboardingStepBehaviour.h"
#include "onboarding/OnboardingStepsScriptible.h"
#include "platform/localization.h"

namespace scenes::tutorial {

using namespace engine;

namespace {
constexpr float kBleed = 600;  // past the reference area, over any letterbox
constexpr Color kInk = Color(0.29f, 0.17f, 0.03f, 1);
}  // namespace

GameObject& Layer(Scene& scene, RectTransform* parent, int order) {
  GameObject& layer = kit::Stretch(scene, "Tutorial", parent);
  Canvas& canvas = layer.AddComponent<Canvas>();
  // A nested canvas takes its order from its parent unless this is on, so the sorting order below
  // depends on it.
  canvas.overrideSorting = true;
  canvas.sortingOrder = order;
  return layer;
}

Image& Blocker(Scene& scene, RectTransform* layer) {
  GameObject& obj = kit::Stretch(scene, "Touch blocker", layer, kBleed);
  Image& img = obj.AddComponent<Image>();
  img.color = Color(0, 0, 0, 0);
  img.raycastTarget = true;
  // Though clear, the image would catch touches as soon as it is enabled, so it starts disabled
  // and leaves the screen usable.
  img.SetEnabled(false);
  return img;
}

Image& Dimmer(Scene& scene, RectTransform* layer, const std::string& name) {
  GameObject& obj = kit::Stretch(scene, name, layer, kBleed);
  Image& img = obj.AddComponent<Image>();
  img.color = Color(0, 0, 0, 0);
  img.raycastTarget = false;
  return img;
}

Image& CutOutDimmerImage(Scene& scene, RectTransform* layer, const std::string& name, Vector2 holeSize) {
  GameObject& obj = kit::Place(scene, name, layer, kit::Middle(layer), holeSize);
  Image& hole = kit::Picture(obj, "Tutorial/hole");
  hole.color = Color(0, 0, 0, 0);
  hole.raycastTarget = false;
  CutOutDimmer& cut = obj.AddComponent<CutOutDimmer>();
  cut.hole = &hole;
  for (int k = 0; k < 4; ++k) {
    // The four sides are children of the window and go with it when it moves. Their 1 by 1 size is
    // only a start, until Follow lays them out.
    GameObject& side = kit::Place(scene, "Side " + std::to_string(k), &obj.transform(), kit::Middle(holeSize), {1, 1});
    Image& img = side.AddComponent<Image>();
    img.raycastTarget = false;
    img.color = hole.color;
    cut.sides[k] = &img;
  }
  // Has to come after the hole and the four sides are assigned, since it works on them.
  cut.Follow();
  return hole;
}

Image& Hand(Scene& scene, RectTransform* parent, const std::string& name, kit::At at) {
  Image& hand = kit::Picture(scene, name, parent, at, kHandSize, "Tutorial/hand", kit::Fit::KeepAspect);
  hand.raycastTarget = false;
  // Pivoted at the fingertip, staying where it was placed.
  RectTransform& t = hand.transform();
  // The position is read while the pivot is still the middle and written back once the pivot is
  // the fingertip. So the fingertip, 62 from the left and 10 from the top of the picture, lands on
  // `at`, where the middle was.
  const Vector3 centre = t.position();
  t.pivot = kHandPivot;
  t.SetPosition(centre);
  hand.color.a = 0;
  return hand;
}

OnboardingStepBehaviour& BuildCoachMark(Scene& scene, RectTransform* layer, const CoachMark& mark) {
  GameObject& view = kit::Place(scene, mark.step, layer, mark.at, kCardSize);
  RectTransform* v = &view.transform();
  CanvasGroup& group = view.AddComponent<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  // The card's picture takes touches, so the group has to let them through while the view is
  // hidden.
  group.blocksRaycasts = false;
  v->localScale = {0.2f, 0.2f, 1};

  RectTransform* arrowRef = nullptr;
  if (mark.arrow != Arrow::None) {
    const bool up = mark.arrow == Arrow::Up;
    // The arrow's centre is 30 above the card's top edge or 18 below its bottom edge, at 418. The
    // picture points down as drawn, so the upward one is turned by 180 degrees.
    GameObject& arrow = kit::Place(scene, "Arrow", v, {mark.arrowX, up ? -30.f : kCardSize.y + 18.f}, {120, 90});
    kit::Picture(arrow, "Tutorial/arrow");
    if (up) arrow.transform().localEulerAngles = {0, 0, 180};
    arrowRef = &arrow.transform();
  }
  kit::Picture(view, "Tutorial/card", kit::Fit::Fill, true);
  kit::Picture(scene, "Tip", v, {115, 150}, {150, 150}, "Tutorial/tip", kit::Fit::KeepAspect);

  // A button needs room under the text. With one, the text spans 47 to 237 and the button 252 to
  // 364; without one, the text may run from 48 to 328.
  const bool confirmed = !mark.button.empty();
  const kit::At textAt = confirmed ? kit::At{565, 142} : kit::At{565, 188};
  const Vector2 textSize = confirmed ? Vector2{680, 190} : Vector2{680, 280};
  Text& text = kit::Label(scene, "Text", v, textAt, textSize, {kTable, mark.step},
                          kit::Body().Size(46).Fill(kInk).Outline(Color::clear(), 0).Shadow(Color::clear(), {0, 0}));
  OnboardingStepBehaviour& step = view.AddComponent<OnboardingStepBehaviour>();
  step.myText = kit::Binding(text);
  step.pointer = arrowRef;

  if (confirmed) {
    // 470 and 200 are half the card's size, turning the offset from the centre into a place
    // measured from the top left: (700, 308).
    kit::BuiltButton button = kit::Button(scene, "Button", v, {470 + kButtonFromCentre.x, 200 + kButtonFromCentre.y}, {340, 112}, "Results/button_green",
                                          {kTable, mark.button}, kit::ButtonText().Size(50));
    // The function is copied because the mark may be gone by the time of the tap; BuildCoachMarks
    // passes a local one. A mark without a function gets a button with no handler from here.
    if (mark.onClick) button.button.onClick.Subscribe(step, [fn = mark.onClick] { fn(); });
  }
  return step;
}

std::vector<Ref<OnboardingStepBehaviour>> BuildCoachMarks(Scene& scene, RectTransform* layer,
                                                         const OnboardingStepsScriptible& steps,
                                                         const std::vector<CoachMark>& marks,
                                                         const std::function<void()>& hide) {
  std::vector<Ref<OnboardingStepBehaviour>> views;
  for (const OnboardingStep& step : steps.onboardingSteps) {
    const CoachMark* found = nullptr;
    // The search doesn't stop at the first match, so of two marks for one step the last wins.
    // Marks that name no step in the asset are passed over.
    for (const CoachMark& m : marks)
      if (m.step == step.stepName) found = &m;
    if (!found) Debug::LogWarning("Tutorial: no coach mark for step \"" + step.stepName + "\"; a plain card shows it");
    const CoachMark plain{step.stepName, {621, 1104}, Arrow::None, 470, "GotIt", hide};
    // A view is added even for a step without a mark, as leaving it out would shift the later
    // views away from their steps.
    views.emplace_back(&BuildCoachMark(scene, layer, found ? *found : plain));
  }
  return views;
}

}  // namespace scenes::tutorial
