/*
 * Instantiates the child prefab under this item during Initialize, then passes visibility
 * callbacks on to the child's item component.
 */
#include "kit/ScrollRectContentLazyItem.h"

namespace ZelboHelpers {

using namespace engine;

void ScrollRectContentLazyItem::Initialize() {
  BaseScrollRectContentItem::Initialize();
  // A ChildItem set beforehand also blocks building. built_ covers a child without an item
  // component, which would otherwise be instantiated again on the next call.
  if (ChildItem || built_) return;
  Scene* scene = gameObject().scene();
  if (!childItemPrefab || !scene) return;
  GameObject& child = childItemPrefab.Instantiate(*scene, &transform());
  built_ = child;
  ChildItem = child.GetComponent<BaseScrollRectContentItem>();
  BaseScrollRectContentItem* item = ChildItem.get();
  if (!item) {
    Debug::LogWarning("ScrollRectContentLazyItem: the content of " + gameObject().name + " has no list item; it stays as built");
    return;
  }
  item->Initialize();
  // The new child missed the callbacks that came before it existed, so it is given the current
  // state here.
  if (ItemVisibility == ScrollRectContentVisibility::Visible) item->OnItemBecomeVisible();
  else if (ItemVisibility == ScrollRectContentVisibility::Invisible) item->OnItemBecomeInvisible();
}

void ScrollRectContentLazyItem::OnItemBecomeVisible() {
  BaseScrollRectContentItem::OnItemBecomeVisible();
  if (BaseScrollRectContentItem* item = ChildItem.get()) item->OnItemBecomeVisible();
}

void ScrollRectContentLazyItem::OnItemBecomeInvisible() {
  BaseScrollRectContentItem::OnItemBecomeInvisible();
  if (BaseScrollRectContentItem* item = ChildItem.get()) item->OnItemBecomeInvisible();
}

}  // namespace ZelboHelpers
