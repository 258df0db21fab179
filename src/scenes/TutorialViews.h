#pragma once
// The pieces every screen's tutorial is built from: a layer of its own over the screen, the
// touch blocker, a dimmer, the pointing hand, and the coach-mark pop-ups (a card with a tip
// badge, the step's text, an arrow towards what it explains and, for steps the player
// confirms, a button).

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "scenes/kit/ScreenKit.h"

class OnboardingStepBehaviour;
class OnboardingStepsScriptible;

namespace scenes::tutorial {

inline constexpr const char* kTable = "Tutorial";
inline constexpr engine::Vector2 kCardSize{940, 400};
// A confirmed step's button, from the card's centre (y down).
inline constexpr engine::Vector2 kButtonFromCentre{230, 108};
inline constexpr engine::Vector2 kHandSize{170, 220};
// The hand picture's fingertip, as a pivot: the hand's position is where it points.
inline constexpr engine::Vector2 kHandPivot{62.f / 170.f, 1.f - 10.f / 220.f};

// A full-screen layer drawn at `order` over the rest of the screen.
engine::GameObject& Layer(engine::Scene& scene, engine::RectTransform* parent, int order);
// A full-screen image past the letterbox: clear and touch-catching (the blocker) or dark and
// not (a dimmer, alpha 0 until faded in).
engine::Image& Blocker(engine::Scene& scene, engine::RectTransform* layer);
engine::Image& Dimmer(engine::Scene& scene, engine::RectTransform* layer, const std::string& name);
// A dimmer dark all over but for a window that follows a target (CutOutDimmer).
engine::Image& CutOutDimmerImage(engine::Scene& scene, engine::RectTransform* layer, const std::string& name,
                                 engine::Vector2 holeSize);
// The pointing hand, pivoted at its fingertip, clear until faded in.
engine::Image& Hand(engine::Scene& scene, engine::RectTransform* parent, const std::string& name, kit::At at);

enum class Arrow { None, Up, Down };

struct CoachMark {
  std::string step;             // the step's name and its text entry
  kit::At at;                   // the card's centre on the screen
  Arrow arrow = Arrow::None;
  float arrowX = 470;           // along the card, from its left
  std::string button;           // entry of the button's label; empty: no button (timed steps)
  std::function<void()> onClick;
};

// A hidden pop-up view (faded out and shrunk, no touches) for one step.
OnboardingStepBehaviour& BuildCoachMark(engine::Scene& scene, engine::RectTransform* layer, const CoachMark& mark);

// One view per step of the asset, in its order (view i shows step i): the step's authored
// mark, or for a step the screen has none for, a card in the middle that `hide` closes.
std::vector<engine::Ref<OnboardingStepBehaviour>> BuildCoachMarks(engine::Scene& scene, engine::RectTransform* layer,
                                                                 const OnboardingStepsScriptible& steps,
                                                                 const std::vector<CoachMark>& marks,
                                                                 const std::function<void()>& hide);

}  // namespace scenes::tutorial
