#include "kit/BackKeyButton.h"
#include "kit/MarginBackdrop.h"
#include "scenes/kit/ScreenKit.h"

#include "localization/FontLocalizationModule.h"
#include "localization/RightToLeftLayout.h"

namespace scenes::kit {

using namespace engine;

namespace {

Vector2 ParentSize(const RectTransform* parent) {
  return parent ? parent->rect().size() : Vector2{kReferenceWidth, kReferenceHeight};
}

Text& MakeLabel(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size,
                const LabelStyle& style) {
  // The font module wakes once its reference is set, also outside a scene build.
  BuildScope scope;
  GameObject& obj = Place(scene, name, parent, at, size);
  Text& t = obj.AddComponent<Text>();
  t.fontSize = style.size;
  t.bold = style.bold;
  t.color = style.color;
  t.outlineColor = style.outline;
  t.outlineWidth = style.outlineWidth;
  t.shadowColor = style.shadow;
  t.shadowOffset = style.shadowOffset;
  t.wrap = style.wrap;
  t.bestFit = style.bestFit;
  t.minFontSize = style.size * 0.6f;
  t.alignment = style.alignment;
  FontLocalizationModule& font = obj.AddComponent<FontLocalizationModule>();
  font.localizedFont = LocalizedFont(kFontTable, style.font);
  font.uiText = t;
  return t;
}

}  // namespace

At Middle(const RectTransform* parent) { return Middle(ParentSize(parent)); }

Vector2 ToAnchored(const RectTransform* parent, At at) {
  const Vector2 p = ParentSize(parent);
  return {at.x - p.x / 2, p.y / 2 - at.y};
}

namespace {
// A screen's root carries the reading direction's rule for everything on it.
GameObject& Made(GameObject& o, const RectTransform* parent) {
  if (!parent) o.AddComponent<RightToLeftLayout>();
  return o;
}
}  // namespace

GameObject& Place(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform().sizeDelta = size;
  o.transform().anchoredPosition = ToAnchored(parent, at);
  return Made(o, parent);
}

GameObject& Stretch(Scene& scene, const std::string& name, RectTransform* parent, float bleed) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform().StretchToParent();
  if (bleed != 0) {
    o.transform().SetOffsetMin({-bleed, -bleed});
    o.transform().SetOffsetMax({bleed, bleed});
  }
  return Made(o, parent);
}

void KeepLeftToRight(GameObject& part) {
  if (!part.GetComponent<::KeepLeftToRight>()) part.AddComponent<::KeepLeftToRight>();
}

GameObject& Anchor(GameObject& obj, Edge edge) {
  auto& anchor = obj.AddComponent<ZelboHelpers::EdgeAnchor>();
  anchor.edge = edge;
  // Laid at once, so what reads positions while the screen is built sees them in place.
  anchor.Relayout();
  return obj;
}

RectTransform* EdgeLayer(Scene& scene, const std::string& name, RectTransform* parent, Edge edge) {
  GameObject& layer = Place(scene, name, parent, Middle(parent), ParentSize(parent));
  return &Anchor(layer, edge).transform();
}

Image& Picture(GameObject& obj, const std::string& picture, Fit fit, bool touch) {
  Image& img = obj.AddComponent<Image>();
  // No picture name makes a bare image: a table built without art.
  if (!picture.empty()) img.sprite = Resources::LoadSprite(picture);
  img.raycastTarget = touch;
  img.preserveAspect = fit == Fit::KeepAspect;
  return img;
}

Image& Picture(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size,
               const std::string& picture, Fit fit) {
  return Picture(Place(scene, name, parent, at, size), picture, fit);
}

Text& Label(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size, LocalizedString entry,
            const LabelStyle& style) {
  Text& t = MakeLabel(scene, name, parent, at, size, style);
  t.gameObject().AddComponent<LocalizedText>().SetString(std::move(entry));
  return t;
}

Text& ValueLabel(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size,
                 const LabelStyle& style, const std::string& initial) {
  Text& t = MakeLabel(scene, name, parent, at, size, style);
  t.text = initial;
  return t;
}

LocalizedText* Binding(Text& label) { return label.GetComponent<LocalizedText>(); }

BuiltButton Button(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size,
                   const std::string& picture, LocalizedString entry, const LabelStyle& style) {
  engine::Button& b = IconButton(scene, name, parent, at, size, picture);
  // The label sits a little above the middle: the button's lower rim is its shadow.
  Text& t = Label(scene, "Label", &b.transform(), Middle(size).Offset(0, -4), {size.x - 60, size.y - 30},
                  std::move(entry), style);
  return {b, t};
}

engine::Button& IconButton(Scene& scene, const std::string& name, RectTransform* parent, At at, Vector2 size,
                           const std::string& picture, Fit fit) {
  GameObject& o = Place(scene, name, parent, at, size);
  Picture(o, picture, fit, true);
  return o.AddComponent<engine::Button>();
}

void BackKey(GameObject& root, engine::Button& button) {
  root.AddComponent<ZelboHelpers::BackKeyButton>().button = button;
}

Image& Veil(Scene& scene, RectTransform* parent, float alpha) {
  // Wider than the reference area and drawn in the margins too, so a phone's or a tablet's
  // window is dimmed to its edges. (Not wider still: the software renderer pays for the
  // whole rectangle of a stretched copy, drawn or not.)
  Image& img = Stretch(scene, "Veil", parent, 600).AddComponent<Image>();
  img.color = Color(0.02f, 0.03f, 0.08f, alpha);
  img.raycastTarget = true;
  img.margins = Graphic::Margins::AlsoMargins;
  return img;
}

void ExtendToWindowEdges(Scene& scene, GameObject& background) {
  // Beside the background rather than under it: a table theme switches the felt's own
  // children, and the surround must stay.
  RectTransform& bg = background.transform();
  GameObject& margins = scene.CreateObject("Margins", bg.parent());
  margins.transform().SetSiblingIndex(bg.GetSiblingIndex());
  margins.AddComponent<ZelboHelpers::MarginBackdrop>().source = background.GetComponent<Image>();
}

}  // namespace scenes::kit
