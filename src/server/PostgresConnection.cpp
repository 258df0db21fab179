#include <libpq-fe.h>

#include <array>

#include "server/Log.h"
#include "server/SqlStorage.h"

namespace server {

namespace {

using sql::Arg;
using sql::Rows;
using sql::Stmt;

// Frees a result on scope exit.
struct Result {
  explicit Result(PGresult* r) : r(r) {}
  ~Result() { PQclear(r); }
  // A copy would clear the same PGresult twice.
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  bool ok() const {
    // libpq reports a null result as a fatal error, so ok() is false for it too.
    const auto s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
  }
  PGresult* r;
};

class PostgresConnection : public sql::Connection {
 public:
  explicit PostgresConnection(PGconn* conn) : conn_(conn) {}
  ~PostgresConnection() override { PQfinish(conn_); }

  std::optional<Rows> Run(Stmt stmt, const std::vector<Arg>& args) override {
    const auto i = static_cast<size_t>(stmt);
    if (!prepared_[i]) {
      Result r(PQprepare(conn_, Name(stmt).c_str(), sql::Text(stmt), 0, nullptr));
      if (!r.ok()) return Failed(r);
      prepared_[i] = true;
    }
    // ptrs points into these strings, so values must stay alive and unchanged until the call
    // returns. Numbers travel as text too, and the server infers the parameter types from the
    // statement.
    auto values = Values(args);
    std::vector<const char*> ptrs;
    for (auto& v : values) ptrs.push_back(v.c_str());
    Result r(PQexecPrepared(conn_, Name(stmt).c_str(), static_cast<int>(ptrs.size()), ptrs.data(), nullptr, nullptr,
                            0));
    return Collect(r);
  }

  std::optional<Rows> RunFixed(const char* fixedSql, const std::vector<Arg>& args) override {
    auto values = Values(args);
    std::vector<const char*> ptrs;
    for (auto& v : values) ptrs.push_back(v.c_str());
    Result r(PQexecParams(conn_, fixedSql, static_cast<int>(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0));
    return Collect(r);
  }

  bool Exec(const char* fixedSql) override {
    // PQexec takes several statements separated by semicolons, as a migration step has;
    // PQexecParams takes only one.
    Result r(PQexec(conn_, fixedSql));
    if (r.ok()) return true;
    Failed(r);
    return false;
  }
  bool Begin() override { return Exec("BEGIN"); }
  // Two servers starting at once must not both migrate.
  bool LockSchema() override { return Exec("LOCK TABLE schema_version IN EXCLUSIVE MODE"); }

 private:
  static std::string Name(Stmt stmt) { return "s" + std::to_string(static_cast<int>(stmt)); }
  static std::vector<std::string> Values(const std::vector<Arg>& args) {
    std::vector<std::string> out;
    out.reserve(args.size());
    for (const auto& a : args) out.push_back(a.AsText());
    return out;
  }
  std::optional<Rows> Collect(const Result& r) {
    if (!r.ok()) return Failed(r);
    Rows rows;
    const int n = PQntuples(r.r), cols = PQnfields(r.r);
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
      sql::Row row;
      for (int c = 0; c < cols; ++c) row.emplace_back(PQgetvalue(r.r, i, c), PQgetlength(r.r, i, c));
      rows.push_back(std::move(row));
    }
    return rows;
  }
  std::optional<Rows> Failed(const Result& r) {
    // The primary message only: the detail lines quote the values of the statement.
    const char* primary = PQresultErrorField(r.r, PG_DIAG_MESSAGE_PRIMARY);
    const char* state = PQresultErrorField(r.r, PG_DIAG_SQLSTATE);
    // A database gone under load fails every call: its lines share one client's bound.
    LogFor("postgres", std::string("postgres: ") + (state ? state : "-") + " " +
        Escaped(primary ? primary : PQerrorMessage(conn_)));
    // A dropped connection is opened again for the next call; its statements with it.
    if (PQstatus(conn_) != CONNECTION_OK) {
      PQreset(conn_);
      prepared_.fill(false);
    }
    return std::nullopt;
  }

  PGconn* conn_;
  // Indexed by Stmt, so Count must stay the last enumerator.
  std::array<bool, static_cast<size_t>(Stmt::Count)> prepared_{};
};

}  // namespace

std::unique_ptr<sql::Connection> OpenPostgres(const std::string& url) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    // The message may quote the URL's password; say only that it failed and why in short.
    std::string why = PQerrorMessage(conn);
    if (why.find("password") != std::string::npos) why = "authentication failed";
    Log("postgres: cannot connect: " + Escaped(why));
    PQfinish(conn);
    return nullptr;
  }
  Result r(PQexec(conn, "SET client_min_messages TO WARNING"));
  return std::make_unique<PostgresConnection>(conn);
}

}  // namespace server
