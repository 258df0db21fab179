#pragma once
// Storage over a pool of SQL connections: the same statements for SQLite and PostgreSQL.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/Sql.h"
#include "server/Storage.h"

namespace server {

class SqlStorage : public Storage {
 public:
  using Connect = std::function<std::unique_ptr<sql::Connection>()>;
  // Opens `connections` connections and brings the schema up to date; check ok().
  SqlStorage(Connect connect, int connections);
  bool ok() const { return ok_; }

  std::optional<std::optional<LoginRow>> Login(const std::string& deviceHash, const std::string& newId, bool create,
                                               const std::string& country, const std::string& now) override;
  bool AddSession(const std::string& ticketHash, const std::string& playerId, long long expires, long long serial,
                  int keep) override;
  std::optional<std::string> SessionPlayer(const std::string& ticketHash, long long now) override;
  bool DropExpiredSessions(long long now) override;
  std::optional<std::optional<AccountRow>> Account(const std::string& playerId) override;
  std::optional<std::map<std::string, engine::backend::UserDataRecord>> UserData(const std::string& playerId) override;
  PutResult PutUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                        const std::string& now, DataQuota quota) override;
  std::optional<std::vector<engine::backend::StatisticModel>> Statistics(const std::string& playerId) override;
  bool PutStatistics(const std::string& playerId, const std::vector<engine::backend::StatisticUpdate>& stats,
                     long long serial) override;
  bool SetDisplayName(const std::string& playerId, const std::string& name) override;
  bool SetAvatarUrl(const std::string& playerId, const std::string& url) override;
  std::optional<std::vector<RankedRow>> Ranking(const std::string& statistic, long long offset, long long limit,
                                                bool withStatistics) override;
  std::optional<StandingRow> Standing(const std::string& statistic, const std::string& playerId) override;

 private:
  // A connection borrowed from the pool for one call.
  class Lease {
   public:
    explicit Lease(SqlStorage& owner);
    ~Lease();
    sql::Connection* operator->() { return conn_.get(); }
    sql::Connection& operator*() { return *conn_; }

   private:
    // The owner must outlive the lease, because the destructor returns the connection to it.
    SqlStorage& owner_;
    // Owned here while on loan, so a connection is either in idle_ or in one Lease, never both.
    std::unique_ptr<sql::Connection> conn_;
  };
  bool Migrate(sql::Connection& c);
  // Where the page from `place` starts: after `skip` players from (inverted, serial) on;
  // a skip of -1 when the board has fewer players.
  struct Start {
    long long inverted, serial, skip;
  };
  static constexpr long long kWalkFrom = 64;
  std::optional<Start> Find(sql::Connection& c, const std::string& statistic, long long place);
  bool Write(const std::function<bool(sql::Connection&)>& body);

  std::mutex mutex_;
  std::condition_variable freed_;
  // Used as a stack, so the connection returned last is lent first.
  std::vector<std::unique_ptr<sql::Connection>> idle_;
  // Set only as the constructor's last step, so an early return leaves it false.
  bool ok_ = false;
};

// The connections of each engine; null (logged) when they cannot open.
std::unique_ptr<sql::Connection> OpenSqlite(const std::string& path);
std::unique_ptr<sql::Connection> OpenPostgres(const std::string& url);

}  // namespace server
