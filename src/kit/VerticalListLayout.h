#pragma once
// Lays the active children of its object out one under the other from the top, a fixed
// pitch apart, and sizes the object to hold them (the content of a vertical scroll view).

#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace ZelboHelpers {

class VerticalListLayout : public engine::Component {
 public:
  float pitch = 200;  // from one child's centre to the next
  float paddingTop = 0, paddingBottom = 0;
  // Also place inactive children: a list that switches rows out of sight off keeps their
  // places. Rows being removed must then leave the container.
  bool includeInactive = false;

  // Re-lays only when the children or the settings changed since the last pass, so a long
  // list costs the frame nothing while it merely scrolls.
  void LateUpdate() override;
  // Also callable at once, e.g. right after the children were made.
  void Arrange();

  // The centre of the slot at `index`, from the top edge of the object, y down.
  float SlotCentre(int index) const { return paddingTop + pitch * (static_cast<float>(index) + 0.5f); }

 private:
  bool UpToDate() const;
  std::uint64_t arrangedVersion_ = ~std::uint64_t{0};
  float arrangedPitch_ = 0, arrangedTop_ = 0, arrangedBottom_ = 0;
  bool arrangedInactive_ = false;
  std::vector<engine::RectTransform*> arrangedActive_;  // without includeInactive: who was placed
};

}  // namespace ZelboHelpers
