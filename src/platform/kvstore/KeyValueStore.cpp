#include "platform/kvstore.h"
#include "platform/kvstore/WalCheck.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>

#include "platform/engine/debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Built on first use, so it works whatever order other statics start in. The reference lets
// callers replace or reset the store.
std::shared_ptr<KeyValueStore>& CurrentSlot() {
  static std::shared_ptr<KeyValueStore> current;
  return current;
}

// Reads the detail from the handle, so it has to run before Fail() closes that handle.
std::string SqliteError(sqlite3* db, int rc) {
  std::string msg = sqlite3_errstr(rc);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    if (detail && msg != detail) msg += std::string(" (") + detail + ")";
  }
  return msg;
}

bool IsEmptyOrMissing(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec || size == 0;
}

// Something that is there but is no file at all (a folder) is no database either.
bool IsNotAFile(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec) && !fs::is_regular_file(path, ec);
}

// Exec for statements without results; returns the SQLite code.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// "20261223-114501": set-aside names sort by when they happened.
std::string Stamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  // UTC, so daylight saving or a change of time zone does not upset the order of the names.
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::shared_ptr<KeyValueStore> KeyValueStore::InMemory() {
  return std::shared_ptr<KeyValueStore>(new KeyValueStore());
}

std::shared_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) { return Open(path, OpenOptions{}); }

std::shared_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path, OpenOptions options) {
  std::shared_ptr<KeyValueStore> store(new KeyValueStore());
  store->path_ = path;
  store->options_ = options;
  if (options.existedBefore && IsEmptyOrMissing(path))
    Debug::LogError("Key-value store: " + path +
                    " is empty or missing although the game has kept data here before; starting on defaults");
  if (store->OpenFile(options.create) && store->LoadAll()) return store;
  store->values_.clear();
  const int code = store->failure_ & 0xff;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
    // Another copy of the game holds the file: it is sound, so it stays where it is.
    Debug::LogError("Key-value store: " + path + " is held by another program; this run keeps its values in memory only");
    return store;
  }
  if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && !IsNotAFile(path)) {
    // A full disk or a passing I/O error says nothing about the file: it stays as it is, and
    // this run writes nothing to it, so a later start finds the progress intact.
    Debug::LogError("Key-value store: " + path + " cannot be used now (" + sqlite3_errstr(store->failure_) +
                    "); the file is left untouched and this run keeps its values in memory only");
    return store;
  }
  if (!options.setAsideBadFile) return store;
  // The file is there but cannot be used: keep it for a person to look at, start fresh.
  store->SetAside("it could not be read");
  if (store->OpenFile(true) && store->LoadAll()) return store;
  store->CloseDb();
  store->values_.clear();
  Debug::LogError("Key-value store: " + path + " cannot be used; this run keeps its values in memory only");
  return store;
}

bool KeyValueStore::Fail(int code) {
  failure_ = code;
  CloseDb();
  return false;
}

bool KeyValueStore::OpenFile(bool create) {
  CloseDb();
  failure_ = SQLITE_OK;
  std::error_code ec;
  if (!create && !fs::exists(path_, ec)) return true;  // nothing to read: an empty store
  if (create) {
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
  }
  if (options_.readOnly) return OpenToLook();
  KeepDamagedLog();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    Debug::LogError("Key-value store: cannot open " + path_ + ": " + SqliteError(db_, rc));
    return Fail(rc);
  }
  // A second copy of the game holding the file waits a little instead of failing at once.
  sqlite3_busy_timeout(db_, 250);
  // WAL with NORMAL sync: a commit survives the process dying right after it returns, at a
  // tenth of the cost of FULL; only a power cut may lose the last commits.
  const char* setup[] = {
      "PRAGMA journal_mode=WAL",
      "PRAGMA synchronous=NORMAL",
      "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
  };
  for (const char* sql : setup) {
    rc = Exec(db_, sql);
    if (rc != SQLITE_OK) {
      Debug::LogError("Key-value store: " + path_ + " is not usable: " + SqliteError(db_, rc));
      return Fail(rc);
    }
  }
  rc = sqlite3_prepare_v3(db_,
                          "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) {
    Debug::LogError("Key-value store: " + path_ + ": " + SqliteError(db_, rc));
    return Fail(rc);
  }
  return true;
}

