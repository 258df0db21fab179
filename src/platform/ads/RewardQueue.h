#pragma once
// Rewards earned while offline, kept until they are claimed. With a path the queue lives in
// a small JSON file, replaced whole on every change (written beside it, then renamed), so a
// crash leaves the old or the new queue, never a torn one. Damaged contents are set aside
// with a logged message and the queue starts empty. A file that is there but cannot be read
// (no permission, a folder in its place) is left alone for a later run: this one keeps no
// queue, so nothing is claimed and nothing earned offline can be kept.

#include <string>
#include <vector>

namespace engine::ads {

class RewardQueue {
 public:
  explicit RewardQueue(std::string path = {});

  void Load();  // once; later calls keep what is in memory
  // False when the file is there but could not be read: nothing is written over it.
  bool usable() const { return usable_; }
  const std::vector<std::string>& unclaimed() const { return unclaimed_; }
  const std::vector<std::string>& claimed() const { return claimed_; }

  std::string NewId();
  // Each returns whether the change is on disk (always true without a path); a change that
  // could not be written is not made.
  bool Add(const std::string& id);
  bool MarkClaimed(const std::vector<std::string>& ids);

  static constexpr std::size_t kClaimedKept = 64;

 private:
  bool Save(const std::vector<std::string>& unclaimed, const std::vector<std::string>& claimed);
  std::string path_;
  bool loaded_ = false;
  bool usable_ = true;
  long long serial_ = 0;
  std::vector<std::string> unclaimed_, claimed_;
};

}  // namespace engine::ads
