#pragma once
// An item of a long scrolling list that reacts when it enters or leaves the visible area
// (the scroll view's controller tells it).

#include "platform/engine.h"

namespace ZelboHelpers {

enum class ScrollRectContentVisibility { Undefined = 0, Visible = 1, Invisible = 2 };

class BaseScrollRectContentItem : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> itemFrame;  // none: this object's rectangle
  ScrollRectContentVisibility ItemVisibility = ScrollRectContentVisibility::Undefined;
  bool IsInitialized = false;

  virtual void Initialize() { IsInitialized = true; }
  virtual void OnItemBecomeVisible() { ItemVisibility = ScrollRectContentVisibility::Visible; }
  virtual void OnItemBecomeInvisible() { ItemVisibility = ScrollRectContentVisibility::Invisible; }

  engine::RectTransform& Frame() { return itemFrame ? *itemFrame : transform(); }
};

}  // namespace ZelboHelpers
