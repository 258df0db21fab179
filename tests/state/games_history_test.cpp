#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "state/GamesHistory.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class GamesHistoryTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "/history_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = GamesHistory::PathIn(dir_);
  }
  void TearDown() override {
    ::chmod(path_.c_str(), 0600);
    fs::remove_all(dir_);
  }


 public:
  static PlayedGame Game(int points) {
    PlayedGame g;
    g.date = "2027-01-04T21:58:07Z";
    g.mode = "draw";
    g.opponentEn = "Sami";
    g.opponentAr = "سامي";
    g.strength = "normal";
    g.won = points % 2 == 0;
    g.points = points;
    g.seconds = 95;
    g.hands[0] = {{6, 6}, {1, 2}};
    g.hands[1] = {{0, 0}, {3, 5}};
    g.moves = {{0, PlayedGame::MoveKind::Play, {6, 6}, true},
               {1, PlayedGame::MoveKind::Draw, {4, 4}, false},
               {1, PlayedGame::MoveKind::Pass, {}, false}};
    return g;
  }
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Read(const std::string& path) {
    ::chmod(path.c_str(), 0600);
    std::ostringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
  }


 protected:
  std::string dir_, path_;
};

TEST_F(GamesHistoryTest, AGameWrittenReadsBackWholeInANewRun) {
  ASSERT_TRUE(GamesHistory(path_).Add(Game(12)));
  GamesHistory next(path_);
  next.Load();
  ASSERT_EQ(next.games().size(), 1u);
  EXPECT_EQ(next.games()[0], Game(12));
}

// A free game reads back free; a game kept before games said so reads as a streak game and
// keeps everything else it holds.
TEST_F(GamesHistoryTest, AFreeGameReadsBackFreeAndAnOlderEntryWithoutTheWordIsAStreakGame) {
  PlayedGame free = Game(8);
  free.freeGame = true;
  ASSERT_TRUE(GamesHistory(path_).Add(free));
  {
    GamesHistory next(path_);
    next.Load();
    ASSERT_EQ(next.games().size(), 1u);
    EXPECT_EQ(next.games()[0], free);
  }
  std::string text = Read(path_);
  const std::string word = "\"free\":true,";
  ASSERT_NE(text.find(word), std::string::npos) << text;
  text.erase(text.find(word), word.size());
  Write(text);
  GamesHistory older(path_);
  older.Load();
  ASSERT_EQ(older.games().size(), 1u);
  EXPECT_EQ(older.games()[0], Game(8));
  EXPECT_FALSE(older.games()[0].freeGame);
}

TEST_F(GamesHistoryTest, KeepsTheNewestFiftyNewestFirst) {
  GamesHistory history(path_);
  for (int i = 1; i <= 53; ++i) ASSERT_TRUE(history.Add(Game(i)));
  GamesHistory next(path_);
  next.Load();
  ASSERT_EQ(next.games().size(), GamesHistory::kKept);
  EXPECT_EQ(next.games().front().points, 53);
  EXPECT_EQ(next.games().back().points, 4);
}

TEST_F(GamesHistoryTest, DamagedContentsAreSetAsideWithALogAndTheHistoryStartsEmpty) {
  for (const char* bad : {"{not json", "[]", "{\"games\": 3}"}) {
    SCOPED_TRACE(bad);
    fs::remove(path_ + ".bad");
    Write(bad);
    GamesHistory history(path_);
    history.Load();
    EXPECT_TRUE(history.games().empty());
    EXPECT_TRUE(history.usable());
    EXPECT_EQ(Read(path_ + ".bad"), bad);
    EXPECT_TRUE(Logged("games history"));
    ASSERT_TRUE(history.Add(Game(2)));  // and the next game starts a fresh file
    GamesHistory next(path_);
    next.Load();
    EXPECT_EQ(next.games().size(), 1u);
  }
}

TEST_F(GamesHistoryTest, AGameThatDoesNotReadIsSkippedAndTheOthersStay) {
  ASSERT_TRUE(GamesHistory(path_).Add(Game(4)));
  std::string text = Read(path_);
  const std::string good = text.substr(text.find("[{") + 1, text.rfind("}]") - text.find("[{"));
  Write("{\"games\": [{\"hands\": [[[9, 9]], []], \"moves\": []}, " + good + "]}");
  GamesHistory history(path_);
  history.Load();
  ASSERT_EQ(history.games().size(), 1u);
  EXPECT_EQ(history.games()[0], Game(4));
  EXPECT_FALSE(fs::exists(path_ + ".bad"));
}

// `path_` is there and cannot be read: this run neither sets it aside nor writes over it.
void ExpectLeftAlone(GamesHistoryTest& t, const std::string& path, const std::string& elsewhere) {
  GamesHistory history(path);
  history.Load();
  EXPECT_FALSE(history.usable());
  EXPECT_FALSE(history.Add(GamesHistoryTest::Game(2)));
  EXPECT_FALSE(fs::exists(path + ".bad"));
  EXPECT_EQ(t.Read(elsewhere), "{\"games\": []}");
}

TEST_F(GamesHistoryTest, ALinkInThePlaceOfTheFileIsNotFollowedAndLeftAlone) {
  const std::string elsewhere = dir_ + "/elsewhere.json";
  std::ofstream(elsewhere) << "{\"games\": []}";
  fs::create_symlink(elsewhere, path_);
  ExpectLeftAlone(*this, path_, elsewhere);
  EXPECT_TRUE(fs::is_symlink(path_));
}

TEST_F(GamesHistoryTest, AFileWithoutPermissionToReadIsLeftAlone) {
  std::ofstream(path_) << "{\"games\": []}";
  ::chmod(path_.c_str(), 0);
  if (std::ifstream(path_).good()) GTEST_SKIP() << "running as root: permissions do not hold";
  ExpectLeftAlone(*this, path_, path_);
}

}  // namespace
