#pragma once
// Answers kept for a short while: the player of a ticket lately found live, the top of a
// board lately read. An entry is trusted for `trusted` only, so what changed elsewhere (a
// session a newer login ended on another server, a post another server took) shows here
// after that long at most.

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class TimedCache {
 public:
  using Clock = std::chrono::steady_clock;
  explicit TimedCache(Clock::duration trusted, size_t capacity = 100000) : trusted_(trusted), capacity_(capacity) {}

  std::optional<std::string> Find(const std::string& key, Clock::time_point now = Clock::now()) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end() || now - it->second.kept > trusted_) return std::nullopt;
    return it->second.value;
  }
  void Keep(const std::string& key, std::string value, Clock::time_point now = Clock::now()) {
    std::lock_guard lock(mutex_);
    // Past its size the cache starts again rather than keep old entries it cannot trust.
    if (entries_.size() >= capacity_) entries_.clear();
    entries_[key] = Entry{std::move(value), now};
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  struct Entry {
    std::string value;
    Clock::time_point kept;
  };
  const Clock::duration trusted_;
  const size_t capacity_;
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace server
