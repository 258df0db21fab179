/*
 * Runs the cache against real files in a temporary root, with the cache in a subfolder so that a
 * file written one level too high can be counted. The tests go through the public calls, then use
 * GetFilePath and FileNameFor to reach the files behind the cache's back, to damage, age or add to
 * them. Reads afterwards must give a whole value or nothing. The last test uses a forked writer
 * that is killed, so it covers what a process leaves behind when no destructor runs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "kit/DiskCache.h"

namespace {

namespace fs = std::filesystem;
using ZelboHelpers::DiskCache;

class DiskCacheTest : public ::testing::Test {
 protected:
  DiskCacheTest() {
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("dominoes-cache-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run skips the destructor, and process ids come round again, so leftovers are
    // cleared first.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~DiskCacheTest() override { fs::remove_all(root_); }
  std::string CacheDir() const { return (root_ / "cache").string(); }
  // Looks one level deep: "../x" would land here and be counted, while "../../escape" would land
  // above root_ and is left to the parent_path check.
  int FilesOutsideCache() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(root_))
      if (e.path().filename() != "cache") ++n;
    return n;
  }
  fs::path root_;
};

TEST_F(DiskCacheTest, TextBytesAndObjectsComeBackAndNoneDeletes) {
  DiskCache cache(CacheDir());
  EXPECT_FALSE(cache.GetString("avatar").has_value());
  ASSERT_TRUE(cache.AddOrUpdate("avatar", std::optional<std::string>("hello")));
  EXPECT_EQ(cache.GetString("avatar"), "hello");
  EXPECT_TRUE(cache.IsKeyExist("avatar"));
  EXPECT_TRUE(cache.GetUpdateTimeUtc("avatar").has_value());

  // Zeros at both ends and inside would expose a value handled as a terminated string.
  const DiskCache::Bytes bytes{0, 1, 2, 255, 0};
  ASSERT_TRUE(cache.AddOrUpdate("picture", std::optional<DiskCache::Bytes>(bytes)));
  EXPECT_EQ(cache.GetBytes("picture"), bytes);

  ASSERT_TRUE(cache.AddOrUpdate("record", std::optional<nlohmann::json>(nlohmann::json{{"coins", 500}})));
  EXPECT_EQ((*cache.GetObject("record"))["coins"], 500);

  // An empty optional removes the entry, and the removal reports success.
  EXPECT_TRUE(cache.AddOrUpdate("avatar", std::optional<std::string>()));
  EXPECT_FALSE(cache.IsKeyExist("avatar"));
  EXPECT_FALSE(cache.GetFilePath("avatar").has_value());
}

// Keys come from players and addresses: none may reach outside the folder or clash.
TEST_F(DiskCacheTest, KeysFromOutsideStayInsideTheFolder) {
  DiskCache cache(CacheDir());
  const std::string keys[] = {"../x", "..", ".", "/etc/passwd", "a/b", "a\\b", "../../escape",
                              "https://example.com/p/1.png?s=2", std::string(600, 'k'), "C:\\x"};
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(cache.AddOrUpdate(key, std::optional<std::string>("v:" + key)));
    auto path = cache.GetFilePath(key);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(fs::path(*path).parent_path(), fs::path(CacheDir()));
    // The 600-letter key cannot be used as a name where the usual 255-byte limit holds. Staying
    // under 200 also leaves room for a suffix such as ".tmp-99999-0".
    EXPECT_LT(fs::path(*path).filename().string().size(), 200u);
    EXPECT_EQ(cache.GetString(key), "v:" + key);
  }
  EXPECT_EQ(FilesOutsideCache(), 0);
  EXPECT_TRUE(fs::exists("/etc/passwd"));  // its key named a cache file, not the file
  // Distinct keys stay distinct, however alike they look once escaped.
  EXPECT_NE(DiskCache::FileNameFor("a/b"), DiskCache::FileNameFor("a%2Fb"));
  // Cutting long keys to a common prefix would make these two clash.
  EXPECT_NE(DiskCache::FileNameFor(std::string(600, 'k')), DiskCache::FileNameFor(std::string(601, 'k')));
  EXPECT_FALSE(cache.AddOrUpdate("", std::optional<std::string>("x")));
}

TEST_F(DiskCacheTest, DamagedOrForeignFilesAreIgnoredAndReplaced) {
  DiskCache cache(CacheDir());
  ASSERT_TRUE(cache.AddOrUpdate("torn", std::optional<std::string>(std::string(1000, 'a'))));
  const std::string torn = *cache.GetFilePath("torn");
  fs::resize_file(torn, 500);  // cut short
  std::ofstream(CacheDir() + "/" + DiskCache::FileNameFor("foreign"), std::ios::binary) << "not ours";
  ASSERT_TRUE(cache.AddOrUpdate("flipped", std::optional<std::string>("abcdef")));
  {
    std::fstream f(*cache.GetFilePath("flipped"), std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites the last byte in place, so the file keeps its length and only its content gives
    // the damage away.
    f.seekp(-1, std::ios::end);
    f.put('X');
  }
  for (const char* key : {"torn", "foreign", "flipped"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(cache.GetString(key).has_value());
    EXPECT_FALSE(cache.GetObject(key).has_value());
    ASSERT_TRUE(cache.AddOrUpdate(key, std::optional<std::string>("fresh")));
    EXPECT_EQ(cache.GetString(key), "fresh");
  }
}

TEST_F(DiskCacheTest, StaysWithinItsBoundDroppingTheOldest) {
  DiskCache cache(CacheDir(), 10'000);
  const std::string value(3000, 'v');
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(cache.AddOrUpdate("k" + std::to_string(i), std::optional<std::string>(value)));
    // Ages run from 10 hours for k0 down to 5 for k5, so the order of dropping does not hang on
    // writes made moments apart. Three values take a little over 9000 bytes and fit; a fourth
    // passes 10,000, so k0 has to go.
    fs::last_write_time(*cache.GetFilePath("k" + std::to_string(i)),
                        fs::file_time_type::clock::now() - std::chrono::hours(10 - i));
  }
  std::uintmax_t total = 0;
  for (const auto& e : fs::directory_iterator(CacheDir())) total += e.file_size();
  EXPECT_LE(total, 10'000u);
  EXPECT_EQ(cache.GetString("k5"), value);
  EXPECT_FALSE(cache.IsKeyExist("k0"));
}

// A crash between writing the new copy and renaming it leaves the old value readable; the
// stray copy is swept later.
TEST_F(DiskCacheTest, CrashBeforeTheRenameKeepsTheOldValue) {
  DiskCache cache(CacheDir());
  ASSERT_TRUE(cache.AddOrUpdate("profile", std::optional<std::string>("old")));
  const std::string stray = *cache.GetFilePath("profile") + ".tmp-99999-0";
  std::ofstream(stray, std::ios::binary) << "DOMC half written";
  // Aged by an hour so that it counts as abandoned; the test says nothing about a fresh temporary
  // file.
  fs::last_write_time(stray, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(cache.GetString("profile"), "old");
  ASSERT_TRUE(cache.AddOrUpdate("profile", std::optional<std::string>("new")));
  EXPECT_EQ(cache.GetString("profile"), "new");
  EXPECT_FALSE(fs::exists(stray));
}

// A real kill in the middle of large writes: whatever moment it lands on, the key reads as
// one whole value.
TEST_F(DiskCacheTest, KillDuringWritesLeavesAWholeValue) {
  // Different letters and lengths mean that a cut or mixed value equals neither, and the sizes
  // keep the child busy writing for most of its life.
  const std::string a(2'000'000, 'a'), b(3'000'000, 'b');
  {
    DiskCache cache(CacheDir());
    ASSERT_TRUE(cache.AddOrUpdate("big", std::optional<std::string>(a)));
  }
  for (int round = 0; round < 4; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DiskCache cache(CacheDir());
      // The loop has no exit, so the child cannot fall through into the rest of the test run; the
      // signal ends it.
      for (int i = 0;; ++i) cache.AddOrUpdate("big", std::optional<std::string>(i % 2 ? a : b));
    }
    // The kill lands after 15, 38, 61 and 84 ms, at different points of the writes.
    std::this_thread::sleep_for(std::chrono::milliseconds(15 + 23 * round));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure that no writer is left when the value is read.
    int status = 0;
    ::waitpid(child, &status, 0);
    DiskCache cache(CacheDir());
    auto value = cache.GetString("big");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(*value == a || *value == b) << "size " << value->size();
  }
}

}  // namespace