namespace {

// "file:" URI of a path, with the characters a URI gives a meaning escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[static_cast<unsigned char>(c) >> 4];
      uri += hex[c & 0xF];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

bool KeyValueStore::OpenToLook() {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) rc = Exec(db_, "SELECT count(*) FROM sqlite_master");
  // A WAL store needs its -shm beside it, which a read-only folder cannot give; with no log
  // file there, every commit is in the store itself and it may be read as it lies.
  std::error_code ec;
  if (((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY) && !fs::exists(path_ + "-wal", ec)) {
    CloseDb();
    rc = sqlite3_open_v2((FileUri(path_) + "?immutable=1").c_str(), &db_,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = Exec(db_, "SELECT count(*) FROM sqlite_master");
  }
  if (rc != SQLITE_OK) {
    Debug::LogError("Key-value store: cannot read " + path_ + ": " + SqliteError(db_, rc));
    return Fail(rc);
  }
  return true;
}

bool KeyValueStore::LoadAll() {
  if (!db_) return true;
  // A damaged page anywhere shows here rather than halfway through a game.
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    const bool ok = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
    // Copied before the finalize, which frees the text that verdict points to.
    const std::string what = verdict ? reinterpret_cast<const char*>(verdict) : SqliteError(db_, rc);
    sqlite3_finalize(check);
    if (!ok) {
      Debug::LogError("Key-value store: " + path_ + " is damaged: " + what);
      // With a verdict, rc is only SQLITE_ROW, which is no error code, so the damage is reported
      // as SQLITE_CORRUPT.
      return Fail(verdict ? SQLITE_CORRUPT : rc);
    }
  } else {
    Debug::LogError("Key-value store: " + path_ + " cannot be checked: " + SqliteError(db_, rc));
    return Fail(rc);
  }

  sqlite3_stmt* all = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all, nullptr);
  if (rc != SQLITE_OK) {
    Debug::LogError("Key-value store: cannot read " + path_ + ": " + SqliteError(db_, rc));
    return Fail(rc);
  }
  // Filled apart from values_, so a read that fails halfway leaves no partial set behind.
  Map loaded;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
    if (!k) continue;
    // The byte count keeps any zero bytes inside the key, which a plain C string would cut off.
    std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
    switch (sqlite3_column_type(all, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(all, 1);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
          Debug::LogWarning("Key-value store: \"" + key + "\" holds " + std::to_string(v) +
                            ", beyond a 32-bit integer; it reads as absent");
          // Goes on with the next row, not just out of the switch. 2147483648 is one too high and
          // lands here; its row stays in the file until the game sets that key.
          continue;
        }
        loaded.emplace(std::move(key), static_cast<std::int32_t>(v));
        break;
      }
      case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
        loaded.emplace(std::move(key), std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(all, 1))));
        break;
      }
      default:
        // Nothing the game writes; left in the file untouched.
        Debug::LogWarning("Key-value store: \"" + key + "\" holds neither an integer nor a text; it reads as absent");
        break;
    }
  }
  sqlite3_finalize(all);
  if (rc != SQLITE_DONE) {
    Debug::LogError("Key-value store: cannot read " + path_ + ": " + SqliteError(db_, rc));
    return Fail(rc);
  }
  values_ = std::move(loaded);
  return true;
}

void KeyValueStore::KeepDamagedLog() {
  const std::string log = path_ + "-wal";
  const WalCheck wal = WalCheck::Of(log);
  if (!wal.damaged) return;
  // SQLite replays the sound part and drops the rest when it opens: a copy keeps the rest.
  std::error_code ec;
  std::string kept = log + ".damaged-" + Stamp();
  for (int n = 2; fs::exists(kept, ec); ++n) kept = log + ".damaged-" + Stamp() + "-" + std::to_string(n);
  fs::copy_file(log, kept, ec);
  Debug::LogError("Key-value store: its log " + log + " holds " + std::to_string(wal.size) + " bytes, of which " +
                  std::to_string(wal.applied) + " can be applied; the rest fails its checks, so the newest changes " +
                  "are lost. " + (ec ? "It could not be copied (" + ec.message() + ")" : "A copy is kept as " + kept) +
                  " for a report");
}

