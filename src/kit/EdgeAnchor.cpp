#include "kit/EdgeAnchor.h"

#include <algorithm>

namespace ZelboHelpers {

using namespace engine;

namespace {

// Canvas units per window pixel: the reference is fitted whole into the window.
float UnitsPerPixel() {
  const Vector2 ref = Screen::referenceSize();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0 || ref.x <= 0 || ref.y <= 0) return 0;
  return 1.f / std::min(w / ref.x, h / ref.y);
}

}  // namespace

Rect EdgeAnchor::VisibleArea() {
  const Vector2 ref = Screen::referenceSize();
  const float k = UnitsPerPixel();
  if (k <= 0) return {-ref.x / 2, -ref.y / 2, ref.x, ref.y};
  const float w = Screen::width() * k, h = Screen::height() * k;
  return {-w / 2, -h / 2, w, h};
}

Rect EdgeAnchor::SafeArea() {
  const Rect visible = VisibleArea();
  const float k = UnitsPerPixel();
  const Rect safe = Screen::safeArea();
  if (k <= 0 || safe.width <= 0 || safe.height <= 0) return visible;
  // Pixels from the bottom left to units about the centre.
  Rect r{visible.x + safe.x * k, visible.y + safe.y * k, safe.width * k, safe.height * k};
  // A safe area reported beyond the window is the window.
  const float x0 = std::max(r.x, visible.x), y0 = std::max(r.y, visible.y);
  const float x1 = std::min(r.x + r.width, visible.x + visible.width);
  const float y1 = std::min(r.y + r.height, visible.y + visible.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float EdgeAnchor::Spare(Edge edge) {
  const Vector2 ref = Screen::referenceSize();
  const Rect safe = SafeArea();
  switch (edge) {
    case Edge::Top: return safe.y + safe.height - ref.y / 2;
    case Edge::Bottom: return -ref.y / 2 - safe.y;
    case Edge::Left: return -ref.x / 2 - safe.x;
    case Edge::Right: return safe.x + safe.width - ref.x / 2;
    case Edge::Height: return Spare(Edge::Top) + Spare(Edge::Bottom);
    case Edge::Cover: return std::max(0.f, VisibleArea().height - Screen::referenceSize().y);
  }
  return 0;
}

void EdgeAnchor::Relayout() {
  RectTransform& t = transform();
  // The room is in canvas units; a scaled parent takes it in its own.
  float sx = 1, sy = 1;
  if (const RectTransform* parent = t.parent()) {
    const Vector3 s = parent->lossyScale();
    if (s.x != 0) sx = 1.f / s.x;
    if (s.y != 0) sy = 1.f / s.y;
  }
  Vector2 move{}, grow{};
  switch (edge) {
    case Edge::Top: move.y = Spare(Edge::Top) * sy; break;
    case Edge::Bottom: move.y = -Spare(Edge::Bottom) * sy; break;
    case Edge::Left: move.x = -Spare(Edge::Left) * sx; break;
    case Edge::Right: move.x = Spare(Edge::Right) * sx; break;
    case Edge::Height: {
      const float top = Spare(Edge::Top), bottom = Spare(Edge::Bottom);
      grow.y = (top + bottom) * sy;
      move.y = (top - bottom) * 0.5f * sy;
      break;
    }
    case Edge::Cover: {
      // A background reaches the window's own edges, under any inset; evenly, from the size
      // the reference layout gives (also to a stretched piece).
      grow.y = std::max(0.f, VisibleArea().height - Screen::referenceSize().y) * sy;
      const Vector2 shown = t.rect().size() - grown_;
      grow.x = shown.y > 0 ? shown.x * grow.y / shown.y : 0;
      break;
    }
  }
  // Only the difference from what was applied before: whatever else places the piece (a
  // mirrored row, a tween along the other axis) keeps its say.
  t.anchoredPosition = t.anchoredPosition + (move - moved_);
  t.sizeDelta = t.sizeDelta + (grow - grown_);
  moved_ = move;
  grown_ = grow;
  laidFor_ = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  laidSafe_ = Screen::safeArea();
}

void EdgeAnchor::LateUpdate() {
  // A window that changes shape (or insets that change) re-lays the piece before drawing.
  const Rect safe = Screen::safeArea();
  if (laidFor_.x == Screen::width() && laidFor_.y == Screen::height() && safe.x == laidSafe_.x &&
      safe.y == laidSafe_.y && safe.width == laidSafe_.width && safe.height == laidSafe_.height)
    return;
  Relayout();
}

}  // namespace ZelboHelpers
