/*
 * Maps reachability to 0 or 1; last_ starts at -1, so the first frame always reports.
 */
#include "platform/ads/NetworkWatch.h"

namespace engine::ads {

void NetworkWatch::Update() {
  const int now = Application::internetReachability() != NetworkReachability::NotReachable ? 1 : 0;
  if (now == last_) return;
  last_ = now;
  if (onChanged) onChanged(now == 1);
}

}  // namespace engine::ads
