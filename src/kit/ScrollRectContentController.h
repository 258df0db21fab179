#pragma once
// On a scroll view: after every scroll movement, tells each list item whether it is in
// sight, so items out of sight can switch their heavy parts off or not build them yet.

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
  bool FindViews();
  bool IsVisible(const ListGeometry& geometry, const engine::Rect& viewRect, BaseScrollRectContentItem& item) const;
  std::vector<BaseScrollRectContentItem*> ItemsIn(ScrollRectContentVisibility v) const;
  engine::Vector2 lastSize_{-1, -1};
};

}  // namespace ZelboHelpers