// The connection must be closed first, as the files are about to be renamed; both callers see to
// that.
void KeyValueStore::SetAside(const std::string& why) {
  std::error_code ec;
  if (!fs::exists(path_, ec) && !fs::exists(path_ + "-wal", ec)) return;
  std::string aside = path_ + ".bad-" + Stamp();
  // A second file set aside within the same second gets "-2", a third "-3", so none is
  // overwritten.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".bad-" + Stamp() + "-" + std::to_string(n);
  fs::rename(path_, aside, ec);
  // A failed rename matters only if the file is still there. When just the log was left, carry on
  // and move that.
  if (ec && fs::exists(path_)) {
    Debug::LogError("Key-value store: " + path_ + " cannot be set aside (" + ec.message() + ")");
    return;
  }
  // An old write-ahead log must not be replayed into the fresh file.
  std::error_code ignore;
  // The log takes the new name plus "-wal", so SQLite still pairs it with its database. The "-shm"
  // file is only an index that can be rebuilt.
  if (fs::exists(path_ + "-wal", ignore)) fs::rename(path_ + "-wal", aside + "-wal", ignore);
  fs::remove(path_ + "-shm", ignore);
  Debug::LogError("Key-value store: " + path_ + " was set aside as " + aside + " because " + why +
                  "; starting on defaults");
}

void KeyValueStore::CloseDb() {
  // The statement goes before its connection, which sqlite3_close_v2 would otherwise keep alive.
  // Both pointers are cleared, so closing twice does nothing.
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

KeyValueStore::~KeyValueStore() {
  if (!dirty_.empty()) Save();
  CloseDb();
}

// Marks and path_ survive a failed save. Once a file store is closed, later changes stay marked
// and Save() answers false.
void KeyValueStore::Close() {
  if (!dirty_.empty()) Save();
  CloseDb();
}

KeyValueStore& KeyValueStore::Current() {
  auto& slot = CurrentSlot();
  if (!slot) {
    Debug::LogWarning("Key-value store: none was opened; values are kept in memory for this run");
    slot = InMemory();
  }
  return *slot;
}

std::shared_ptr<KeyValueStore> KeyValueStore::CurrentShared() {
  // Fills an empty slot first, so the result is not null.
  Current();
  return CurrentSlot();
}

// The former store is released; if this was its last owner, its destructor commits what is
// pending.
void KeyValueStore::SetCurrent(std::shared_ptr<KeyValueStore> store) { CurrentSlot() = std::move(store); }

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  if (const std::string* s = FindString(key)) return *s;
  return std::string(defaultValue);
}

// The pointer holds until this key is written again; adding other keys does not move the stored
// text.
const std::string* KeyValueStore::FindString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  return std::get_if<std::string>(&it->second);
}

// True for either type, so GetInt can still return its default for a key that exists.
bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::Mark(std::string_view key) {
  // Looks up by view first, so marking a key again builds no string.
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), static_cast<std::int32_t>(value));
  } else {
    // An equal value is not marked, so setting it every frame causes no writes. A text "5"
    // replaced by the integer 5 does count as a change.
    if (const auto* v = std::get_if<std::int32_t>(&it->second); v && *v == value) return;
    it->second = static_cast<std::int32_t>(value);
  }
  Mark(key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else {
    if (const auto* v = std::get_if<std::string>(&it->second); v && *v == value) return;
    it->second = std::string(value);
  }
  Mark(key);
}

