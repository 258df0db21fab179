#pragma once
// Token buckets by key (an address, a session): `rate` calls a second on average, bursts of
// up to `burst`. Keys unseen for a minute are forgotten.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}
  // Takes one token for `key`; false when its bucket is empty. A rate of 0 or less lets all through.
  bool Allow(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point seen;
  };
  void Sweep(Clock::time_point now);
  double rate_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
};

}  // namespace server
