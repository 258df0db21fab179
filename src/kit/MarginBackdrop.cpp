#include "kit/MarginBackdrop.h"

#include <algorithm>
#include <cmath>

namespace ZelboHelpers {

using namespace engine;

Vector2 MarginBackdrop::VisibleSize() {
  const Vector2 ref = Screen::referenceSize();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0 || ref.x <= 0 || ref.y <= 0) return ref;
  // The reference area is fitted whole into the window; what is left over is margin.
  const float scale = std::min(w / ref.x, h / ref.y);
  return {w / scale, h / scale};
}

Image* MarginBackdrop::Source() const {
  if (Image* s = source.get()) return s;
  RectTransform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<Image>() : nullptr;
}

void MarginBackdrop::Awake() {
  image_ = GetComponent<Image>();
  if (!image_) image_ = &gameObject().AddComponent<Image>();
  image_->raycastTarget = false;
  image_->margins = Graphic::Margins::OnlyMargins;
  if (!layout) layout = GetComponentInParent<LayoutController>();
}

void MarginBackdrop::OnEnable() {
  if (LayoutController* l = layout.get()) l->OnLayoutChanged.Subscribe(*this, &MarginBackdrop::Relayout);
}

void MarginBackdrop::OnDisable() {
  if (LayoutController* l = layout.get()) l->OnLayoutChanged.Unsubscribe(*this);
}

void MarginBackdrop::LateUpdate() {
  // The background may change its picture (an arena, a table theme): the surround follows.
  Image* src = Source();
  if (!src || !image_) return;
  image_->sprite = src->sprite;
  image_->color = src->color * shade;
}

void MarginBackdrop::Relayout() {
  Image* src = Source();
  if (!src) return;
  RectTransform& self = transform();
  const RectTransform& from = src->transform();
  // Centred on the background, its shape kept: grown evenly until the window is covered.
  const Vector3 scale = from.lossyScale();
  const Vector2 size = from.rect().size();
  const Vector2 shown{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  const Vector2 visible = VisibleSize();
  const float grow = shown.x > 0 && shown.y > 0 ? std::max({1.f, visible.x / shown.x, visible.y / shown.y}) : 1.f;
  self.anchorMin = self.anchorMax = {0.5f, 0.5f};
  self.pivot = {0.5f, 0.5f};
  self.sizeDelta = size * grow;
  self.localScale = {1, 1, 1};
  // Centred where the background is: on it as its child, beside it as its sibling.
  if (self.parent() == &from) {
    self.anchoredPosition = from.rect().center();
  } else if (self.parent() == from.parent()) {
    const Vector3 at = from.localPosition();
    const Vector2 centre = from.rect().center();
    self.SetLocalPosition({at.x + centre.x, at.y + centre.y, 0});
  }
  LateUpdate();
}

}  // namespace ZelboHelpers
