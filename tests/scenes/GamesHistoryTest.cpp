// Every game the game screen plays is kept in the games history by the match itself.

#include <algorithm>
#include <filesystem>

#include "scenes/GameScreenFixture.h"
#include "kit/Scenes.h"
#include "match/RockView.h"
#include "menus/ExitOnBackButton.h"
#include "menus/GameHandsController.h"
#include "state/GamesHistory.h"

namespace game_screen_test {

namespace {

class GamesHistoryOnTheTable : public GameScreenTest {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "/table_history_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Application::SetPersistentDataPath(dir_);
    GameScreenTest::SetUp();
  }
  void TearDown() override {
    Application::SetPersistentDataPath("");
    GameScreenTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // What the next start finds: a history read afresh from the data folder.
  std::vector<PlayedGame> NextStartsHistory() {
    GamesHistory history(GamesHistory::PathIn(dir_));
    history.Load();
    return history.games();
  }
  std::string dir_;
};

bool Contains(std::vector<PlayedGame::Tile>& tiles, PlayedGame::Tile t) {
  auto it = std::find(tiles.begin(), tiles.end(), t);
  if (it == tiles.end()) return false;
  tiles.erase(it);
  return true;
}

}  // namespace

TEST_F(GamesHistoryOnTheTable, AGamePlayedToItsEndIsKeptAtItsEndAndReplaysFromItsDeal) {
  ASSERT_TRUE(RunUntil([&] { return HumansTurn() || driver->gameController->gameMoveCount > 0; }, 20));
  PlayToTheEnd();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(RunUntil([&] { return !NextStartsHistory().empty(); }, 10)) << "the game was not kept";
  // Nothing more runs: the history is on the disk as a killed game leaves it.
  const std::vector<PlayedGame> games = NextStartsHistory();
  ASSERT_EQ(games.size(), 1u);
  const PlayedGame& g = games[0];
  EXPECT_EQ(g.mode, "draw");
  EXPECT_FALSE(g.freeGame);
  EXPECT_EQ(g.won, Human().isRoundWinner);
  EXPECT_EQ(g.opponentEn, Computer().opponentView->avatarNameEn);
  EXPECT_FALSE(g.date.empty());
  ASSERT_EQ(g.hands[0].size(), 7u);
  ASSERT_EQ(g.hands[1].size(), 7u);

  // Replayed from the hands as dealt, every play is of a tile its seat held, every line tile
  // is played once, and what is left is what the hands hold now.
  std::vector<PlayedGame::Tile> hands[2] = {g.hands[0], g.hands[1]};
  int plays = 0;
  for (const PlayedGame::Move& m : g.moves) {
    if (m.kind == PlayedGame::MoveKind::Draw) {
      hands[m.seat].push_back(m.tile);
    } else if (m.kind == PlayedGame::MoveKind::Play) {
      EXPECT_TRUE(Contains(hands[m.seat], m.tile)) << "seat " << m.seat << " played a tile it did not hold";
      ++plays;
    }
  }
  EXPECT_EQ(plays, static_cast<int>(Table().rocksOnTable.size()));
  for (int s = 0; s < 2; ++s) {
    PlayerView& seat = s == 0 ? Human() : Computer();
    EXPECT_EQ(hands[s].size(), seat.playerRocks.size()) << "seat " << s;
    for (const auto& r : seat.playerRocks) EXPECT_TRUE(Contains(hands[s], {r->Tile().top, r->Tile().bottom}));
  }
}

TEST_F(GamesHistoryOnTheTable, AGameLostByQuittingIsKeptAsLost) {
  WaitForHumansTurn();
  driver->WinAIPlayer();
  ASSERT_TRUE(RunUntil([&] { return !NextStartsHistory().empty(); }, 10));
  EXPECT_FALSE(NextStartsHistory()[0].won);
}

// A game begun from the free-play sheet's settings is kept as a free game, in its own mode.
TEST_F(GamesHistoryOnTheTable, AFreeGameIsKeptAsFree) {
  OpenFreeGame(DominoRules::PlayMode::Block, DominoRules::Strength::Hard);
  WaitForHumansTurn();
  driver->WinAIPlayer();
  ASSERT_TRUE(RunUntil([&] { return !NextStartsHistory().empty(); }, 10));
  const PlayedGame g = NextStartsHistory()[0];
  EXPECT_TRUE(g.freeGame);
  EXPECT_EQ(g.mode, "block");
  EXPECT_EQ(g.strength, "hard");
  GameSetting::Instance()->SetUpSoloGame();
}

// At the end of the game the result screen offers the hands of the game just played: the
// tiles as dealt and every move, and its close goes back to the result screen.
TEST_F(GamesHistoryOnTheTable, TheResultScreensSeeTheHandsShowsTheGameJustPlayed) {
  using ZelboHelpers::Scenes;
  ExitOnBackButton::Ensure();
  PlayToTheEnd();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Result); }, 20));
  Seconds(3);  // the face's buttons come in
  GameObject* button = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_05Game_Result)->FindByPath("Result screen/See the hands");
  ASSERT_NE(button, nullptr);
  Vector2 corners[4];
  button->transform().GetWorldCorners(corners);
  const Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  Tap(middle);
  Frames(3);
  ASSERT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Hands));

  const PlayedGame game = NextStartsHistory().at(0);
  const GameHandsController& hands = *FindObjectOfType<GameHandsController>();
  std::vector<PlayedGame::Tile> shown[2];
  for (int s = 0; s < 2; ++s)
    for (RockView* r : (s == 0 ? hands.playerHand : hands.computerHand)->gameObject().GetComponentsInChildren<RockView>())
      shown[s].push_back({r->Tile().top, r->Tile().bottom});
  EXPECT_EQ(shown[0], game.hands[0]);
  EXPECT_EQ(shown[1], game.hands[1]);
  EXPECT_EQ(hands.movesContainer->gameObject().GetComponentsInChildren<GameMoveListing>().size(), game.moves.size());
  EXPECT_FALSE(hands.emptyNote->activeSelf());

  Key(KeyCode::Escape);
  Frames(3);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Hands));
  EXPECT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Result));
}

}  // namespace game_screen_test
