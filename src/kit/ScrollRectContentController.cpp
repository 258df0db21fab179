/*
 * Works out which list items lie inside the viewport and tells an item when that changes.
 * LateUpdate calls Refresh after a resize, on the first pass or once the list has scrolled.
 * Refresh tests the whole list and then takes a snapshot of its regular spacing in slots_; while
 * that snapshot holds, later passes test only the rows near the viewport and those visible before.
 * Both ways go through Classify, which does the notifying.
 */
#include "kit/ScrollRectContentController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/ListGeometry.h"
#include "kit/TransformUtils.h"
#include "kit/VerticalListLayout.h"

namespace ZelboHelpers {

using namespace engine;
using V = ScrollRectContentVisibility;

namespace {
float SquaredDistance(Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
}  // namespace

// Fills in missing references and is tried again by each Refresh, so content assigned after Awake
// is still picked up. The pivot is changed only on a viewport found here; one assigned beforehand
// keeps its own.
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
  // Touching the edge counts as visible, and positive padding shrinks the tested area. With height
  // 500 and bottom padding 50, a row whose top is 440 down passes (450 >= 440), while one at 460
  // does not.
  return bottomRight.x >= static_cast<float>(p.left) && -bottomRight.y >= static_cast<float>(p.top) &&
         topLeft.x <= r.width - static_cast<float>(p.right) && r.height - static_cast<float>(p.bottom) >= -topLeft.y;
}

bool ScrollRectContentController::Classify(const ListGeometry& geometry, const Rect& viewRect,
                                           const Ref<BaseScrollRectContentItem>& ref) {
  BaseScrollRectContentItem* item = ref.get();
  if (!item) return false;
  const bool visible = IsVisible(geometry, viewRect, *item);
  const V was = item->ItemVisibility;
  // An Undefined item goes on to be notified whatever the result, so its first pass reports a
  // starting state. Nothing here sets ItemVisibility: the comparison counts on the item's own
  // callbacks to do so.
  if (was != V::Undefined && (was == V::Visible) == visible) return visible;
  if (visible) item->OnItemBecomeVisible();
  else item->OnItemBecomeInvisible();
  // Checked again because the callback just run may have destroyed the item.
  if (ref) itemVisibilityChanged.Invoke(*item);
  return visible;
}

void ScrollRectContentController::RefreshAll(const ListGeometry& geometry, const Rect& viewRect) {
  // Copied: a handler may add or drop items.
  const std::vector<Ref<BaseScrollRectContentItem>> items = contentItems;
  // First 0 with last -1 is the empty range: the loop over it in RefreshBySlot then adds nothing.
  slots_.first = 0;
  slots_.last = -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (Classify(geometry, viewRect, items[i])) {
      if (slots_.last < 0) slots_.first = static_cast<int>(i);
      slots_.last = static_cast<int>(i);
    }
}

// Compares a few cheap values instead of checking every row again. Pitch and padding are among
// them because slot positions are computed from both.
bool ScrollRectContentController::SlotsStillHold() const {
  ScrollRect* scroll = scrollRect.get();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  auto* layout = content ? content->gameObject().GetComponent<VerticalListLayout>() : nullptr;
  return slots_.valid && layout && layout->includeInactive && content->childrenVersion() == slots_.childrenVersion &&
         contentItems.size() == slots_.items && static_cast<const void*>(contentItems.data()) == slots_.itemsData &&
         layout->pitch == slots_.pitch && layout->paddingTop == slots_.paddingTop;
}

// Allows the slot shortcut only when item i is child i, is unrotated and has been classified. On
// an early return valid stays false, so the next Refresh tests the whole list. Extra children
// after the last item do no harm.
void ScrollRectContentController::IndexSlots() {
  slots_.valid = false;
  ScrollRect* scroll = scrollRect.get();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  auto* layout = content ? content->gameObject().GetComponent<VerticalListLayout>() : nullptr;
  // The pitch is a divisor in RefreshBySlot, so it must be above zero.
  if (!layout || !layout->includeInactive || layout->pitch <= 0) return;
  const std::vector<RectTransform*>& rows = content->children();
  if (contentItems.size() > rows.size()) return;
  float up = 0, down = 0;
  for (std::size_t i = 0; i < contentItems.size(); ++i) {
    BaseScrollRectContentItem* item = contentItems[i].get();
    if (!item || &item->Frame() != rows[i] || item->ItemVisibility == V::Undefined) return;
    const RectTransform& row = *rows[i];
    if (row.localEulerAngles.x != 0 || row.localEulerAngles.y != 0 || row.localEulerAngles.z != 0) return;
    // How far a row extends above and below its pivot: height 100 with pivot 0.25 reaches 75 up
    // and 25 down. The largest reach of all rows is kept, so one margin covers rows of differing
    // height.
    const float height = row.rect().height * std::fabs(row.localScale.y);
    up = std::max(up, (1 - row.pivot.y) * height);
    down = std::max(down, row.pivot.y * height);
  }
  slots_.valid = true;
  slots_.childrenVersion = content->childrenVersion();
  slots_.items = contentItems.size();
  slots_.itemsData = contentItems.data();
  slots_.pitch = layout->pitch;
  slots_.paddingTop = layout->paddingTop;
  slots_.reachUp = up;
  slots_.reachDown = down;
}

// Narrows the test to rows that could touch the viewport, then lets Classify decide exactly. It
// needs a snapshot that still holds; without content it returns false and Refresh tests the whole
// list.
bool ScrollRectContentController::RefreshBySlot(const ListGeometry& geometry, const Rect& viewRect) {
  ScrollRect* scroll = scrollRect.get();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) return false;
  // The tested band of the viewport (insets applied), in the content's own space.
  const ScrollRectPadding& p = occlusionCullingPadding;
  const float top = viewRect.y + viewRect.height;
  const float bandTop = top - static_cast<float>(p.top), bandBottom = top - viewRect.height + static_cast<float>(p.bottom);
  const Matrix2D contentFromView = geometry.viewFromContent().Inverse();
  float low = 0, high = 0;
  const Vector2 corners[4] = {{viewRect.x, bandTop}, {viewRect.x + viewRect.width, bandTop},
                              {viewRect.x, bandBottom}, {viewRect.x + viewRect.width, bandBottom}};
  // All four corners are converted, since a rotated content could put the lowest or highest point
  // at any of them.
  for (int k = 0; k < 4; ++k) {
    const float y = contentFromView.MultiplyPoint(corners[k]).y;
    low = k == 0 ? y : std::min(low, y);
    high = k == 0 ? y : std::max(high, y);
  }
  // Slot k's centre lies SlotCentre(k) below the content's top edge.
  const Rect c = content->rect();
  const float contentTop = c.y + c.height;
  const float n = static_cast<float>(slots_.items);
  auto slotAt = [&](float depth) {
    // Inverts the slot centre: with padding 20 and pitch 100, depth 270 gives (270 - 20) / 100 -
    // 0.5 = slot 2. The clamp keeps the later conversion to int in range, while -1 and n still
    // mean outside the list.
    return std::clamp((depth - slots_.paddingTop) / slots_.pitch - 0.5f, -1.f, n);
  };
  // The range is widened by the rows' reach and rounded outwards. For a band from 300 to 800 deep,
  // reach 50 both ways, pitch 100 and no padding, it runs from slot 2 (centre 250) to slot 8
  // (centre 850).
  const int from = static_cast<int>(std::floor(slotAt(contentTop - high - slots_.reachDown)));
  const int to = static_cast<int>(std::ceil(slotAt(contentTop - low + slots_.reachUp)));
  // Those that may come into sight and those in sight before, in the list's order.
  std::vector<int> indices;
  for (int i = std::max(from, 0); i <= std::min(to, static_cast<int>(slots_.items) - 1); ++i) indices.push_back(i);
  // Rows visible last time may now lie far outside the band, and without this would never be told
  // they went out of sight.
  for (int i = slots_.first; i <= slots_.last; ++i) indices.push_back(i);
  // The two ranges usually overlap; sorting puts repeats side by side for unique, so each row is
  // classified once.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  // Copied: a handler may add or drop items.
  std::vector<std::pair<int, Ref<BaseScrollRectContentItem>>> due;
  due.reserve(indices.size());
  for (int i : indices) due.emplace_back(i, contentItems[static_cast<std::size_t>(i)]);
  int first = 0, last = -1;
  for (const auto& [index, ref] : due)
    if (Classify(geometry, viewRect, ref)) {
      if (last < 0) first = index;
      last = index;
    }
  slots_.first = first;
  slots_.last = last;
  return true;
}

