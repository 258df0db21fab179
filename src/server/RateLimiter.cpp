/*
 * Refills a bucket only when its key calls again, and sweeps idle keys during calls, all under one
 * mutex.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
  if (rate_ <= 0) return true;
  std::lock_guard lock(mutex_);
  if (now - lastSweep_ > std::chrono::minutes(1)) Sweep(now);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    // At rate 20 and burst 40, a bucket left with 5 tokens half a second ago now has 15.
    const double elapsed = std::chrono::duration<double>(now - b.seen).count();
    b.tokens = std::min(burst_, b.tokens + elapsed * rate_);
    b.seen = now;
  }
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

void RateLimiter::Sweep(Clock::time_point now) {
  lastSweep_ = now;
  std::erase_if(buckets_, [&](const auto& kv) { return now - kv.second.seen > std::chrono::minutes(1); });
}

}  // namespace server
