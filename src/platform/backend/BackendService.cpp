#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/backend.h"
#include "platform/engine/debug.h"

namespace engine::backend {

namespace {

namespace fs = std::filesystem;

BackendError Err(int http, const char* code, std::string message) {
  return BackendError{http, code, std::move(message)};
}
BackendError NotAuthenticated() { return Err(401, "NotAuthenticated", "no player is logged in"); }
BackendError NotFound() { return Err(404, "AccountNotFound", "no such player"); }
BackendError Unavailable() { return Err(503, "ServiceUnavailable", "the backend store is not available"); }
// Reads the connection's latest error, so call it before anything else uses the connection.
BackendError Internal(sqlite3* db) { return Err(500, "InternalServerError", sqlite3_errmsg(db)); }

std::string NowUtc() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  // The _r form fills the caller's struct instead of a buffer shared by the whole process. Time 0
  // comes out as "1970-01-01T00:00:00Z", 20 characters, well inside buf.
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

std::string NewPlayerId() {
  static std::mt19937_64 rng{std::random_device{}()};
  static const char* hex = "0123456789ABCDEF";
  std::uint64_t v = rng();
  std::string id(16, '0');
  // Fills from the right, four bits per digit, so leading zeros stay: 0x2F gives fourteen zeros
  // and then "2F". Uniqueness is not checked here; Login relies on the primary key for that.
  for (int i = 15; i >= 0; --i, v >>= 4) id[i] = hex[v & 0xF];
  return id;
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. For "é"
// (C3 A9), C3 is counted and A9 is skipped, giving 1.
int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Accepts the space and the range from tab to carriage return, and is true for an empty string.
// Taking the bytes as unsigned keeps those of multi-byte characters from turning negative.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// One prepared statement, finalised on scope exit.
class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) s_ = nullptr;
  }
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  explicit operator bool() const { return s_ != nullptr; }
  Stmt& Bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Stmt& Bind(int i, long long v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
  bool Run() { return Step() == SQLITE_DONE; }
  void Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  std::string Text(int col) const {
    const unsigned char* t = sqlite3_column_text(s_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s_, col)) : std::string();
  }
  long long Int(int col) const { return sqlite3_column_int64(s_, col); }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// Rolls back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at once, so a busy database shows up here and not halfway
  // through the updates.
  explicit Transaction(sqlite3* db) : db_(db) { ok_ = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK; }
  ~Transaction() {
    if (ok_ && !done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool ok() const { return ok_; }
  bool Commit() {
    done_ = true;
    return ok_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

 private:
  sqlite3* db_;
  bool ok_ = false;
  bool done_ = false;
};

// Runs at every open, so each statement must tolerate what is already there. IF NOT EXISTS also
// means that an edited column list does not change tables in existing files. The upserts below
// name the two-column primary keys as their conflict targets, and the index follows the order
// Ranking asks for.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  id TEXT PRIMARY KEY,
  device_id TEXT NOT NULL UNIQUE,
  display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '',
  country_code TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL,
  last_login TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_data(
  player_id TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated TEXT NOT NULL,
  PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS statistics(
  player_id TEXT NOT NULL,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  serial INTEGER NOT NULL,
  PRIMARY KEY(player_id, name));
CREATE INDEX IF NOT EXISTS statistics_by_value ON statistics(name, value DESC, serial);
)sql";

// The error texts of both leaderboard calls spell out this limit, so change them together.
constexpr int kMaxResults = 100;

std::string KeptLogName(const std::string& path, const char* suffix) { return path + suffix + ".kept"; }

// Second names for the file's logs, made before SQLite opens it; returns those made.
std::vector<std::string> KeepLogs(const std::string& path) {
  std::vector<std::string> made;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ec;
    const std::string log = path + suffix;
    if (!fs::exists(log, ec)) continue;
    const std::string kept = KeptLogName(path, suffix);
    // A link cannot be made over an existing name, so a leftover from an earlier run goes first.
    // Where linking fails, a copy serves instead.
    fs::remove(kept, ec);
    fs::create_hard_link(log, kept, ec);
    if (ec) fs::copy_file(log, kept, fs::copy_options::overwrite_existing, ec);
    if (!ec) made.push_back(kept);
  }
  return made;
}

void DropKeptLogs(const std::vector<std::string>& kept) {
  for (const std::string& k : kept) {
    std::error_code ec;
    fs::remove(k, ec);
  }
}

}  // namespace

BackendService::BackendService(Settings settings) : settings_(std::move(settings)) {
  const bool memory = settings_.path == ":memory:";
  // Has to come before Open, which creates a missing file and would hide the loss.
  if (!memory && settings_.existedBefore) {
    std::error_code ec;
    const auto size = fs::file_size(settings_.path, ec);
    if (ec || size == 0)
      Debug::LogError("Backend store " + settings_.path +
                      " is empty or missing although the game has kept data here before; accounts start afresh");
  }
  // SQLite deletes the logs of a file it cannot read as a database when it lets go of it;
  // a second name keeps them (they may hold the newest commits) until the open is judged.
  const std::vector<std::string> kept = memory ? std::vector<std::string>{} : KeepLogs(settings_.path);
  const int rc = Open();
  // Extended SQLite codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  const int code = rc & 0xff;
  const bool damaged = !memory && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
  if (!damaged) {
    // The second names have served their purpose once the file is judged undamaged.
    DropKeptLogs(kept);
    if (rc == SQLITE_OK || memory) return;
  }
  if (!damaged) {
    // A full disk or a passing I/O error: the file is sound as far as anyone knows, so it is
    // kept as it is and this run has no backend (the game plays offline and saves locally).
    Debug::LogError("Backend store " + settings_.path + " cannot be used now (" + sqlite3_errstr(rc) +
                    "); the file is left untouched and every call fails this run");
    return;
  }
  // Damaged or not ours: keep it, with its logs (they may hold the newest commits), for a
  // look later, and start afresh rather than refuse to run.
  std::string aside = settings_.path + ".corrupt-" + std::to_string(std::time(nullptr));
  std::error_code ec;
  // Looks for a free name, so that an earlier set-aside file is not overwritten: when the plain
  // name is taken, "-2" is tried, then "-3".
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = settings_.path + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
  fs::rename(settings_.path, aside, ec);
  if (ec) {
    // db_ is still null after the failed Open, so the operations answer ServiceUnavailable.
    DropKeptLogs(kept);
    Debug::LogError("Backend store " + settings_.path + " is damaged and cannot be set aside (" + ec.message() +
                    "); every call fails this run");
    return;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignore;
    const std::string keptName = KeptLogName(settings_.path, suffix);
    // The kept name is preferred, as SQLite may have deleted the original log by now.
    const std::string from = fs::exists(keptName, ignore) ? keptName : settings_.path + suffix;
    if (fs::exists(from, ignore)) fs::rename(from, aside + suffix, ignore);
    // The old log must not stay beside the new database, which would otherwise find a log that is
    // not its own. The set-aside copy carries the suffix after its new name, where SQLite looks
    // for it.
    fs::remove(settings_.path + suffix, ignore);
  }
  Debug::LogError("Backend store " + settings_.path + " is damaged; set aside as " + aside +
                  " and a new one started");
  if (Open() != SQLITE_OK) Debug::LogError("Backend store " + settings_.path + " is not available; every call will fail");
}

BackendService::~BackendService() {
  if (db_) sqlite3_close(db_);
}

// Logs a failure and hands back the code, so that Open can stop at the first step that fails.
// SQLite allocates the message, so it is released with sqlite3_free.
int BackendService::Exec(const char* sql) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    Debug::LogWarning(std::string("Backend store: ") + (msg ? msg : sqlite3_errstr(rc)));
    sqlite3_free(msg);
  }
  return rc;
}

