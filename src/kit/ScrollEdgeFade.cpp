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
    // Whole inside: opaque; gone once a third of it is past an edge.
    const float height = std::max(1.f, top - bottom);
    const float over = std::max(top - v.max().y, v.min().y - bottom);
    const float alpha = std::clamp(1.f - std::max(0.f, over) / (height * 0.3f), 0.f, 1.f);
    CanvasGroup* group = row->gameObject().GetComponent<CanvasGroup>();
    if (!group) group = &row->gameObject().AddComponent<CanvasGroup>();
    group->alpha = alpha;
    group->blocksRaycasts = alpha > 0.5f;
    group->interactable = alpha > 0.5f;
  }
}

}  // namespace ZelboHelpers
