#pragma once
// The kit every screen builder uses. One coordinate convention: a place is given in
// reference units from the top left of the parent's rectangle, y down, and names the centre
// of what is placed (for a root object the parent is the 1242 x 2208 reference area). Texts
// are always table entries; a label whose text a component writes (a number, a name) is a
// ValueLabel. Use it qualified (kit::Place, kit::Button) next to the engine's own names.

#include <string>

#include "kit/EdgeAnchor.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "scenes/kit/LabelStyles.h"

namespace scenes::kit {

inline constexpr float kReferenceWidth = 1242;
inline constexpr float kReferenceHeight = 2208;

// A point from the top left of the parent's rectangle, y down.
struct At {
  float x = 0, y = 0;
  constexpr At Offset(float dx, float dy) const { return {x + dx, y + dy}; }
};

// The centre of a parent of this size, in the convention above.
constexpr At Middle(engine::Vector2 parentSize) { return {parentSize.x / 2, parentSize.y / 2}; }
At Middle(const engine::RectTransform* parent);
// A point of the grandparent's space (the screen, say) inside a child placed at `childAt`
// with `childSize`: builders keep screen-wide constants and still place within a group.
constexpr At Within(At point, At childAt, engine::Vector2 childSize) {
  return {point.x - childAt.x + childSize.x / 2, point.y - childAt.y + childSize.y / 2};
}

// The anchored position (from the parent's centre, y up) of a place; for code that moves
// things in the engine's own units.
engine::Vector2 ToAnchored(const engine::RectTransform* parent, At at);

// A new object of this size centred at `at`.
engine::GameObject& Place(engine::Scene& scene, const std::string& name, engine::RectTransform* parent, At at,
                          engine::Vector2 size);
// A new object filling its parent, grown by `bleed` on every side.
engine::GameObject& Stretch(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                            float bleed = 0);

// A screen root (parent none) reads from the right in Arabic: everything on it is mirrored
// (RightToLeftLayout). A part that keeps its place in every language (the game table, a road
// drawn in one picture) is marked so.
void KeepLeftToRight(engine::GameObject& part);

// Edges of the real screen. The reference layout stays the default; a piece anchored to an
// edge goes with it (inside the safe area) on a window of another shape, and Height grows a
// piece with the screen's height (the felt, a scrolled list).
using Edge = ZelboHelpers::EdgeAnchor::Edge;
// Anchors a placed object, as it now stands, to `edge`.
engine::GameObject& Anchor(engine::GameObject& obj, Edge edge);
// A layer covering the parent, moved with `edge`: pieces placed in it keep the screen's own
// coordinates and go with that edge together.
engine::RectTransform* EdgeLayer(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                                 Edge edge);

// How a picture fills its rectangle.
enum class Fit { Fill, KeepAspect };

// An image of an asset picture ("Results/trophy", "Game/pause") on the object; not a touch
// target unless asked.
engine::Image& Picture(engine::GameObject& obj, const std::string& picture, Fit fit = Fit::Fill, bool touch = false);
// A new placed object with that image.
engine::Image& Picture(engine::Scene& scene, const std::string& name, engine::RectTransform* parent, At at,
                       engine::Vector2 size, const std::string& picture, Fit fit = Fit::Fill);

// A label showing a table entry in the selected locale, kept in step with it.
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::RectTransform* parent, At at,
                    engine::Vector2 size, engine::LocalizedString entry, const LabelStyle& style);
// A label whose text a component writes (numbers, names); it follows the locale's font.
engine::Text& ValueLabel(engine::Scene& scene, const std::string& name, engine::RectTransform* parent, At at,
                         engine::Vector2 size, const LabelStyle& style, const std::string& initial = {});
// The binding of a label made by Label (to change an argument: Binding(t)->SetArg("0", n)).
engine::LocalizedText* Binding(engine::Text& label);

struct BuiltButton {
  engine::Button& button;
  engine::Text& label;
};
// A picture button with a label of a table entry across it.
BuiltButton Button(engine::Scene& scene, const std::string& name, engine::RectTransform* parent, At at,
                   engine::Vector2 size, const std::string& picture, engine::LocalizedString entry,
                   const LabelStyle& style = ButtonText());
// A picture button with no label (pause, arrows, close).
engine::Button& IconButton(engine::Scene& scene, const std::string& name, engine::RectTransform* parent, At at,
                           engine::Vector2 size, const std::string& picture, Fit fit = Fit::Fill);

// The back key closes the screen by pressing `button`, its own way out.
void BackKey(engine::GameObject& root, engine::Button& button);

// A full-screen dark veil past the reference area's edges, into the window's margins; it
// keeps touches from what is below.
engine::Image& Veil(engine::Scene& scene, engine::RectTransform* parent, float alpha);

// A screen's background picture carried out to the window's edges, darkened, where the
// window's shape leaves margins around the reference area (re-laid by the screen's
// LayoutController when the window changes size).
void ExtendToWindowEdges(engine::Scene& scene, engine::GameObject& background);

}  // namespace scenes::kit
