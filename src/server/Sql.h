#pragma once
// The schema, its migrations and every statement of the server's storage, written once in
// the SQL that SQLite and PostgreSQL both speak, with $1..$n parameters. Statements are
// prepared when a connection opens; values only ever travel as bound parameters.

#include <optional>
#include <string>
#include <vector>

#include "server/RankTree.h"

namespace server::sql {

// The board's counting tree (RankTree.h) built from the players' values: each level's counts
// grouped from the statistics themselves, into an empty rank_counts.
inline std::string RankCountsFromStatistics() {
  std::string out;
  for (int level = 1; level <= rank::kLevels; ++level) {
    const std::string node = level <= rank::kSerialLevels
                                 ? "inv, serial >> " + std::to_string(rank::kBits * level)
                                 : "inv >> " + std::to_string(rank::kBits * (level - rank::kSerialLevels)) + ", 0";
    out += "INSERT INTO rank_counts(name, level, hi, lo, n) SELECT name, " + std::to_string(level) + ", " + node +
           ", COUNT(*) FROM statistics GROUP BY 1, 2, 3, 4;\n";
  }
  return out;
}

inline std::string RankTreeMigration() {
  std::string out = R"sql(
ALTER TABLE statistics ADD COLUMN inv BIGINT NOT NULL DEFAULT 0;
UPDATE statistics SET inv = 2147483647 - value;
CREATE INDEX statistics_by_place ON statistics(name, inv, serial, player_id);
DROP INDEX statistics_by_rank;
CREATE TABLE rank_counts(
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  hi BIGINT NOT NULL,
  lo BIGINT NOT NULL,
  n BIGINT NOT NULL,
  PRIMARY KEY(name, level, hi, lo));
)sql";
  return out + RankCountsFromStatistics();
}

// Applied in order; the store remembers how many it has taken in schema_version.
inline const std::vector<const char*>& Migrations() {
  static const std::string rankTree = RankTreeMigration();
  static const std::vector<const char*> steps = {
      R"sql(
CREATE TABLE accounts(
  id TEXT PRIMARY KEY,
  device_hash TEXT NOT NULL UNIQUE,
  display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '',
  country_code TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL,
  last_login TEXT NOT NULL);
CREATE TABLE sessions(
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES accounts(id),
  expires BIGINT NOT NULL);
CREATE INDEX sessions_by_expiry ON sessions(expires);
CREATE TABLE user_data(
  player_id TEXT NOT NULL REFERENCES accounts(id),
  data_key TEXT NOT NULL,
  data_value TEXT NOT NULL,
  updated TEXT NOT NULL,
  PRIMARY KEY(player_id, data_key));
CREATE TABLE statistics(
  player_id TEXT NOT NULL REFERENCES accounts(id),
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  serial BIGINT NOT NULL,
  PRIMARY KEY(player_id, name));
CREATE INDEX statistics_by_rank ON statistics(name, value DESC, serial, player_id);
)sql",
      // A player's sessions in the order they were made, so that each login keeps only a few.
      R"sql(
ALTER TABLE sessions ADD COLUMN serial BIGINT NOT NULL DEFAULT 0;
CREATE INDEX sessions_by_player ON sessions(player_id, serial);
)sql",
      rankTree.c_str(),
  };
  return steps;
}

constexpr const char* kVersionTable = "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)";
constexpr const char* kReadVersion = "SELECT COALESCE(MAX(version), 0) FROM schema_version";
constexpr const char* kWriteVersion = "INSERT INTO schema_version(version) VALUES($1)";

enum class Stmt {
  FindDevice,
  InsertAccount,
  TouchLogin,
  InsertSession,
  FindSession,
  DropSessions,
  TrimSessions,
  Account,
  UserData,
  PutUserData,
  UserDataSizes,
  Statistics,
  PutStatistic,
  SetName,
  SetAvatar,
  LockAccount,
  Ranking,
  RankingStatistics,
  OwnValue,
  AheadInNode,
  RankAdd,
  RankSubtract,
  RankDropEmpty,
  RankSum,
  RankSumInValue,
  RankNodes,
  RankNodesInValue,
  Count  // not a statement
};