// Leaves db_ set only when every step succeeded; on failure the connection is closed and the code
// returned for the constructor to judge.
int BackendService::Open() {
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  const bool memory = settings_.path == ":memory:";
  if (!memory) {
    std::error_code ec;
    const fs::path parent = fs::path(settings_.path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(settings_.path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it must still be closed.
    sqlite3_close(db);
    return rc;
  }
  db_ = db;
  // Waits up to 2000 milliseconds for another connection's lock before reporting busy.
  sqlite3_busy_timeout(db_, 2000);
  // SQLite opens files lazily, so this is the first step that really reads the content, and a file
  // that is no database tends to show itself here. An in-memory store has no write-ahead log, so
  // it skips this.
  rc = memory ? SQLITE_OK : Exec("PRAGMA journal_mode=WAL");
  if (rc == SQLITE_OK) rc = Exec("PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) rc = Exec(kSchema);
  if (rc == SQLITE_OK) {
    // A sound database answers with a single row, "ok"; other text describes the damage. The
    // statement lives in this inner block so that it is finalised before sqlite3_close below,
    // which refuses to close a connection with open statements.
    Stmt q(db_, "PRAGMA quick_check");
    const int step = q.Step();
    if (step != SQLITE_ROW) {
      rc = step == SQLITE_DONE ? SQLITE_CORRUPT : step;
    } else if (q.Text(0) != "ok") {
      Debug::LogError("Backend store " + settings_.path + " is damaged: " + q.Text(0));
      rc = SQLITE_CORRUPT;
    }
  }
  if (rc == SQLITE_OK) {
    // Carries the numbering on across restarts: with 41 as the highest stored serial, the next
    // update gets 42. An empty table gives 0.
    Stmt serial(db_, "SELECT COALESCE(MAX(serial), 0) FROM statistics");
    if (serial.Step() == SQLITE_ROW) statSerial_ = serial.Int(0);
    return SQLITE_OK;
  }
  sqlite3_close(db_);
  db_ = nullptr;
  return rc;
}

bool BackendService::AccountExists(const std::string& playerId) {
  Stmt q(db_, "SELECT 1 FROM accounts WHERE id = ?");
  q.Bind(1, playerId);
  return q.Step() == SQLITE_ROW;
}

// Finds the account by device id, or creates one if the request allows it. A known device logs in
// whatever CreateAccount says.
Outcome<LoginResult> BackendService::Login(const LoginWithAndroidDeviceIDRequest& request) {
  if (!db_) return Unavailable();
  if (request.AndroidDeviceId.empty()) return Err(400, "InvalidParams", "AndroidDeviceId is required");
  // Taken once, so a new account's creation and last login times are equal.
  const std::string now = NowUtc();
  {
    Stmt find(db_, "SELECT id FROM accounts WHERE device_id = ?");
    find.Bind(1, request.AndroidDeviceId);
    if (find.Step() == SQLITE_ROW) {
      const std::string id = find.Text(0);
      // The location is where this login came from.
      Stmt touch(db_, "UPDATE accounts SET last_login = ?, country_code = ? WHERE id = ?");
      touch.Bind(1, now).Bind(2, settings_.countryCode).Bind(3, id);
      if (!touch.Run()) return Internal(db_);
      return LoginResult{id, false};
    }
  }
  if (!request.CreateAccount) return Err(400, "AccountNotFound", "no account for this device");
  Stmt insert(db_,
              "INSERT INTO accounts(id, device_id, country_code, created, last_login) VALUES(?, ?, ?, ?, ?)");
  // A constraint failure is treated as a clash of ids and tried again with a new one, at most 8
  // times; other errors end the loop at once. The code is saved before Reset, which has to happen
  // before the next round binds again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string id = NewPlayerId();
    insert.Bind(1, id).Bind(2, request.AndroidDeviceId).Bind(3, settings_.countryCode).Bind(4, now).Bind(5, now);
    const int rc = insert.Step();
    insert.Reset();
    if (rc == SQLITE_DONE) return LoginResult{id, true};
    if (rc != SQLITE_CONSTRAINT) break;
  }
  return Internal(db_);
}

// Fields the constraints do not ask for stay at their defaults, so an empty name can mean either
// "not requested" or "never set".
Outcome<GetPlayerProfileResult> BackendService::GetPlayerProfile(const std::string& playerId,
                                                                 const PlayerProfileViewConstraints& show) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  Stmt q(db_, "SELECT display_name, avatar_url, country_code FROM accounts WHERE id = ?");
  q.Bind(1, playerId);
  if (q.Step() != SQLITE_ROW) return NotFound();
  GetPlayerProfileResult out;
  PlayerProfileModel& p = out.PlayerProfile;
  p.PlayerId = playerId;
  if (show.ShowDisplayName) p.DisplayName = q.Text(0);
  if (show.ShowAvatarUrl) p.AvatarUrl = q.Text(1);
  // Only the country is stored, so continent and city stay empty. One entry is added even when the
  // country code is empty.
  if (show.ShowLocations) p.Locations.push_back(LocationModel{q.Text(2), {}, {}});
  if (show.ShowStatistics) {
    Stmt s(db_, "SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name");
    s.Bind(1, playerId);
    while (s.Step() == SQLITE_ROW) p.Statistics.push_back({s.Text(0), static_cast<int>(s.Int(1))});
  }
  return out;
}

Outcome<GetUserDataResult> BackendService::GetUserData(const std::string& playerId,
                                                       const std::vector<std::string>& keys) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  if (!AccountExists(playerId)) return NotFound();
  GetUserDataResult out;
  Stmt q(db_, "SELECT key, value, updated FROM user_data WHERE player_id = ?");
  q.Bind(1, playerId);
  while (q.Step() == SQLITE_ROW) {
    std::string key = q.Text(0);
    // Requested keys that the player does not have are simply absent from the result; they are no
    // error.
    if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
    out.Data[std::move(key)] = UserDataRecord{q.Text(1), q.Text(2)};
  }
  return out;
}

