/*
 * Each late update measures the active rows against the viewport and sets their alpha by how far
 * they stick out. Touches follow the alpha, and groups are created where missing.
 */
#include "kit/ScrollEdgeFade.h"

#include <algorithm>

#include "kit/ListGeometry.h"

namespace ZelboHelpers {

using namespace engine;

void ScrollEdgeFade::LateUpdate() {
  ScrollRect* scroll = scrollRect.get();
  if (!scroll) scroll = GetComponent<ScrollRect>();
  if (!scroll || !scroll->content) return;
  RectTransform* view = scroll->viewport ? scroll->viewport.get() : &scroll->transform();
  const Rect v = view->rect();
  const ListGeometry geometry(*view, scroll->content.get());
  // Rows switched off out of sight have nothing to fade.
  for (RectTransform* row : scroll->content->activeChildren()) {
    const ListGeometry::Span span = geometry.Of(*row);
    const float top = span.topLeft.y;
    const float bottom = span.bottomRight.y;
    // Whole inside: opaque; gone once a third of it is past an edge.
    const float height = std::max(1.f, top - bottom);
    const float over = std::max(top - v.max().y, v.min().y - bottom);
    // A row 100 high and 15 past the edge gets 1 - 15/30 = 0.5, which already takes no touches.
    const float alpha = std::clamp(1.f - std::max(0.f, over) / (height * kGoneAt), 0.f, 1.f);
    Ref<CanvasGroup>& known = groups_[row];
    // The key is a bare address that a later row may reuse, so the group's owner is checked too.
    if (!known || &known->gameObject() != &row->gameObject()) {
      known = row->gameObject().GetComponent<CanvasGroup>();
      if (!known) known = &row->gameObject().AddComponent<CanvasGroup>();
    }
    CanvasGroup* group = known.get();
    group->alpha = alpha;
    group->blocksRaycasts = alpha > 0.5f;
    group->interactable = alpha > 0.5f;
  }
}

}  // namespace ZelboHelpers