inline const char* Text(Stmt s) {
  switch (s) {
    case Stmt::FindDevice: return "SELECT id FROM accounts WHERE device_hash = $1";
    case Stmt::InsertAccount:
      return "INSERT INTO accounts(id, device_hash, country_code, created, last_login) "
             "VALUES($1, $2, $3, $4, $4) ON CONFLICT DO NOTHING";
    case Stmt::TouchLogin: return "UPDATE accounts SET last_login = $1, country_code = $2 WHERE id = $3";
    case Stmt::InsertSession: return "INSERT INTO sessions(ticket_hash, player_id, expires, serial) VALUES($1, $2, $3, $4)";
    case Stmt::FindSession: return "SELECT player_id FROM sessions WHERE ticket_hash = $1 AND expires > $2";
    case Stmt::DropSessions: return "DELETE FROM sessions WHERE expires <= $1";
    case Stmt::TrimSessions:
      return "DELETE FROM sessions WHERE player_id = $1 AND ticket_hash NOT IN (SELECT ticket_hash FROM sessions "
             "WHERE player_id = $1 ORDER BY serial DESC LIMIT $2)";
    case Stmt::Account: return "SELECT id, display_name, avatar_url, country_code FROM accounts WHERE id = $1";
    case Stmt::UserData:
      return "SELECT data_key, data_value, updated FROM user_data WHERE player_id = $1 ORDER BY data_key";
    case Stmt::PutUserData:
      return "INSERT INTO user_data(player_id, data_key, data_value, updated) VALUES($1, $2, $3, $4) "
             "ON CONFLICT(player_id, data_key) DO UPDATE SET data_value = excluded.data_value, "
             "updated = excluded.updated";
    case Stmt::UserDataSizes: return "SELECT data_key, LENGTH(data_value) FROM user_data WHERE player_id = $1";
    case Stmt::Statistics: return "SELECT name, value FROM statistics WHERE player_id = $1 ORDER BY name";
    case Stmt::PutStatistic:
      return "INSERT INTO statistics(player_id, name, value, serial, inv) VALUES($1, $2, $3, $4, $5) "
             "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, serial = excluded.serial, "
             "inv = excluded.inv";
    // Holds one player's writes of statistics in turn, so each reads the value it replaces.
    case Stmt::LockAccount: return "UPDATE accounts SET last_login = last_login WHERE id = $1";
    case Stmt::SetName: return "UPDATE accounts SET display_name = $1 WHERE id = $2";
    case Stmt::SetAvatar: return "UPDATE accounts SET avatar_url = $1 WHERE id = $2";
    case Stmt::Ranking:
      // Highest first; among equal values the one that got there first. From the place of
      // ($4, $5) on, so that a deep page starts where the counting tree found it. The plain
      // bound on inv tells the planner that the bound keeps many rows (it takes one on a pair
      // for a handful, and would sort the whole board instead of walking its index). The value
      // comes back from inv, so the page reads the index alone, not each player's row as well.
      return "SELECT a.id, a.display_name, a.avatar_url, a.country_code, 2147483647 - s.inv "
             "FROM statistics s JOIN accounts a ON a.id = s.player_id WHERE s.name = $1 AND s.inv >= $4 AND "
             "(s.inv, s.serial) >= ($4, $5) ORDER BY s.inv, s.serial, s.player_id LIMIT $2 OFFSET $3";
    case Stmt::RankingStatistics:
      // Every statistic of the players on one page of the ranking, in one round trip.
      return "SELECT s.player_id, s.name, s.value FROM statistics s JOIN (SELECT player_id FROM statistics "
             "WHERE name = $1 AND inv >= $4 AND (inv, serial) >= ($4, $5) ORDER BY inv, serial, player_id LIMIT $2 OFFSET $3) page "
             "ON page.player_id = s.player_id ORDER BY s.player_id, s.name";
    case Stmt::OwnValue: return "SELECT value, serial FROM statistics WHERE name = $1 AND player_id = $2";
    case Stmt::AheadInNode:
      // Players before ($3, $5, $6) under the same node of level 1.
      return "SELECT COUNT(*) FROM statistics WHERE name = $1 AND inv = $2 AND serial >= $3 AND serial <= $4 AND "
             "(serial < $5 OR (serial = $5 AND player_id < $6))";
    case Stmt::RankAdd:
      return "INSERT INTO rank_counts(name, level, hi, lo, n) VALUES($1, $2, $3, $4, $5) "
             "ON CONFLICT(name, level, hi, lo) DO UPDATE SET n = rank_counts.n + excluded.n";
    case Stmt::RankSubtract:
      return "UPDATE rank_counts SET n = n - $5 WHERE name = $1 AND level = $2 AND hi = $3 AND lo = $4";
    case Stmt::RankDropEmpty:
      return "DELETE FROM rank_counts WHERE name = $1 AND level = $2 AND hi = $3 AND lo = $4 AND n <= 0";
    // A span of nodes (RankTree.h) is a range of hi on levels that group values, and one hi
    // (one value) with a range of lo below them. A range on hi stops the index at hi, so a span
    // within one value has its own statement, or it would read every node of that value.
    case Stmt::RankSum:
      return "SELECT COALESCE(SUM(n), 0) FROM rank_counts WHERE name = $1 AND level = $2 AND hi BETWEEN $3 AND $4 "
             "AND lo BETWEEN $5 AND $6";
    case Stmt::RankSumInValue:
      return "SELECT COALESCE(SUM(n), 0) FROM rank_counts WHERE name = $1 AND level = $2 AND hi = $3 "
             "AND lo BETWEEN $4 AND $5";
    case Stmt::RankNodes:
      return "SELECT hi, lo, n FROM rank_counts WHERE name = $1 AND level = $2 AND hi BETWEEN $3 AND $4 "
             "AND lo BETWEEN $5 AND $6 AND n > 0 ORDER BY hi, lo";
    case Stmt::RankNodesInValue:
      return "SELECT hi, lo, n FROM rank_counts WHERE name = $1 AND level = $2 AND hi = $3 "
             "AND lo BETWEEN $4 AND $5 AND n > 0 ORDER BY lo";
    case Stmt::Count: break;
  }
  return "";
}

// A bound value: text or a whole number.
struct Arg {
  Arg(std::string s) : text(std::move(s)) {}
  Arg(const char* s) : text(s) {}
  Arg(long long v) : isInt(true), number(v) {}
  Arg(int v) : isInt(true), number(v) {}
  bool isInt = false;
  long long number = 0;
  std::string text;
  std::string AsText() const { return isInt ? std::to_string(number) : text; }
};

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// One open connection with every statement prepared. Not shared between threads.
class Connection {
 public:
  virtual ~Connection() = default;
  // nullopt on failure (logged, without the values).
  virtual std::optional<Rows> Run(Stmt stmt, const std::vector<Arg>& args) = 0;
  // Fixed SQL only: migrations and transaction control.
  virtual bool Exec(const char* fixedSql) = 0;
  virtual std::optional<Rows> RunFixed(const char* fixedSql, const std::vector<Arg>& args) = 0;
  // A write transaction; Migrate() takes the schema lock inside it.
  virtual bool Begin() = 0;
  virtual bool LockSchema() = 0;
  bool Commit() { return Exec("COMMIT"); }
  void Rollback() { Exec("ROLLBACK"); }
};

}  // namespace server::sql
