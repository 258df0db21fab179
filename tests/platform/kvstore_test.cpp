#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/kvstore.h"
#include "support/FaultyDisk.h"

namespace {

using engine::KeyValueStore;
namespace fs = std::filesystem;

// A fresh data folder per test, and the log lines the store wrote.
class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template is a writable array and dir_ is copied
    // from it afterwards.
    char tmpl[] = "/tmp/kvstore-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = engine::PrefsFilePath(dir_);
    engine::Debug::SetEcho(false);
    sink_ = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
      (level == engine::LogLevel::Error ? errors_ : warnings_).push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to be gone before the fixture object is destroyed.
    engine::Debug::RemoveSink(sink_);
    engine::Debug::SetEcho(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().starts_with("prefs.db.bad-")) out.push_back(e.path());
    return out;
  }
  // Runs SQL on the file behind the store's back.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  std::string dir_, path_;
  std::vector<std::string> errors_, warnings_;
  int sink_ = 0;
};

TEST(KeyValueStore, AbsentKeysReadTheCallersDefault) {
  auto store = KeyValueStore::InMemory();
  EXPECT_EQ(store->GetInt("coins_count", 50), 50);
  EXPECT_EQ(store->GetInt("coins_count"), 0);
  EXPECT_EQ(store->GetString("DefaultName"), "");
  EXPECT_EQ(store->GetString("player_rank", "0"), "0");
  EXPECT_FALSE(store->HasKey("coins_count"));
}

TEST(KeyValueStore, ReadingTheOtherTypeGivesTheReadersDefault) {
  auto store = KeyValueStore::InMemory();
  store->SetString("NewGame", "true");
  store->SetInt("SoundMute", 1);
  EXPECT_EQ(store->GetInt("NewGame", 0), 0);
  // A second default other than 0 proves that the reader's default comes back, not a text
  // converted to 0.
  EXPECT_EQ(store->GetInt("NewGame", 7), 7);
  EXPECT_EQ(store->GetString("SoundMute", "x"), "x");
  EXPECT_TRUE(store->HasKey("NewGame"));
  EXPECT_TRUE(store->HasKey("SoundMute"));
  // A key holds one value: writing the other type replaces it.
  store->SetInt("NewGame", 1);
  EXPECT_EQ(store->GetInt("NewGame", 0), 1);
  EXPECT_EQ(store->GetString("NewGame", "none"), "none");
}

TEST(KeyValueStore, HoldsTheWholeIntegerRangeAndAnyText) {
  auto store = KeyValueStore::InMemory();
  store->SetInt("min", INT32_MIN);
  store->SetInt("max", INT32_MAX);
  // The explicit length keeps the embedded NUL, where a plain C string would end. The 16 also
  // counts the literal's terminator, so the text ends in a NUL too; \xff makes it invalid UTF-8.
  const std::string odd("nul\0inside \xd8\xb9 \xff", 16);
  store->SetString("odd", odd);
  store->SetString("", "empty key");
  EXPECT_EQ(store->GetInt("min"), INT32_MIN);
  EXPECT_EQ(store->GetInt("max"), INT32_MAX);
  EXPECT_EQ(store->GetString("odd"), odd);
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_TRUE(store->Save());  // memory only: nothing to commit, not a failure
}

TEST(KeyValueStore, CurrentIsTheStoreSetAtStartUp) {
  auto mine = KeyValueStore::InMemory();
  KeyValueStore::SetCurrent(mine);
  engine::PlayerPrefs::SetInt("RateCount", 3);
  EXPECT_EQ(mine->GetInt("RateCount"), 3);
  KeyValueStore::SetCurrent(nullptr);
  // None set: a memory store stands in rather than a crash.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RateCount", -1), -1);
  KeyValueStore::SetCurrent(nullptr);
}

