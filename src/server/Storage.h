#pragma once
// Where the server keeps accounts, sessions, user data and statistics. Two implementations
// share one schema and one set of statements: SQLite (one file, WAL) and PostgreSQL. Every
// method may be called from any worker thread at once; each call takes a connection of its
// own from the storage's pool. A failed call returns false / nullopt and logs why, never a
// value that was passed in.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace server {

struct AccountRow {
  std::string id;
  std::string displayName;
  std::string avatarUrl;
  std::string countryCode;
};

struct RankedRow {
  AccountRow account;
  int value = 0;
  std::vector<engine::backend::StatisticModel> statistics;  // all of the player's, when asked for
};

// Where one player stands on a statistic's board.
struct StandingRow {
  bool posted = false;  // the player has a value for the statistic
  long long ahead = 0;  // players ranked before them
  long long total = 0;  // players with a value
};

class Storage {
 public:
  virtual ~Storage() = default;

  // The account of a device (by the hash of its id), made with `newId` when there is none
  // and `create` is set. Returns the account id and whether it was made now.
  struct LoginRow {
    std::string id;
    bool created = false;
  };
  virtual std::optional<std::optional<LoginRow>> Login(const std::string& deviceHash, const std::string& newId,
                                                       bool create, const std::string& country,
                                                       const std::string& now) = 0;
  // Adds a session and forgets the player's oldest beyond the newest `keep` (by `serial`).
  virtual bool AddSession(const std::string& ticketHash, const std::string& playerId, long long expires,
                          long long serial, int keep) = 0;
  // The player of a live session; an empty string when there is none.
  virtual std::optional<std::string> SessionPlayer(const std::string& ticketHash, long long now) = 0;
  virtual bool DropExpiredSessions(long long now) = 0;

  // nullopt on failure; an empty inner value when there is no such account.
  virtual std::optional<std::optional<AccountRow>> Account(const std::string& playerId) = 0;
  virtual std::optional<std::map<std::string, engine::backend::UserDataRecord>> UserData(
      const std::string& playerId) = 0;
  // What one player may keep in user data: keys, and characters of all values together.
  struct DataQuota {
    size_t keys;
    long long characters;
  };
  enum class PutResult { Stored, OverQuota, Failed };
  // Stores all of `data` or, when the player's data would pass the quota, nothing.
  virtual PutResult PutUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                                const std::string& now, DataQuota quota) = 0;
  virtual std::optional<std::vector<engine::backend::StatisticModel>> Statistics(const std::string& playerId) = 0;
  // `serial` orders equal values: the earlier one ranks higher.
  virtual bool PutStatistics(const std::string& playerId, const std::vector<engine::backend::StatisticUpdate>& stats,
                             long long serial) = 0;
  virtual bool SetDisplayName(const std::string& playerId, const std::string& name) = 0;
  virtual bool SetAvatarUrl(const std::string& playerId, const std::string& url) = 0;

  // Highest first, `limit` rows from `offset`; with every statistic of each player when asked.
  virtual std::optional<std::vector<RankedRow>> Ranking(const std::string& statistic, long long offset,
                                                        long long limit, bool withStatistics) = 0;
  virtual std::optional<StandingRow> Standing(const std::string& statistic, const std::string& playerId) = 0;
};

// "postgres://..." or "postgresql://..." opens PostgreSQL, anything else is an SQLite file
// path. Null (with a logged reason) when the store cannot be opened or migrated.
std::unique_ptr<Storage> OpenStorage(const std::string& where, int connections);

}  // namespace server
