#pragma once
// Tickets lately found live, so that a player's calls do not each ask the store. An entry is
// trusted for a few seconds only: a session that a newer login ended on another server, or
// that expired meanwhile, serves at most that long here.

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class SessionCache {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kTrusted = std::chrono::seconds(5);
  static constexpr size_t kCapacity = 100000;

  std::optional<std::string> Find(const std::string& ticketHash, Clock::time_point now = Clock::now()) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(ticketHash);
    if (it == entries_.end() || now - it->second.checked > kTrusted) return std::nullopt;
    return it->second.player;
  }
  void Keep(const std::string& ticketHash, const std::string& player, Clock::time_point now = Clock::now()) {
    std::lock_guard lock(mutex_);
    // Past its size the cache starts again rather than keep old entries it cannot trust.
    if (entries_.size() >= kCapacity) entries_.clear();
    entries_[ticketHash] = Entry{player, now};
  }

 private:
  struct Entry {
    std::string player;
    Clock::time_point checked;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace server