TEST_F(StoreFileTest, SavedValuesSurviveReopening) {
  {
    auto store = KeyValueStore::Open(path_);
    ASSERT_TRUE(store->persistent());
    store->SetInt("coins_count", 120);
    // Two writes to one key before a commit: the later one, -7, is what the file must hold.
    store->SetInt("coins_count", -7);
    store->SetString("DefaultName", "Salma");
    store->SetInt("huge", INT32_MAX);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->PendingCount(), 0u);
  }
  auto again = KeyValueStore::Open(path_);
  EXPECT_EQ(again->GetInt("coins_count", 50), -7);
  EXPECT_EQ(again->GetString("DefaultName"), "Salma");
  EXPECT_EQ(again->GetInt("huge"), INT32_MAX);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreFileTest, TheGameOpensItsStoreInTheDataFolderAsTheCurrentOne) {
  auto store = engine::OpenPrefs(dir_ + "/fresh");
  EXPECT_EQ(&KeyValueStore::Current(), store.get());
  engine::PlayerPrefs::SetInt("levelnum", 2);
  EXPECT_TRUE(engine::PlayerPrefs::Save());
  // Both holders let go here, so the store is closed before its file is opened again.
  KeyValueStore::SetCurrent(nullptr);
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(dir_ + "/fresh/prefs.db")->GetInt("levelnum"), 2);
}

TEST_F(StoreFileTest, ASessionCommitsWhatIsWrittenUntilItEnds) {
  {
    engine::PrefsSession session(dir_);
    engine::PlayerPrefs::SetInt("Count_Player_lose", 3);  // a direct write, never saved by its writer
  }
  auto store = KeyValueStore::Open(path_);
  EXPECT_EQ(store->GetInt("Count_Player_lose"), 3);
}

TEST_F(StoreFileTest, ClosingCommitsWhatWasNotSavedYet) {
  {
    auto store = KeyValueStore::Open(path_);
    store->SetInt("Count_Player_Win", 2);  // a direct write, relying on the quit-time commit
  }
  EXPECT_EQ(KeyValueStore::Open(path_)->GetInt("Count_Player_Win"), 2);
}

TEST_F(StoreFileTest, WhatSaveReturnedSurvivesTheProcessBeingKilled) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The child saves, reports over the pipe and then sleeps, so the parent kills it at a known
  // point, after the commit and after the unsaved write. SIGKILL runs no destructors, so the
  // commit that closing would make cannot hide a Save that wrote too little.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = KeyValueStore::Open(path_);
    store->SetInt("wins_number", 41);
    store->SetString("playFabData", "{\"PlayerCoins\":900}");
    const bool saved = store->Save();
    store->SetInt("unsaved", 1);  // written after the commit: lost with the process
    const char answer = saved ? 'y' : 'n';
    // _exit leaves the child without running the exit handlers and static destructors it copied
    // from the test process.
    if (write(ready[1], &answer, 1) != 1) _exit(3);
    for (;;) pause();
  }
  // With the parent's copy of the write end closed, read returns 0 if the child dies early instead
  // of blocking for good.
  close(ready[1]);
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(answer, 'y');

  auto store = KeyValueStore::Open(path_);
  EXPECT_EQ(store->GetInt("wins_number"), 41);
  EXPECT_EQ(store->GetString("playFabData"), "{\"PlayerCoins\":900}");
  EXPECT_FALSE(store->HasKey("unsaved"));
  EXPECT_TRUE(errors_.empty());
}