Outcome<UpdateUserDataResult> BackendService::UpdateUserData(const std::string& playerId,
                                                             const std::map<std::string, std::string>& data) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  if (!AccountExists(playerId)) return NotFound();
  // Checked before the transaction starts, so a bad key costs no write lock. An empty value is
  // allowed and stored as such.
  for (const auto& [key, value] : data)
    if (key.empty()) return Err(400, "InvalidParams", "user data keys must not be empty");
  // Declared before the statement, so on an early return the statement is finalised first and the
  // rollback follows. The error is built before either, so it still describes the step that
  // failed.
  Transaction tx(db_);
  if (!tx.ok()) return Internal(db_);
  const std::string now = NowUtc();
  Stmt up(db_,
          "INSERT INTO user_data(player_id, key, value, updated) VALUES(?, ?, ?, ?) "
          "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, updated = excluded.updated");
  for (const auto& [key, value] : data) {
    up.Bind(1, playerId).Bind(2, key).Bind(3, value).Bind(4, now);
    if (!up.Run()) return Internal(db_);
    up.Reset();
  }
  if (!tx.Commit()) return Internal(db_);
  return UpdateUserDataResult{};
}

Outcome<UpdatePlayerStatisticsResult> BackendService::UpdatePlayerStatistics(
    const std::string& playerId, const std::vector<StatisticUpdate>& stats) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  if (!AccountExists(playerId)) return NotFound();
  if (stats.empty()) return Err(400, "InvalidParams", "no statistics given");
  for (const auto& s : stats)
    if (s.StatisticName.empty()) return Err(400, "InvalidParams", "a statistic has no name");
  Transaction tx(db_);
  if (!tx.ok()) return Internal(db_);
  // The new value replaces the old one.
  Stmt up(db_,
          "INSERT INTO statistics(player_id, name, value, serial) VALUES(?, ?, ?, ?) "
          "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, serial = excluded.serial");
  // Counts in a local copy that is stored only after the commit, so a failed batch uses up no
  // numbers. From 7, two statistics get 8 and 9, and statSerial_ becomes 9.
  long long serial = statSerial_;
  for (const auto& s : stats) {
    up.Bind(1, playerId).Bind(2, s.StatisticName).Bind(3, static_cast<long long>(s.Value)).Bind(4, ++serial);
    if (!up.Run()) return Internal(db_);
    up.Reset();
  }
  if (!tx.Commit()) return Internal(db_);
  statSerial_ = serial;
  return UpdatePlayerStatisticsResult{};
}

