// Two copies of the game on one data folder: the second never writes the first one's files.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/BackendChoice.h"
#include "app/DataFolderLock.h"
#include "app/Startup.h"
#include "platform/engine/debug.h"
#include "platform/kvstore.h"

namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dominoes-lock-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    engine::Debug::SetEcho(false);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Another process takes the folder and holds it until the returned pipe is closed.
  pid_t OtherCopy(int& release) {
    int ready[2], hold[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(hold), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      close(hold[1]);
      app::DataFolderLock lock(dir_.string());
      const char answer = lock.held() ? 'y' : 'n';
      (void)!write(ready[1], &answer, 1);
      char c;
      (void)!read(hold[0], &c, 1);
      _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    close(ready[0]);
    release = hold[1];
    return child;
  }
  static void Done(pid_t child, int release) {
    close(release);
    int status = 0;
    waitpid(child, &status, 0);
  }
  fs::path dir_;
};

TEST_F(DataFolderLockTest, ASecondCopyIsRefusedWhileTheFirstRunsAndWelcomedAfter) {
  int release = -1;
  const pid_t child = OtherCopy(release);
  {
    app::DataFolderLock second(dir_.string());
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.error().find("another copy of the game"), std::string::npos) << second.error();
  }
  Done(child, release);
  app::DataFolderLock later(dir_.string());
  EXPECT_TRUE(later.held());
}

TEST_F(DataFolderLockTest, ASecondWindowedCopyRefusesAndAHeadlessOneKeepsToMemory) {
  int release = -1;
  const pid_t child = OtherCopy(release);
  app::Options options;
  options.dataDir = dir_.string();
  {
    app::StartupServices windowed(options, app::DesktopClients());
    EXPECT_FALSE(windowed.ok());
    EXPECT_NE(windowed.error().find("another copy of the game"), std::string::npos) << windowed.error();
  }
  options.headless = true;
  {
    app::StartupServices headless(options, app::DesktopClients());
    ASSERT_TRUE(headless.ok()) << headless.error();
    EXPECT_TRUE(headless.memoryOnly());
    EXPECT_TRUE(headless.engineDataDir().empty());
    EXPECT_FALSE(engine::KeyValueStore::Current().persistent());
    engine::KeyValueStore::Current().SetInt("wins_number", 3);
  }
  Done(child, release);
  // Nothing of the second copy reached the folder.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename(), app::DataFolderLock::kFileName) << e.path();
}

// Runs `look` in another process that may not write the folder (as an unprivileged user when
// the tests run as root, whom access rights do not stop) and returns what it wrote.
std::string AsReader(const std::function<std::string()>& look) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string said = look();
    (void)!write(out[1], said.data(), said.size());
    _exit(0);
  }
  close(out[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return said;
}

TEST_F(DataFolderLockTest, AReadOnlyFolderIsCalledThatAndItsProgressCanStillBePrinted) {
  {
    auto store = engine::KeyValueStore::Open(engine::PrefsFilePath(dir_.string()));
    store->SetInt("wins_number", 7);
    ASSERT_TRUE(store->Save());
  }
  for (const auto& e : fs::directory_iterator(dir_)) fs::permissions(e.path(), fs::perms(0444));
  fs::permissions(dir_, fs::perms(0555));
  const std::string windowed = AsReader([&] {
    app::Options options;
    options.dataDir = dir_.string();
    app::StartupServices start(options, app::DesktopClients());
    return start.ok() ? std::string("started") : start.error();
  });
  EXPECT_NE(windowed.find("the data folder " + dir_.string() + " is read-only"), std::string::npos) << windowed;
  EXPECT_EQ(windowed.find("close it first"), std::string::npos) << windowed;
  const std::string printed = AsReader([&] {
    std::ostringstream json;
    const int status = engine::DumpPrefs(dir_.string(), json);
    return std::to_string(status) + " " + json.str();
  });
  EXPECT_EQ(printed.rfind("0 {", 0), 0u) << printed;
  EXPECT_NE(printed.find("\"wins_number\": 7"), std::string::npos) << printed;
  fs::permissions(dir_, fs::perms(0755));
  // Nothing was added to the folder.
  for (const auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename(), "prefs.db") << e.path();
}

}  // namespace