// A copy of the store taken while the game runs is what a crash leaves: the store and its log.
// A byte changed in the log's last commit makes SQLite drop that commit; the store says so and
// keeps the damaged log beside it, and a sound log says nothing.
TEST_F(StoreFileTest, ADamagedLogIsNoticedAndKeptBesideTheStore) {
  for (const bool damage : {false, true}) {
    SCOPED_TRACE(damage ? "damaged" : "sound");
    const std::string crash = dir_ + (damage ? "/damaged" : "/sound");
    fs::create_directories(crash);
    {
      auto store = KeyValueStore::Open(path_);
      store->SetInt("wins_number", 4);
      ASSERT_TRUE(store->Save());
      store->SetInt("coins_count", 900);
      ASSERT_TRUE(store->Save());
      ASSERT_GT(fs::file_size(path_ + "-wal"), 0u);
      fs::copy_file(path_, crash + "/prefs.db");
      fs::copy_file(path_ + "-wal", crash + "/prefs.db-wal");
      store->Close();
    }
    fs::remove(path_);
    const std::string log = crash + "/prefs.db-wal";
    const auto size = fs::file_size(log);
    if (damage) {
      std::fstream f(log, std::ios::in | std::ios::out | std::ios::binary);
      f.seekg(static_cast<std::streamoff>(size - 200));
      const char c = static_cast<char>(f.get());
      f.seekp(static_cast<std::streamoff>(size - 200));
      f.put(static_cast<char>(c ^ 0x5a));
    }
    errors_.clear();
    auto store = KeyValueStore::Open(crash + "/prefs.db");
    EXPECT_EQ(store->GetInt("wins_number"), 4);
    EXPECT_EQ(store->GetInt("coins_count", 50), damage ? 50 : 900);
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(crash))
      if (e.path().filename().string().starts_with("prefs.db-wal.damaged-")) kept.push_back(e.path());
    if (!damage) {
      EXPECT_TRUE(errors_.empty()) << errors_[0];
      EXPECT_TRUE(kept.empty());
      continue;
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("holds " + std::to_string(size) + " bytes, of which"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("the newest changes are lost"), std::string::npos) << errors_[0];
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(fs::file_size(kept[0]), size);
    EXPECT_NE(errors_[0].find(kept[0].string()), std::string::npos) << errors_[0];
  }
}

// Each maker leaves something at path that cannot be used as a store, and name becomes the end of
// the test's name.
struct BadFile {
  const char* name;
  void (*make)(const std::string& path);
};

void Garbage(const std::string& path) { std::ofstream(path, std::ios::binary) << "this is not a database at all, not even close......."; }
void Truncated(const std::string& path) {
  {
    auto store = KeyValueStore::Open(path);
    // 400 values of 200 bytes are at least 80,000 bytes, so halving the file cuts deep into the
    // data while the header at the start stays.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    store->Close();
  }
  fs::resize_file(path, fs::file_size(path) / 2);
}
void Scribbled(const std::string& path) {
  {
    auto store = KeyValueStore::Open(path);
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    store->Close();
  }
  // Using in together with out opens the existing file without truncating it. The junk then covers
  // bytes 4106 to 7105 and leaves SQLite's 100-byte header intact, so the damage only shows
  // further in.
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4096 + 10);
  const std::string junk(3000, '\x5a');
  f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}
// Makes the path itself a directory, and one that is not empty, so a plain file delete cannot
// clear it.
void Directory(const std::string& path) { fs::create_directories(path + "/inside"); }