Outcome<UpdateUserTitleDisplayNameResult> BackendService::UpdateDisplayName(const std::string& playerId,
                                                                            const std::string& name) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  if (!AccountExists(playerId)) return NotFound();
  if (name.empty() || Blank(name)) return Err(400, "InvalidParams", "the display name is empty");
  // Measured in characters, not bytes: 25 times "é" is 50 bytes and still fits.
  if (CodePoints(name) > kMaxDisplayName) return Err(400, "InvalidParams", "the display name is too long");
  Stmt up(db_, "UPDATE accounts SET display_name = ? WHERE id = ?");
  up.Bind(1, name).Bind(2, playerId);
  if (!up.Run()) return Internal(db_);
  return UpdateUserTitleDisplayNameResult{name};
}

Outcome<UpdateAvatarUrlResult> BackendService::UpdateAvatarUrl(const std::string& playerId, const std::string& url) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  if (!AccountExists(playerId)) return NotFound();
  // This limit is in bytes. An empty URL passes and returns the account to the state of having no
  // avatar.
  if (url.size() > 2048) return Err(400, "InvalidParams", "the avatar URL is too long");
  Stmt up(db_, "UPDATE accounts SET avatar_url = ? WHERE id = ?");
  up.Bind(1, url).Bind(2, playerId);
  if (!up.Run()) return Internal(db_);
  return UpdateAvatarUrlResult{};
}

