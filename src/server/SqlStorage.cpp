#include "server/SqlStorage.h"

#include <tuple>

#include "server/Log.h"
#include "server/RankTree.h"

namespace server {

using engine::backend::StatisticModel;
using engine::backend::StatisticUpdate;
using engine::backend::UserDataRecord;
using sql::Stmt;

namespace {

// Rows carry their columns as text, so numbers are parsed here; text that does not start with a
// number, or one too large for long long, becomes 0 instead of throwing.
long long Number(const std::string& s) {
  try {
    return std::stoll(s);
  } catch (...) {
    return 0;
  }
}

// As the databases count the characters of a text.
long long CodePoints(const std::string& s) {
  long long n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Runs one of the two forms of a statement over a span of nodes: the span's own form when it
// lies within one value, so that the index bounds the read by both hi and lo.
std::optional<sql::Rows> RunOnSpan(sql::Connection& c, Stmt across, Stmt inValue, const std::string& statistic,
                                   int level, const rank::Span& s) {
  if (s.hiFirst == s.hiLast) return c.Run(inValue, {statistic, level, s.hiFirst, s.loFirst, s.loLast});
  return c.Run(across, {statistic, level, s.hiFirst, s.hiLast, s.loFirst, s.loLast});
}

}  // namespace

// Blocks until a connection is idle, with no time limit. A thread holding a Lease must not take
// another: with a pool of one it would wait for itself forever.
SqlStorage::Lease::Lease(SqlStorage& owner) : owner_(owner) {
  std::unique_lock lock(owner_.mutex_);
  owner_.freed_.wait(lock, [&] { return !owner_.idle_.empty(); });
  conn_ = std::move(owner_.idle_.back());
  owner_.idle_.pop_back();
}

SqlStorage::Lease::~Lease() {
  {
    // The inner scope ends before the notify, so the woken thread does not run into a mutex still
    // held.
    std::lock_guard lock(owner_.mutex_);
    owner_.idle_.push_back(std::move(conn_));
  }
  owner_.freed_.notify_one();
}

SqlStorage::SqlStorage(Connect connect, int connections) {
  for (int i = 0; i < std::max(1, connections); ++i) {
    auto c = connect();
    if (!c) return;
    // The first connection brings the schema up to date before the others prepare against it.
    if (i == 0 && !Migrate(*c)) return;
    idle_.push_back(std::move(c));
  }
  ok_ = true;
}

bool SqlStorage::Migrate(sql::Connection& c) {
  if (!c.Exec(sql::kVersionTable) || !c.Begin()) return false;
  // The lock comes before the version is read: two servers starting together could otherwise both
  // see the old number and run the same steps.
  if (!c.LockSchema()) {
    c.Rollback();
    return false;
  }
  auto version = c.RunFixed(sql::kReadVersion, {});
  if (!version || version->empty()) {
    c.Rollback();
    return false;
  }
  const auto& steps = sql::Migrations();
  // The stored version counts the steps already applied, so it is also the index of the next one:
  // at version 2 with 4 steps, steps[2] and steps[3] run and write 3 and 4. A version at or past
  // the end runs nothing. The steps share one transaction, so a failed one undoes the earlier ones
  // of this start too.
  for (long long v = Number(version->front().front()); v < static_cast<long long>(steps.size()); ++v) {
    if (!c.Exec(steps[v]) || !c.RunFixed(sql::kWriteVersion, {v + 1})) {
      Log("storage: migration " + std::to_string(v + 1) + " failed");
      c.Rollback();
      return false;
    }
    Log("storage: schema migrated to version " + std::to_string(v + 1));
  }
  return c.Commit();
}

// The body must use the connection it is given; calling another storage method from it would take
// a second Lease. Its false result rolls everything back, and success is reported only after the
// commit.
bool SqlStorage::Write(const std::function<bool(sql::Connection&)>& body) {
  Lease c(*this);
  if (!c->Begin()) return false;
  if (!body(*c)) {
    c->Rollback();
    return false;
  }
  return c->Commit();
}

std::optional<std::optional<Storage::LoginRow>> SqlStorage::Login(const std::string& deviceHash,
                                                                  const std::string& newId, bool create,
                                                                  const std::string& country,
                                                                  const std::string& now) {
  Lease c(*this);
  auto found = c->Run(Stmt::FindDevice, {deviceHash});
  if (!found) return std::nullopt;
  bool created = false;
  if (found->empty()) {
    if (!create) return std::optional<LoginRow>{};
    if (!c->Run(Stmt::InsertAccount, {newId, deviceHash, country, now})) return std::nullopt;
    // Read back: a login of the same device on another server may have made it first.
    found = c->Run(Stmt::FindDevice, {deviceHash});
    if (!found || found->empty()) return std::nullopt;
    // If another login made the account first, the stored id differs from newId, so this call
    // reports an existing account and goes on to TouchLogin as for any returning device.
    created = found->front().front() == newId;
  }
  LoginRow row{found->front().front(), created};
  if (!created && !c->Run(Stmt::TouchLogin, {now, country, row.id})) return std::nullopt;
  return std::optional<LoginRow>{row};
}

bool SqlStorage::AddSession(const std::string& ticketHash, const std::string& playerId, long long expires,
                            long long serial, int keep) {
  return Write([&](sql::Connection& c) {
    return c.Run(Stmt::InsertSession, {ticketHash, playerId, expires, serial}) &&
           c.Run(Stmt::TrimSessions, {playerId, keep});
  });
}

std::optional<std::string> SqlStorage::SessionPlayer(const std::string& ticketHash, long long now) {
  Lease c(*this);
  auto rows = c->Run(Stmt::FindSession, {ticketHash, now});
  if (!rows) return std::nullopt;
  return rows->empty() ? std::string() : rows->front().front();
}

bool SqlStorage::DropExpiredSessions(long long now) {
  Lease c(*this);
  return c->Run(Stmt::DropSessions, {now}).has_value();
}

std::optional<std::optional<AccountRow>> SqlStorage::Account(const std::string& playerId) {
  Lease c(*this);
  auto rows = c->Run(Stmt::Account, {playerId});
  if (!rows) return std::nullopt;
  if (rows->empty()) return std::optional<AccountRow>{};
  const auto& r = rows->front();
  return std::optional<AccountRow>{AccountRow{r[0], r[1], r[2], r[3]}};
}

std::optional<std::map<std::string, UserDataRecord>> SqlStorage::UserData(const std::string& playerId) {
  Lease c(*this);
  auto rows = c->Run(Stmt::UserData, {playerId});
  if (!rows) return std::nullopt;
  std::map<std::string, UserDataRecord> out;
  for (auto& r : *rows) out[r[0]] = UserDataRecord{r[1], r[2]};
  return out;
}

Storage::PutResult SqlStorage::PutUserData(const std::string& playerId,
                                           const std::map<std::string, std::string>& data, const std::string& now,
                                           DataQuota quota) {
  bool over = false;
  const bool stored = Write([&](sql::Connection& c) {
    // Counted inside the write, so that calls at once cannot both squeeze under the quota.
    auto sizes = c.Run(Stmt::UserDataSizes, {playerId});
    if (!sizes) return false;
    size_t keys = data.size();
    long long characters = 0;
    for (const auto& r : *sizes)
      if (!data.count(r[0])) ++keys, characters += Number(r[1]);
    for (const auto& [key, value] : data) characters += CodePoints(value);
    if (keys > quota.keys || characters > quota.characters) {
      over = true;
      return false;
    }
    for (const auto& [key, value] : data)
      if (!c.Run(Stmt::PutUserData, {playerId, key, value, now})) return false;
    return true;
  });
  return stored ? PutResult::Stored : over ? PutResult::OverQuota : PutResult::Failed;
}

std::optional<std::vector<StatisticModel>> SqlStorage::Statistics(const std::string& playerId) {
  Lease c(*this);
  auto rows = c->Run(Stmt::Statistics, {playerId});
  if (!rows) return std::nullopt;
  std::vector<StatisticModel> out;
  for (auto& r : *rows) out.push_back({r[0], static_cast<int>(Number(r[1]))});
  return out;
}

bool SqlStorage::PutStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& stats,
                               long long serial) {
  return Write([&](sql::Connection& c) {
    if (!c.Run(Stmt::LockAccount, {playerId})) return false;
    // Every change of the counting tree, applied in one order so that two writers never
    // wait for each other's nodes crosswise.
    std::map<std::tuple<std::string, int, long long, long long>, long long> changes;
    for (const auto& s : stats) {
      auto old = c.Run(Stmt::OwnValue, {s.StatisticName, playerId});
      if (!old) return false;
      const long long inv = rank::Inverted(s.Value);
      if (!c.Run(Stmt::PutStatistic, {playerId, s.StatisticName, s.Value, serial, inv})) return false;
      for (int level = 1; level <= rank::kLevels; ++level) {
        const rank::Node now = rank::NodeOf(level, inv, serial);
        if (!old->empty()) {
          const rank::Node was =
              rank::NodeOf(level, rank::Inverted(Number(old->front()[0])), Number(old->front()[1]));
          if (was == now) continue;
          changes[{s.StatisticName, level, was.hi, was.lo}] -= 1;
        }
        changes[{s.StatisticName, level, now.hi, now.lo}] += 1;
      }
    }
    for (const auto& [node, delta] : changes) {
      const auto& [name, level, hi, lo] = node;
      if (delta > 0 && !c.Run(Stmt::RankAdd, {name, level, hi, lo, delta})) return false;
      if (delta < 0 && (!c.Run(Stmt::RankSubtract, {name, level, hi, lo, -delta}) ||
                        !c.Run(Stmt::RankDropEmpty, {name, level, hi, lo})))
        return false;
    }
    return true;
  });
}

bool SqlStorage::SetDisplayName(const std::string& playerId, const std::string& name) {
  Lease c(*this);
  return c->Run(Stmt::SetName, {name, playerId}).has_value();
}

bool SqlStorage::SetAvatarUrl(const std::string& playerId, const std::string& url) {
  Lease c(*this);
  return c->Run(Stmt::SetAvatar, {url, playerId}).has_value();
}

std::optional<SqlStorage::Start> SqlStorage::Find(sql::Connection& c, const std::string& statistic,
                                                  long long place) {
  // Near the top the index alone is quicker than the walk.
  if (place < kWalkFrom) return Start{0, -1, place};
  long long left = place;
  rank::Span span = rank::Top();
  rank::Node chosen;
  for (int level = rank::kLevels; level >= 1; --level) {
    auto nodes = RunOnSpan(c, Stmt::RankNodes, Stmt::RankNodesInValue, statistic, level, span);
    if (!nodes) return std::nullopt;
    bool found = false;
    for (const auto& r : *nodes) {
      const long long n = Number(r[2]);
      if (left < n) {
        chosen = {Number(r[0]), Number(r[1])};
        found = true;
        break;
      }
      left -= n;
    }
    if (!found) return Start{0, 0, -1};  // past the last player
    span = rank::Children(level, chosen);
  }
  return Start{span.hiFirst, span.loFirst, left};
}

std::optional<std::vector<RankedRow>> SqlStorage::Ranking(const std::string& statistic, long long offset,
                                                          long long limit, bool withStatistics) {
  Lease c(*this);
  auto start = Find(*c, statistic, offset);
  if (!start) return std::nullopt;
  if (start->skip < 0) return std::vector<RankedRow>{};
  const std::vector<sql::Arg> page{statistic, limit, start->skip, start->inverted, start->serial};
  auto rows = c->Run(Stmt::Ranking, page);
  if (!rows) return std::nullopt;
  std::vector<RankedRow> out;
  for (auto& r : *rows) out.push_back({AccountRow{r[0], r[1], r[2], r[3]}, static_cast<int>(Number(r[4])), {}});
  if (!withStatistics || out.empty()) return out;
  auto stats = c->Run(Stmt::RankingStatistics, page);
  if (!stats) return std::nullopt;
  std::map<std::string, std::vector<StatisticModel>> byPlayer;
  for (auto& s : *stats) byPlayer[s[0]].push_back({s[1], static_cast<int>(Number(s[2]))});
  for (auto& row : out) row.statistics = std::move(byPlayer[row.account.id]);
  return out;
}

std::optional<StandingRow> SqlStorage::Standing(const std::string& statistic, const std::string& playerId) {
  Lease c(*this);
  const auto sum = [&](int level, const rank::Span& s) -> std::optional<long long> {
    if (s.empty()) return 0;
    auto rows = RunOnSpan(*c, Stmt::RankSum, Stmt::RankSumInValue, statistic, level, s);
    if (!rows || rows->empty()) return std::nullopt;
    return Number(rows->front().front());
  };
  StandingRow out;
  auto total = sum(rank::kLevels, rank::Top());
  if (!total) return std::nullopt;
  out.total = *total;
  auto own = c->Run(Stmt::OwnValue, {statistic, playerId});
  if (!own) return std::nullopt;
  if (own->empty()) {
    out.ahead = out.total;
    return out;
  }
  out.posted = true;
  const long long inv = rank::Inverted(Number(own->front()[0]));
  const long long serial = Number(own->front()[1]);
  const rank::Span first = rank::Children(1, rank::NodeOf(1, inv, serial));
  auto near = c->Run(Stmt::AheadInNode, {statistic, inv, first.loFirst, first.loLast, serial, playerId});
  if (!near || near->empty()) return std::nullopt;
  out.ahead = Number(near->front().front());
  for (int level = 1; level <= rank::kLevels; ++level) {
    auto before = sum(level, rank::Before(level, inv, serial));
    if (!before) return std::nullopt;
    out.ahead += *before;
  }
  return out;
}

std::unique_ptr<Storage> OpenStorage(const std::string& where, int connections) {
  const bool postgres = where.rfind("postgres://", 0) == 0 || where.rfind("postgresql://", 0) == 0;
  SqlStorage::Connect connect = postgres ? SqlStorage::Connect([where] { return OpenPostgres(where); })
                                         : SqlStorage::Connect([where] { return OpenSqlite(where); });
  auto storage = std::make_unique<SqlStorage>(std::move(connect), connections);
  if (!storage->ok()) return nullptr;
  return storage;
}

}  // namespace server