class BadFileTest : public StoreFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsSetAsideAndTheStoreStartsOnDefaults) {
  GetParam().make(path_);
  // Truncated and Scribbled open a store of their own; whatever that logged must not count.
  errors_.clear();
  {
    auto store = KeyValueStore::Open(path_);
    EXPECT_TRUE(store->persistent());
    // Those two also wrote key1, so its absence shows that the old content is not partly read.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_EQ(store->GetInt("coins_count", 50), 50);
    store->SetInt("coins_count", 75);
    EXPECT_TRUE(store->Save());
  }
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find("set aside"), std::string::npos) << errors_.back();
  EXPECT_EQ(SetAsideFiles().size(), 1u);
  // The fresh file is a working store.
  EXPECT_EQ(KeyValueStore::Open(path_)->GetInt("coins_count"), 75);
  EXPECT_EQ(SetAsideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         ::testing::Values(BadFile{"Garbage", Garbage}, BadFile{"Truncated", Truncated},
                                           BadFile{"Scribbled", Scribbled}, BadFile{"Directory", Directory}),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk or a passing I/O error at start-up is no reason to give up the file: the run
// goes on in memory, writes nothing, and the next start finds every value where it was.
class FaultyDiskTest : public StoreFileTest, public ::testing::WithParamInterface<testing_support::FaultyDisk::Mode> {};

TEST_P(FaultyDiskTest, LeavesTheFileAloneAndALaterStartFindsTheProgress) {
  {
    auto store = KeyValueStore::Open(path_);
    store->SetInt("wins_number", 12);
    store->SetString("DefaultName", "Rana");
  }
  errors_.clear();
  {
    testing_support::FaultyDisk disk(GetParam());
    auto store = KeyValueStore::Open(path_);
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->GetInt("wins_number"), 0);
    store->SetInt("wins_number", 1);  // this run's values never reach the file
    EXPECT_FALSE(store->Save());
  }
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find("left untouched"), std::string::npos) << errors_.back();
  EXPECT_TRUE(SetAsideFiles().empty());
  auto later = KeyValueStore::Open(path_);
  EXPECT_TRUE(later->persistent());
  EXPECT_EQ(later->GetInt("wins_number"), 12);
  EXPECT_EQ(later->GetString("DefaultName"), "Rana");
}

INSTANTIATE_TEST_SUITE_P(Disks, FaultyDiskTest,
                         ::testing::Values(testing_support::FaultyDisk::Mode::ReadsFail,
                                           testing_support::FaultyDisk::Mode::Full),
                         [](const auto& info) {
                           return info.param == testing_support::FaultyDisk::Mode::Full ? std::string("Full")
                                                                                       : std::string("ReadsFail");
                         });

TEST_F(StoreFileTest, AnEmptyFileWhereTheGameKeptDataBeforeIsLogged) {
  WriteFile(dir_ + "/device-id", "0123456789abcdef0123456789abcdef\n");
  WriteFile(path_, "");
  engine::OpenPrefs(dir_);
  KeyValueStore::SetCurrent(nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("kept data here before"), std::string::npos) << errors_[0];
}

TEST_F(StoreFileTest, TheLogFilesOfASetAsideFileDoNotSpoilTheFreshOne) {
  WriteFile(path_, "garbage garbage garbage garbage garbage garbage garbage garbage garbage");
  // SQLite finds the -wal and -shm files by the database's name. Left in place, they would be
  // taken for the fresh database's own.
  WriteFile(path_ + "-wal", std::string(5000, '\x01'));
  WriteFile(path_ + "-shm", std::string(32768, '\x02'));
  auto store = KeyValueStore::Open(path_);
  ASSERT_TRUE(store->persistent());
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Save());
  store.reset();
  errors_.clear();
  EXPECT_EQ(KeyValueStore::Open(path_)->GetInt("a"), 1);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreFileTest, AFolderThatCannotBeMadeLeavesAWorkingMemoryStore) {
  WriteFile(dir_ + "/blocker", "a file where the folder should be");
  auto store = KeyValueStore::Open(dir_ + "/blocker/sub/prefs.db");
  EXPECT_FALSE(store->persistent());
  store->SetInt("levelnum", 3);
  EXPECT_EQ(store->GetInt("levelnum", 1), 3);
  EXPECT_FALSE(store->Save());  // nothing reached a disk: said so, not hidden
  EXPECT_FALSE(errors_.empty());
}