// Reads the whole ranking for one statistic, so an index in the result is the player's 0-based
// position. A name nobody has posted gives an empty list.
std::vector<BackendService::Ranked> BackendService::Ranking(const std::string& statistic) {
  std::vector<Ranked> out;
  // Highest first; among equal values the one that got there first ranks higher.
  Stmt q(db_, "SELECT player_id, value FROM statistics WHERE name = ? ORDER BY value DESC, serial ASC");
  q.Bind(1, statistic);
  while (q.Step() == SQLITE_ROW) out.push_back({q.Text(0), static_cast<int>(q.Int(1))});
  return out;
}

PlayerLeaderboardEntry BackendService::Entry(const Ranked& r, int position, const PlayerProfileViewConstraints& show) {
  PlayerLeaderboardEntry e;
  e.Position = position;
  e.StatValue = r.value;
  e.PlayFabId = r.id;
  // The name is always requested because the entry's own DisplayName is filled regardless of the
  // constraints; the copy inside Profile is cleared below if it was not asked for. If the lookup
  // fails, the entry still carries id, value and position.
  auto profile = GetPlayerProfile(r.id, PlayerProfileViewConstraints{true, show.ShowAvatarUrl, show.ShowLocations,
                                                                     show.ShowStatistics});
  if (auto* p = std::get_if<GetPlayerProfileResult>(&profile)) {
    e.DisplayName = p->PlayerProfile.DisplayName;
    e.Profile = p->PlayerProfile;
    if (!show.ShowDisplayName) e.Profile.DisplayName.clear();
  }
  return e;
}

Outcome<GetLeaderboardResult> BackendService::GetLeaderboard(const GetLeaderboardRequest& request) {
  if (!db_) return Unavailable();
  if (request.StatisticName.empty()) return Err(400, "InvalidParams", "StatisticName is required");
  if (request.StartPosition < 0) return Err(400, "InvalidParams", "StartPosition must not be negative");
  if (request.MaxResultsCount < 1 || request.MaxResultsCount > kMaxResults)
    return Err(400, "InvalidParams", "MaxResultsCount must be from 1 to 100");
  const std::vector<Ranked> ranking = Ranking(request.StatisticName);
  GetLeaderboardResult out;
  const int start = request.StartPosition;
  // With 12 players, start 10 and a count of 5, end is min(12, 15) = 12, so positions 10 and 11
  // are returned. A start beyond the ranking gives an empty list, not an error.
  const int end = std::min<int>(static_cast<int>(ranking.size()), start + request.MaxResultsCount);
  for (int i = start; i < end; ++i) out.Leaderboard.push_back(Entry(ranking[i], i, request.ProfileConstraints));
  return out;
}

Outcome<GetLeaderboardAroundPlayerResult> BackendService::GetLeaderboardAroundPlayer(
    const std::string& playerId, const GetLeaderboardAroundPlayerRequest& request) {
  if (!db_) return Unavailable();
  if (playerId.empty()) return NotAuthenticated();
  if (!AccountExists(playerId)) return NotFound();
  if (request.StatisticName.empty()) return Err(400, "InvalidParams", "StatisticName is required");
  if (request.MaxResultsCount < 1 || request.MaxResultsCount > kMaxResults)
    return Err(400, "InvalidParams", "MaxResultsCount must be from 1 to 100");
  std::vector<Ranked> ranking = Ranking(request.StatisticName);
  auto it = std::find_if(ranking.begin(), ranking.end(), [&](const Ranked& r) { return r.id == playerId; });
  GetLeaderboardAroundPlayerResult out;
  // A player who never posted the statistic has no place, not the one after everyone: on an
  // empty board that would be first. The answer is the player alone, placed nowhere.
  if (it == ranking.end()) {
    out.Leaderboard.push_back(Entry(Ranked{playerId, 0}, PlayerLeaderboardEntry::kNoPosition, request.ProfileConstraints));
    return out;
  }
  const int n = request.MaxResultsCount;
  const int size = static_cast<int>(ranking.size());
  const int at = static_cast<int>(it - ranking.begin());
  const int start = std::clamp(at - (n - 1) / 2, 0, std::max(0, size - n));
  const int end = std::min(size, start + n);
  for (int i = start; i < end; ++i) out.Leaderboard.push_back(Entry(ranking[i], i, request.ProfileConstraints));
  return out;
}

}  // namespace engine::backend
