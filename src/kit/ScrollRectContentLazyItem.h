#pragma once
// A list item that builds its content only when first initialised (a row of a list of
// hundreds), then keeps it and passes its visibility on to it.

#include "kit/BaseScrollRectContentItem.h"

namespace ZelboHelpers {

class ScrollRectContentLazyItem : public BaseScrollRectContentItem {
 public:
  engine::Template childItemPrefab;  // its root should carry an item component
  engine::Ref<BaseScrollRectContentItem> ChildItem;

  void Initialize() override;
  void OnItemBecomeVisible() override;
  void OnItemBecomeInvisible() override;

 private:
  engine::Ref<engine::GameObject> built_;
};

}  // namespace ZelboHelpers