TEST_F(StoreFileTest, ValuesTheGameNeverWritesReadAsAbsentAndStayInTheFile) {
  // Opening and closing creates the file with its kv table, which the INSERT below needs.
  KeyValueStore::Open(path_)->Close();
  // 5000000000 is above INT32_MAX (2147483647), and the next two values are neither integer nor
  // text, so three of the four rows are refused with one warning each.
  Sql("INSERT INTO kv VALUES ('wide', 5000000000), ('real', 1.5), ('blob', x'00ff'), ('ok', 4)");
  {
    auto store = KeyValueStore::Open(path_);
    EXPECT_FALSE(store->HasKey("wide"));
    EXPECT_FALSE(store->HasKey("real"));
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_EQ(store->GetInt("ok"), 4);
    EXPECT_EQ(warnings_.size(), 3u);
    store->SetInt("other", 1);
    EXPECT_TRUE(store->Save());
  }
  EXPECT_TRUE(SetAsideFiles().empty());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  // The four inserted rows plus "other": the commit kept the rows the store would not read.
  EXPECT_EQ(sqlite3_column_int(st, 0), 5);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(StoreFileTest, ACommitBlockedByAnotherCopyKeepsTheChangesForTheNextSave) {
  auto store = KeyValueStore::Open(path_);
  store->SetInt("coins_count", 10);
  ASSERT_TRUE(store->Save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock without changing anything, so Save cannot get its
  // own write through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("coins_count", 20);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(store->PendingCount(), 1u);
  EXPECT_FALSE(errors_.empty());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // There is no new Set call in between: the value 20 held pending is written now that the lock is
  // gone.
  EXPECT_TRUE(store->Save());
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(path_)->GetInt("coins_count"), 20);
}

TEST_F(StoreFileTest, AFileHeldByAnotherCopyIsNotSetAside) {
  {
    auto store = KeyValueStore::Open(path_);
    store->SetInt("coins_count", 10);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // The uncommitted update under exclusive locking shuts other connections out even from reading.
  // The later ROLLBACK takes the 11 back, so the last open reads 10, not 11 or the default 50.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = 11", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    auto store = KeyValueStore::Open(path_);
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->GetInt("coins_count", 50), 50);
  }
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find("held by another program"), std::string::npos) << errors_.back();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(SetAsideFiles().empty());
  EXPECT_EQ(KeyValueStore::Open(path_)->GetInt("coins_count"), 10);
}

TEST_F(StoreFileTest, DumpPrintsOneObjectWithNumbersAndTexts) {
  {
    auto store = KeyValueStore::Open(path_);
    store->SetInt("coins_count", 120);
    store->SetString("DefaultName", "Omar \"O\"");
    store->SetString("UsedContinue", "3");
    // These bytes are not valid UTF-8, which JSON text cannot carry as they are. The dump must
    // still parse, so the value is only checked for being a string.
    store->SetString("broken", "\xff\xfe");
  }
  std::ostringstream out;
  EXPECT_EQ(engine::DumpPrefs(dir_, out), 0);
  const auto json = nlohmann::json::parse(out.str());
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json.size(), 4u);
  EXPECT_EQ(json["coins_count"], 120);
  EXPECT_EQ(json["DefaultName"], "Omar \"O\"");
  EXPECT_EQ(json["UsedContinue"], "3");  // texts stay texts even when they hold digits
  EXPECT_TRUE(json["broken"].is_string());
}

TEST_F(StoreFileTest, DumpOfAMissingStoreSaysSoFailsAndCreatesNothing) {
  std::ostringstream out;
  EXPECT_EQ(engine::DumpPrefs(dir_ + "/never", out), 1);
  EXPECT_TRUE(out.str().empty());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("no prefs.db"), std::string::npos) << errors_[0];
  EXPECT_FALSE(fs::exists(dir_ + "/never"));
}

TEST_F(StoreFileTest, DumpOfADamagedStoreFailsAndLeavesTheFileAlone) {
  Garbage(path_);
  std::ostringstream out;
  EXPECT_EQ(engine::DumpPrefs(dir_, out), 1);
  EXPECT_TRUE(out.str().empty());
  EXPECT_TRUE(SetAsideFiles().empty());
  EXPECT_TRUE(fs::is_regular_file(path_));
  EXPECT_FALSE(errors_.empty());
}

}  // namespace
