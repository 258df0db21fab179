#pragma once
// On a scroll view: after every scroll movement, tells each list item whether it is in
// sight, so items out of sight can switch their heavy parts off or not build them yet.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/BaseScrollRectContentItem.h"
#include "platform/engine.h"

namespace ZelboHelpers {

class ListGeometry;

struct ScrollRectPadding {
  int left = 0, right = 0, top = 0, bottom = 0;  // negative widens the tested area
};

class ScrollRectContentController : public engine::Component {
 public:
  std::vector<engine::Ref<BaseScrollRectContentItem>> contentItems;
  ScrollRectPadding occlusionCullingPadding;
  engine::Event<BaseScrollRectContentItem&> itemVisibilityChanged;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollViewport;
  engine::Vector2 optimizedPosition{-1, -1};

  void Awake() override;
  void LateUpdate() override;

  void Refresh(bool force = false);
  void InitializeAllItems();
  void InitializeOnlyVisibleItems();
  std::vector<BaseScrollRectContentItem*> GetVisibleItems() const;
  std::vector<BaseScrollRectContentItem*> GetInvisibleItems() const;

 private:
  // A list whose items are the rows its VerticalListLayout places (the content's children,
  // in order, hidden ones keeping their places) is judged by slot: only the items that can
  // reach the viewport, and those in sight before, are tested, so a refresh costs what is
  // seen rather than what the list holds.
  struct Slots {
    bool valid = false;
    std::uint64_t childrenVersion = 0;
    std::size_t items = 0;
    const void* itemsData = nullptr;
    float pitch = 0, paddingTop = 0;
    float reachUp = 0, reachDown = 0;  // the furthest a row reaches above and below its slot's centre
    int first = 0, last = -1;          // the items that may be visible now
  };
  bool FindViews();
  bool IsVisible(const ListGeometry& geometry, const engine::Rect& viewRect, BaseScrollRectContentItem& item) const;
  bool Classify(const ListGeometry& geometry, const engine::Rect& viewRect,
                const engine::Ref<BaseScrollRectContentItem>& ref);
  bool SlotsStillHold() const;
  void IndexSlots();
  bool RefreshBySlot(const ListGeometry& geometry, const engine::Rect& viewRect);
  void RefreshAll(const ListGeometry& geometry, const engine::Rect& viewRect);
  std::vector<BaseScrollRectContentItem*> ItemsIn(ScrollRectContentVisibility v) const;
  engine::Vector2 lastSize_{-1, -1};
  Slots slots_;
};

}  // namespace ZelboHelpers
