/*
 * Turns margins and size limits into anchor offsets. UpdateLayout stretches the anchors of each
 * controlled axis, takes the offsets from Fit, writes them and remembers the resulting rectangles;
 * LateUpdate lays out again only when its own or its parent's rectangle differs from those.
 */
#include "kit/RectTransformEx.h"

namespace ZelboKit {

using namespace engine;

namespace {

struct Axis {
  float offsetMin, offsetMax;
};

// One axis: `low` is the margin at the low end (left, or bottom), `high` at the high end.
Axis Fit(float parentSize, float low, float high, float minSize, float maxSize, float pivot) {
  const float available = parentSize - low - high;
  // Too little room: the rectangle grows past its margins, shared out by the pivot. Parent 100,
  // margins 10, minimum 120, pivot 0.5 gives offsets -10 and 10, so a width of 120.
  if (minSize > available)
    return {low + (available - minSize) * pivot, -high - (available - minSize) * (1 - pivot)};
  // Too much room: parent 1000, no margins, maximum 600, pivot 0.5 gives 200 and -200.
  if (available > maxSize)
    return {low - (maxSize - available) * pivot, (maxSize - available) * (1 - pivot) - high};
  return {low, -high};
}

bool Differs(float a, float b) { return (a - b) * (a - b) >= 1e-10f; }

}  // namespace

void RectTransformEx::UpdateLayout() {
  RectTransform& rt = transform();
  RectTransform* parent = rt.parent();
  const Vector2 parentSize = parent ? parent->rect().size() : Screen::referenceSize();
  if (controlWidth && (Differs(rt.anchorMin.x, 0) || Differs(rt.anchorMax.x, 1))) {
    rt.anchorMin.x = 0;
    rt.anchorMax.x = 1;
  }
  if (controlHeight && (Differs(rt.anchorMin.y, 0) || Differs(rt.anchorMax.y, 1))) {
    rt.anchorMin.y = 0;
    rt.anchorMax.y = 1;
  }
  // Read after the anchors change, since offsets are measured from them.
  Vector2 offMin = rt.offsetMin(), offMax = rt.offsetMax();
  if (controlWidth) {
    const Axis a = Fit(parentSize.x, left, right, minWidth, maxWidth, rt.pivot.x);
    offMin.x = a.offsetMin;
    offMax.x = a.offsetMax;
  }
  if (controlHeight) {
    const Axis a = Fit(parentSize.y, bottom, top, minHeight, maxHeight, rt.pivot.y);
    offMin.y = a.offsetMin;
    offMax.y = a.offsetMax;
  }
  if (!(offMin == rt.offsetMin())) rt.SetOffsetMin(offMin);
  if (!(offMax == rt.offsetMax())) rt.SetOffsetMax(offMax);
  // Read back after writing, so this layout's own change does not trigger another.
  lastRect_ = rt.rect();
  lastParentRect_ = parent ? parent->rect() : Rect{};
  laidOut_ = true;
}

void RectTransformEx::Start() { UpdateLayout(); }

void RectTransformEx::LateUpdate() {
  if (runOnceOnDevice && Application::isMobilePlatform()) return;
  RectTransform& rt = transform();
  RectTransform* parent = rt.parent();
  const Rect parentRect = parent ? parent->rect() : Rect{};
  if (!laidOut_ || !(rt.rect() == lastRect_) || !(parentRect == lastParentRect_)) UpdateLayout();
}

}  // namespace ZelboKit
