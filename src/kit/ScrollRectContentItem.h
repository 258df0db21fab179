#pragma once
// A list item that switches its heavy parts (pictures, labels, animated pieces) off while
// it is out of sight, and back on when it scrolls in.

#include <vector>

#include "kit/BaseScrollRectContentItem.h"

namespace ZelboHelpers {

class ScrollRectContentItem : public BaseScrollRectContentItem {
 public:
  std::vector<engine::Ref<engine::GameObject>> cullingTargetObjects;
  std::vector<engine::Ref<engine::Component>> cullingTargetScripts;

  void OnItemBecomeVisible() override;
  void OnItemBecomeInvisible() override;

 private:
  void Switch();
};

}  // namespace ZelboHelpers
