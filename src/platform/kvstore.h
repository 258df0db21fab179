#pragma once
// The key-value store on the device: one typed value (32-bit integer or text) per key.
//
// Reads are served from memory (some screens read every frame); writes change memory and
// mark the key; Save() commits every marked key to SQLite in one transaction. A value
// written with one type and read with the other reads the reader's default.
//
// The game reaches one process-wide store (KeyValueStore::Current(), or the PlayerPrefs
// shortcuts). The program opens the file store at start-up and sets it as current; tests
// set an in-memory one.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  struct OpenOptions {
    // Create the file (and its folders) when missing. Off for tools that only look.
    bool create = true;
    // Set a file that SQLite finds corrupt or not a database aside (renamed next to it) and
    // start on defaults. Any other failure (a full disk, an I/O error) leaves the file alone
    // and the store runs in memory. Off for tools that only look.
    bool setAsideBadFile = true;
    // The folder shows that a store was kept here before: an empty or missing file is then
    // a loss worth logging, not a first run.
    bool existedBefore = false;
    // Only look: the file is opened read-only and nothing is ever written, so a folder the
    // game may not write to can still be read (with `create` and `setAsideBadFile` off).
    bool readOnly = false;
  };

  // The store kept in `path` (the game uses <data dir>/prefs.db). Never fails: when the
  // file cannot be used the store still works in memory and says so in the log.
  static std::shared_ptr<KeyValueStore> Open(const std::string& path);
  static std::shared_ptr<KeyValueStore> Open(const std::string& path, OpenOptions options);
  // A store that lives in memory only (tests, and the fallback when no file can be used).
  static std::shared_ptr<KeyValueStore> InMemory();

  // The process-wide store. Without one set, an in-memory store is made (with a warning)
  // so that nothing crashes.
  static KeyValueStore& Current();
  static std::shared_ptr<KeyValueStore> CurrentShared();
  static void SetCurrent(std::shared_ptr<KeyValueStore> store);

  ~KeyValueStore();  // commits what is still marked
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The stored text without a copy, or nullptr when absent or an integer.
  const std::string* FindString(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;

  // Commits every changed key in one transaction. False (with a logged error) when the
  // commit failed; the changes stay marked and the next Save() tries again.
  bool Save();
  // Saves and lets go of the file; the store keeps answering from memory.
  void Close();

  // Every key and value, sorted by key (dumps and tests).
  std::map<std::string, Value> Snapshot() const;
  // The store as one JSON object: integers as numbers, texts as strings, keys sorted.
  std::string ToJson(int indent = 2) const;

  bool persistent() const { return db_ != nullptr; }  // false: memory only
  const std::string& path() const { return path_; }
  std::size_t PendingCount() const { return dirty_.size(); }

 private:
  KeyValueStore() = default;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

  bool OpenFile(bool create);
  bool OpenToLook();
  void KeepDamagedLog();
  bool Fail(int code);  // closes the file, keeps the SQLite code, returns false
  bool LoadAll();
  int Commit();  // the SQLite code of the first failure, or SQLITE_OK
  void CloseDb();
  void SetAside(const std::string& why);
  void Mark(std::string_view key);

  Map values_;
  std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;
  std::string path_;
  OpenOptions options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  int failure_ = 0;  // why the file last failed to open or load
};

// Shortcuts to the current store, in the words the game's screens use.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0) { return KeyValueStore::Current().GetInt(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return KeyValueStore::Current().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { KeyValueStore::Current().SetInt(key, value); }
  static void SetString(std::string_view key, std::string_view value) { KeyValueStore::Current().SetString(key, value); }
  static bool HasKey(std::string_view key) { return KeyValueStore::Current().HasKey(key); }
  static bool Save() { return KeyValueStore::Current().Save(); }
};

// Where the game keeps its store: <dataDir>/prefs.db.
std::string PrefsFilePath(const std::string& dataDir);

// Start-up: opens <dataDir>/prefs.db and makes it the current store.
std::shared_ptr<KeyValueStore> OpenPrefs(const std::string& dataDir);

// The game's store for the whole run: opens <dataDir>/prefs.db as the current store and, when
// it goes, commits and closes it. Declared before the engine context, it outlives the
// engine's teardown, so what the long-lived managers write as they end is committed too.
class PrefsSession {
 public:
  explicit PrefsSession(const std::string& dataDir) : store_(OpenPrefs(dataDir)) {}
  // A run that must not touch the data folder: `store` (in memory) is the current store.
  explicit PrefsSession(std::shared_ptr<KeyValueStore> store);
  ~PrefsSession();
  PrefsSession(const PrefsSession&) = delete;
  PrefsSession& operator=(const PrefsSession&) = delete;
  KeyValueStore& store() { return *store_; }

 private:
  std::shared_ptr<KeyValueStore> store_;
};

// `dominoes --dump-prefs`: prints the store in `<dataDir>/prefs.db` as one JSON object to
// `out`, without creating or setting aside anything. Returns the exit status: 0 when the
// store was printed, 1 (with a logged error) when there is no file or it could not be read.
int DumpPrefs(const std::string& dataDir, std::ostream& out);

}  // namespace engine
