/*
 * Converts the threshold to pixels and writes it to one shared static.
 */
#include "kit/EventSystemClickFix.h"

#include "kit/SystemUtils.h"

namespace ZelboHelpers {

void EventSystemClickFix::Apply() {
  engine::EventSystem::pixelDragThreshold = static_cast<float>(SystemUtils::PixelFromDp(dragThresholdInDP));
}

}  // namespace ZelboHelpers
