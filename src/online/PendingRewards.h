#pragma once
// The rewards of advertisements that are owed and not yet credited, kept in the data folder
// ("pending-rewards.json") so that a game killed at any moment neither loses nor doubles one.
//
// An entry is written before its reward is shown: at once for a reward earned online, when a
// reward is queued offline (with the coins the show was for) and again, as due, before the
// queue is claimed. A due entry is credited once: at once, or at the next start after a kill.
// The credit marks the entry's id in the key-value store (PrefsKeys::creditedRewards) in the
// same commit as the coins, so an entry found again after a kill is known as paid; the entry
// leaves the file after that commit.
//
// Damaged contents are set aside and the ledger starts empty. A file that is there but cannot
// be read is left alone for a later run; this run then writes nothing down and pays what it
// earns at once.

#include <string>
#include <vector>

class PendingRewards {
 public:
  struct Entry {
    std::string id;
    int coins = 0;
    bool due = false;  // false: queued by the advertisement layer, paid when it is claimed
    bool operator==(const Entry&) const = default;
  };

  // `path` empty: in memory only.
  explicit PendingRewards(std::string path = {});
  static std::string PathIn(const std::string& dataDir);

  void Load();  // once
  bool usable() const { return usable_; }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* Find(const std::string& id) const;

  // Each returns whether the change is written down; one that is not stays in memory only.
  bool Put(const Entry& entry);  // adds, or replaces the entry of that id
  bool Remove(const std::vector<std::string>& ids);

 private:
  bool Save() const;
  std::string path_;
  bool loaded_ = false;
  bool usable_ = true;
  std::vector<Entry> entries_;
};