void ScrollRectContentController::Refresh(bool force) {
  if (!FindViews()) return;
  // A forced refresh arranges the rows before anything is measured, so the test sees their final
  // places.
  if (force)
    if (ScrollRect* scroll = scrollRect.get(); scroll && scroll->content)
      if (auto* layout = scroll->content->gameObject().GetComponent<VerticalListLayout>()) layout->Arrange();
  ScrollRect* scroll = scrollRect.get();
  const ListGeometry geometry(*scrollViewport, scroll ? scroll->content.get() : nullptr);
  const Rect viewRect = scrollViewport->rect();
  // The order matters: RefreshBySlot relies on the snapshot just checked, and IndexSlots must
  // follow RefreshAll because it refuses items still Undefined.
  if (force || !SlotsStillHold() || !RefreshBySlot(geometry, viewRect)) {
    RefreshAll(geometry, viewRect);
    IndexSlots();
  }
  // Remembered for LateUpdate, which measures scrolling from here.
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
  // Scrolling is measured from the last refresh, not the last frame, so slow movement adds up
  // until it reaches 0.00001 of the normalized range.
  if (resized || first) Refresh(true);
  else if (SquaredDistance(scroll->normalizedPosition(), optimizedPosition) >= 1e-10f) Refresh();
}

// Walks a copy, so Initialize may change the list. Items already initialized are skipped, which
// allows repeated calls.
void ScrollRectContentController::InitializeAllItems() {
  for (const Ref<BaseScrollRectContentItem>& ref : std::vector(contentItems))
    if (BaseScrollRectContentItem* item = ref.get(); item && !item->IsInitialized) item->Initialize();
}

// Goes by the visibility already recorded, so items still Undefined before the first Refresh are
// passed over.
void ScrollRectContentController::InitializeOnlyVisibleItems() {
  for (const Ref<BaseScrollRectContentItem>& ref : std::vector(contentItems))
    if (BaseScrollRectContentItem* item = ref.get(); item && item->ItemVisibility == V::Visible && !item->IsInitialized)
      item->Initialize();
}

// Undefined items match neither public query, so the two lists together can be shorter than
// contentItems. The pointers are plain and do not keep the items alive.
std::vector<BaseScrollRectContentItem*> ScrollRectContentController::ItemsIn(V v) const {
  std::vector<BaseScrollRectContentItem*> out;
  for (const Ref<BaseScrollRectContentItem>& ref : contentItems)
    if (BaseScrollRectContentItem* item = ref.get(); item && item->ItemVisibility == v) out.push_back(item);
  return out;
}

std::vector<BaseScrollRectContentItem*> ScrollRectContentController::GetVisibleItems() const { return ItemsIn(V::Visible); }
std::vector<BaseScrollRectContentItem*> ScrollRectContentController::GetInvisibleItems() const { return ItemsIn(V::Invisible); }

}  // namespace ZelboHelpers
