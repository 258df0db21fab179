/*
 * Creates scene objects and dresses them with images, texts and buttons in one call each. Place
 * and Stretch make the bare object, and the other builders add their components on top of one of
 * these. The scene creates and keeps the objects; callers get plain references for wiring or
 * further changes. MakeButton joins the pieces, with a picture that takes touches and a label as
 * its child.
 */
#pragma once
// Small builders shared by the win and result screens: objects placed in reference units,
// pictures from assets/Results, labels and buttons.

#include <string>

#include "platform/engine.h"

namespace scenes::result_kit {

using engine::Vector2;

// The position is written to anchoredPosition unchanged, so callers give it in the parent's
// anchored space, with no conversion from a top left corner.
inline engine::GameObject& Place(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                                 Vector2 position, Vector2 size) {
  engine::GameObject& o = scene.CreateObject(name, parent);
  o.transform().anchoredPosition = position;
  o.transform().sizeDelta = size;
  return o;
}

inline engine::GameObject& Stretch(engine::Scene& scene, const std::string& name, engine::RectTransform* parent) {
  engine::GameObject& o = scene.CreateObject(name, parent);
  o.transform().StretchToParent();
  return o;
}

// Adds the "Results/" folder itself, so callers pass the bare name; a name with the folder would
// have it twice.
inline engine::SpriteRef Picture(const std::string& name) {
  return engine::Resources::LoadSprite("Results/" + name);
}

// Touches are off by default, so a decorative picture doesn't take taps from a button beneath it.
inline engine::Image& Picture(engine::GameObject& o, const std::string& name, bool raycast = false) {
  engine::Image& img = o.AddComponent<engine::Image>();
  img.sprite = Picture(name);
  img.raycastTarget = raycast;
  img.preserveAspect = true;
  return img;
}

// A full-screen veil that also keeps touches from the screens below.
inline engine::Image& Veil(engine::Scene& scene, engine::RectTransform* parent, float alpha) {
  engine::GameObject& o = Stretch(scene, "Veil", parent);
  // Wider than the reference area, so letterboxed windows are dimmed to their edges too.
  o.transform().SetOffsetMin({-600, -600});
  o.transform().SetOffsetMax({600, 600});
  engine::Image& img = o.AddComponent<engine::Image>();
  img.color = engine::Color(0.02f, 0.03f, 0.08f, alpha);
  img.raycastTarget = true;
  return img;
}

struct LabelStyle {
  float size = 56;
  bool bold = true;
  engine::Color color = engine::Color::white();
  engine::Color outline = engine::Color(0.05f, 0.06f, 0.15f, 0.85f);
  float outlineWidth = 4;
};

inline engine::Text& Label(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                           Vector2 position, Vector2 size, const std::string& text, LabelStyle style = {}) {
  engine::GameObject& o = Place(scene, name, parent, position, size);
  engine::Text& t = o.AddComponent<engine::Text>();
  t.text = text;
  t.fontSize = style.size;
  t.bold = style.bold;
  t.color = style.color;
  t.outlineColor = style.outline;
  t.outlineWidth = style.outlineWidth;
  t.shadowColor = engine::Color(0, 0, 0, 0.35f);
  t.shadowOffset = {0, -5};
  t.bestFit = true;
  // Best fit may shrink a long text down to 60 percent of its size, so the default 56 goes no
  // lower than 33.6.
  t.minFontSize = style.size * 0.6f;
  return t;
}

// Holds references, not copies, so it is valid only while the scene keeps the button, and it can't
// be reassigned.
struct BuiltButton {
  engine::Button& button;
  engine::Text& label;
};

inline BuiltButton MakeButton(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                              Vector2 position, Vector2 size, const std::string& sprite, const std::string& text,
                              float textSize = 60) {
  engine::GameObject& o = Place(scene, name, parent, position, size);
  engine::Image& img = o.AddComponent<engine::Image>();
  img.sprite = Picture(sprite);
  // The button is hit through this image, so it must accept raycasts.
  img.raycastTarget = true;
  engine::Button& b = o.AddComponent<engine::Button>();
  LabelStyle style;
  style.size = textSize;
  // The label is 60 narrower and 30 lower than the button: at 560 x 170 the text gets 500 x 140
  // and stays off the rim.
  engine::Text& t = Label(scene, "Label", &o.transform(), {0, 4}, {size.x - 60, size.y - 30}, text, style);
  return {b, t};
}

}  // namespace scenes::result_kit