// Needs an open db_ and leaves dirty_ alone; clearing it is up to Save(), so a failure loses no
// marks.
int KeyValueStore::Commit() {
  // IMMEDIATE takes the write lock now, so any wait for another program happens here and not
  // partway through the keys.
  if (const int rc = Exec(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
    Debug::LogError("Key-value store: cannot start a commit to " + path_ + ": " + SqliteError(db_, rc));
    return rc;
  }
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    if (it == values_.end()) continue;
    // A statement that has been stepped must be reset before it takes new bindings.
    sqlite3_reset(upsert_);
    // SQLITE_STATIC makes no copy: the key lives in dirty_ and the value in values_, and neither
    // changes before the step.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
      sqlite3_bind_int(upsert_, 2, *i);
    } else {
      const std::string& s = std::get<std::string>(it->second);
      sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) {
      Debug::LogError("Key-value store: cannot write \"" + key + "\" to " + path_ + ": " + SqliteError(db_, rc));
      sqlite3_reset(upsert_);
      Exec(db_, "ROLLBACK");
      return rc;
    }
  }
  sqlite3_reset(upsert_);
  const int rc = Exec(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    Debug::LogError("Key-value store: cannot commit to " + path_ + ": " + SqliteError(db_, rc));
    // A commit refused as busy leaves the transaction open, and the next BEGIN would fail inside
    // it.
    Exec(db_, "ROLLBACK");
    return rc;
  }
  return SQLITE_OK;
}

bool KeyValueStore::Save() {
  if (dirty_.empty()) return true;
  if (!db_) {
    // A test store has nothing to commit to. A file store without its file (said so when it
    // opened) keeps its changes marked and answers false.
    if (path_.empty()) dirty_.clear();
    return path_.empty();
  }
  if (options_.readOnly) {
    Debug::LogError("Key-value store: " + path_ + " was opened only to be read; the changes are not written");
    return false;
  }
  const int code = Commit() & 0xff;
  if (code == SQLITE_OK) {
    dirty_.clear();
    return true;
  }
  if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return false;
  // The file went bad under us. Memory holds every value, so a fresh file loses nothing.
  CloseDb();
  if (!options_.setAsideBadFile) return false;
  SetAside("it was found damaged while saving");
  if (!OpenFile(true)) return false;
  for (const auto& [key, value] : values_) Mark(key);
  if (Commit() != SQLITE_OK) return false;
  dirty_.clear();
  return true;
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::Snapshot() const {
  return {values_.begin(), values_.end()};
}

std::string KeyValueStore::ToJson(int indent) const {
  // The ordered kind keeps insertion order, and Snapshot() hands the keys over sorted.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : Snapshot()) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) out[key] = *i;
    else out[key] = std::get<std::string>(value);
  }
  // Texts are whatever was written; a broken byte must not stop the dump.
  return out.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string PrefsFilePath(const std::string& dataDir) { return (fs::path(dataDir) / "prefs.db").string(); }

std::shared_ptr<KeyValueStore> OpenPrefs(const std::string& dataDir) {
  std::error_code ec;
  KeyValueStore::OpenOptions options;
  // The device id is made on the first run: with it there, a store was kept here too.
  options.existedBefore = fs::exists(fs::path(dataDir) / "device-id", ec);
  auto store = KeyValueStore::Open(PrefsFilePath(dataDir), options);
  KeyValueStore::SetCurrent(store);
  return store;
}

PrefsSession::PrefsSession(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {
  KeyValueStore::SetCurrent(store_);
}

PrefsSession::~PrefsSession() {
  // Closed explicitly because others may share the store, and its destructor would then not run
  // yet.
  store_->Close();
  // Clears the slot only if it still holds this store, leaving one set later in place.
  if (CurrentSlot() == store_) CurrentSlot().reset();
}

int DumpPrefs(const std::string& dataDir, std::ostream& out) {
  const std::string path = PrefsFilePath(dataDir);
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    Debug::LogError("No store to print: " + dataDir + " holds no prefs.db (the game makes it on its first run)");
    return 1;
  }
  auto store = KeyValueStore::Open(path, {.create = false, .setAsideBadFile = false, .readOnly = true});
  if (!store->persistent()) return 1;
  out << store->ToJson() << '\n';
  return 0;
}

}  // namespace engine
