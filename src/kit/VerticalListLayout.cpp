/*
 * Compares the container with a snapshot of its last pass each frame and lays it out again only on
 * a difference. Arrange places the children, sizes the container, then takes the snapshot that
 * UpToDate reads, so a new setting that affects the layout belongs in both.
 */
#include "kit/VerticalListLayout.h"

namespace ZelboHelpers {

using namespace engine;

bool VerticalListLayout::UpToDate() const {
  const RectTransform& self = transform();
  if (arrangedVersion_ != self.childrenVersion() || arrangedPitch_ != pitch || arrangedTop_ != paddingTop ||
      arrangedBottom_ != paddingBottom || arrangedInactive_ != includeInactive)
    return false;
  // Only the shown children take places: one switched on or off moves those below it.
  return includeInactive || arrangedActive_ == self.activeChildren();
}

void VerticalListLayout::LateUpdate() {
  if (!UpToDate()) Arrange();
}

void VerticalListLayout::Arrange() {
  RectTransform& self = transform();
  int index = 0;
  for (RectTransform* child : includeInactive ? self.children() : self.activeChildren()) {
    child->anchorMin = {0.5f, 1};
    child->anchorMax = {0.5f, 1};
    // Negated because SlotCentre measures downwards: pitch 200 and top padding 10 put index 2 at
    // -510.
    child->anchoredPosition = {0, -SlotCentre(index)};
    ++index;
  }
  // After the loop, index is the number of children placed.
  self.SetSizeWithCurrentAnchors(false, paddingTop + paddingBottom + pitch * static_cast<float>(index));
  arrangedVersion_ = self.childrenVersion();
  arrangedPitch_ = pitch;
  arrangedTop_ = paddingTop;
  arrangedBottom_ = paddingBottom;
  arrangedInactive_ = includeInactive;
  if (includeInactive) arrangedActive_.clear();
  else arrangedActive_ = self.activeChildren();
}

}  // namespace ZelboHelpers
