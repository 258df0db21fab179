#include <sqlite3.h>

#include <array>
#include <filesystem>

#include "server/Log.h"
#include "server/SqlStorage.h"

namespace server {

namespace {

using sql::Arg;
using sql::Rows;
using sql::Stmt;

class SqliteConnection : public sql::Connection {
 public:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  ~SqliteConnection() override {
    // Statements go first: sqlite3_close refuses to close a database that still has any. Slots
    // never used are null, which sqlite3_finalize accepts.
    for (auto* s : prepared_) sqlite3_finalize(s);
    sqlite3_close(db_);
  }

  std::optional<Rows> Run(Stmt stmt, const std::vector<Arg>& args) override {
    // A reference to the cache slot, so Prepare fills it in place; a failure leaves it null and
    // the next call tries again.
    sqlite3_stmt*& s = prepared_[static_cast<size_t>(stmt)];
    if (!s && !Prepare(sql::Text(stmt), &s)) return std::nullopt;
    return Step(s, args);
  }

  std::optional<Rows> RunFixed(const char* fixedSql, const std::vector<Arg>& args) override {
    sqlite3_stmt* s = nullptr;
    if (!Prepare(fixedSql, &s)) return std::nullopt;
    auto rows = Step(s, args);
    sqlite3_finalize(s);
    return rows;
  }

  bool Exec(const char* fixedSql) override {
    char* msg = nullptr;
    if (sqlite3_exec(db_, fixedSql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    LogFor("sqlite", "sqlite: " + Escaped(msg ? msg : "error"));
    sqlite3_free(msg);
    return false;
  }
  // IMMEDIATE takes the write lock at once, so two writers wait instead of failing later.
  bool Begin() override { return Exec("BEGIN IMMEDIATE"); }
  bool LockSchema() override { return true; }  // BEGIN IMMEDIATE already holds it

 private:
  bool Prepare(const char* text, sqlite3_stmt** out) {
    if (sqlite3_prepare_v3(db_, text, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK) return true;
    Log("sqlite: cannot prepare a statement: " + Escaped(sqlite3_errmsg(db_)));
    *out = nullptr;
    return false;
  }

  std::optional<Rows> Step(sqlite3_stmt* s, const std::vector<Arg>& args) {
    // Parameters are named $1..$n, possibly more than once; bind each by its number.
    const int count = sqlite3_bind_parameter_count(s);
    for (int i = 1; i <= count; ++i) {
      const char* name = sqlite3_bind_parameter_name(s, i);
      const size_t at = name ? static_cast<size_t>(std::atoi(name + 1)) : 0;
      if (at < 1 || at > args.size()) {
        sqlite3_reset(s);
        Log("sqlite: a statement was given too few values");
        return std::nullopt;
      }
      const Arg& a = args[at - 1];
      if (a.isInt)
        sqlite3_bind_int64(s, i, a.number);
      else
        sqlite3_bind_text(s, i, a.text.data(), static_cast<int>(a.text.size()), SQLITE_TRANSIENT);
    }
    Rows rows;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      sql::Row row;
      const int cols = sqlite3_column_count(s);
      for (int c = 0; c < cols; ++c) {
        const auto* t = sqlite3_column_text(s, c);
        row.emplace_back(t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s, c)) : "");
      }
      rows.push_back(std::move(row));
    }
    const bool done = rc == SQLITE_DONE;
    // A full disk fails every call: its lines share one client's bound.
    if (!done) LogFor("sqlite", "sqlite: " + Escaped(sqlite3_errmsg(db_)));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (!done) return std::nullopt;
    return rows;
  }

  sqlite3* db_;
  std::array<sqlite3_stmt*, static_cast<size_t>(Stmt::Count)> prepared_{};
};

}  // namespace

std::unique_ptr<sql::Connection> OpenSqlite(const std::string& path) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    Log("sqlite: cannot open " + Escaped(path) + ": " + Escaped(db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  auto conn = std::make_unique<SqliteConnection>(db);
  // WAL lets readers run beside the one writer; NORMAL sync keeps every commit safe from a
  // crash of the server (not of the machine) at a tenth of FULL's cost.
  // Reads through a map of the file share the system's cache among all connections, where
  // each connection's own page cache (2 MB) would hold a fraction of a large board.
  if (!conn->Exec("PRAGMA journal_mode=WAL") || !conn->Exec("PRAGMA synchronous=NORMAL") ||
      !conn->Exec("PRAGMA foreign_keys=ON") || !conn->Exec("PRAGMA mmap_size=1073741824"))
    return nullptr;
  return conn;
}

}  // namespace server
