#include "kit/ScrollEdgeFade.h"

#include <algorithm>

namespace ZelboHelpers {

using namespace engine;

void ScrollEdgeFade::LateUpdate() {
  ScrollRect* scroll = scrollRect.get();
  if (!scroll) scroll = GetComponent<ScrollRect>();
  if (!scroll || !scroll->content) return;
  RectTransform* view = scroll->viewport ? scroll->viewport.get() : &scroll->transform();
  const Rect v = view->rect();
  for (RectTransform* row : scroll->content->children()) {
    Vector2 corners[4];
    row->GetWorldCorners(corners);
    const float top = view->InverseTransformPoint(corners[1]).y;
    const float bottom = view->InverseTransformPoint(corners[0]).y;
    // Whole inside: opaque; gone when its middle reaches an edge.
    const float half = std::max(1.f, (top - bottom) / 2);
    const float middle = (top + bottom) / 2;
    const float inside = std::min(middle - v.min().y, v.max().y - middle);
    const float alpha = std::clamp(inside / half, 0.f, 1.f);
    CanvasGroup* group = row->gameObject().GetComponent<CanvasGroup>();
    if (!group) group = &row->gameObject().AddComponent<CanvasGroup>();
    group->alpha = alpha;
    group->blocksRaycasts = alpha > 0.5f;
    group->interactable = alpha > 0.5f;
  }
}

}  // namespace ZelboHelpers
