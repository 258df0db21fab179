#include "kit/ScrollRectContentController.h"

#include "kit/ListGeometry.h"
#include "kit/TransformUtils.h"
#include "kit/VerticalListLayout.h"

namespace ZelboHelpers {

using namespace engine;
using V = ScrollRectContentVisibility;

namespace {
float SquaredDistance(Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
}  // namespace

bool ScrollRectContentController::FindViews() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  ScrollRect* scroll = scrollRect.get();
  if (!scrollViewport && scroll && scroll->content && scroll->content->parent()) {
    scrollViewport = scroll->content->parent();
    // Local space from the top-left corner: x right from 0, y down from 0 (negative).
    TransformUtils::SetPivot(*scrollViewport, {0, 1});
  }
  return scrollRect && scrollViewport;
}

void ScrollRectContentController::Awake() { FindViews(); }

bool ScrollRectContentController::IsVisible(const ListGeometry& geometry, const Rect& r, BaseScrollRectContentItem& item) const {
  const ListGeometry::Span span = geometry.Of(item.Frame());
  // Measured from the viewport's top-left corner, whatever its pivot.
  const Vector2 origin{r.x, r.y + r.height};
  const Vector2 topLeft = span.topLeft - origin;
  const Vector2 bottomRight = span.bottomRight - origin;
  const ScrollRectPadding& p = occlusionCullingPadding;
  return bottomRight.x >= static_cast<float>(p.left) && -bottomRight.y >= static_cast<float>(p.top) &&
         topLeft.x <= r.width - static_cast<float>(p.right) && r.height - static_cast<float>(p.bottom) >= -topLeft.y;
}

void ScrollRectContentController::Refresh(bool force) {
  if (!FindViews()) return;
  if (force)
    if (ScrollRect* scroll = scrollRect.get(); scroll && scroll->content)
      if (auto* layout = scroll->content->gameObject().GetComponent<VerticalListLayout>()) layout->Arrange();
  // Copied: a handler may add or drop items.
  const std::vector<Ref<BaseScrollRectContentItem>> items = contentItems;
  ScrollRect* scroll = scrollRect.get();
  const ListGeometry geometry(*scrollViewport, scroll ? scroll->content.get() : nullptr);
  const Rect viewRect = scrollViewport->rect();
  for (const Ref<BaseScrollRectContentItem>& ref : items) {
    BaseScrollRectContentItem* item = ref.get();
    if (!item) continue;
    const bool visible = IsVisible(geometry, viewRect, *item);
    const V was = item->ItemVisibility;
    if (was != V::Undefined && (was == V::Visible) == visible) continue;
    if (visible) item->OnItemBecomeVisible();
    else item->OnItemBecomeInvisible();
    if (ref) itemVisibilityChanged.Invoke(*item);
  }
  if (scrollRect) optimizedPosition = scrollRect->normalizedPosition();
}

void ScrollRectContentController::LateUpdate() {
  const Vector2 size = transform().rect().size();
  const bool resized = !(size == lastSize_);
  lastSize_ = size;
  ScrollRect* scroll = scrollRect.get();
  if (!scroll) return;
  // The first pass and a resize lay the list out first, so no row is judged where it was made.
  const bool first = optimizedPosition == Vector2{-1, -1};
  if (resized || first) Refresh(true);
  else if (SquaredDistance(scroll->normalizedPosition(), optimizedPosition) >= 1e-10f) Refresh();
}

void ScrollRectContentController::InitializeAllItems() {
  for (const Ref<BaseScrollRectContentItem>& ref : std::vector(contentItems))
    if (BaseScrollRectContentItem* item = ref.get(); item && !item->IsInitialized) item->Initialize();
}

void ScrollRectContentController::InitializeOnlyVisibleItems() {
  for (const Ref<BaseScrollRectContentItem>& ref : std::vector(contentItems))
    if (BaseScrollRectContentItem* item = ref.get(); item && item->ItemVisibility == V::Visible && !item->IsInitialized)
      item->Initialize();
}

std::vector<BaseScrollRectContentItem*> ScrollRectContentController::ItemsIn(V v) const {
  std::vector<BaseScrollRectContentItem*> out;
  for (const Ref<BaseScrollRectContentItem>& ref : contentItems)
    if (BaseScrollRectContentItem* item = ref.get(); item && item->ItemVisibility == v) out.push_back(item);
  return out;
}

std::vector<BaseScrollRectContentItem*> ScrollRectContentController::GetVisibleItems() const { return ItemsIn(V::Visible); }
std::vector<BaseScrollRectContentItem*> ScrollRectContentController::GetInvisibleItems() const { return ItemsIn(V::Invisible); }

}  // namespace ZelboHelpers
