// The scores on the table of a free game: shown only in the way to play that scores its
// plays, kept level with the match's records after every turn, and every scoring play
// called out over its seat with the points it made.

#include <string>

#include "match/GameController.h"
#include "match/GameSetting.h"
#include "match/PointsBoard.h"
#include "match/RoundController.h"
#include "scenes/GameScreenFixture.h"

namespace game_screen_test {
namespace {

using DominoRules::PlayMode;

class PointsBoardTest : public GameScreenTest {
 protected:
  // The game screen again, as the free-play sheet opens it.
  void OpenFree(PlayMode mode) {
    GameSetting::Instance()->SetUpFreeGame(mode, DominoRules::Strength::Normal);
    SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
    Frames(3);
    driver = GameModuleController::Instance.get();
    ASSERT_NE(driver, nullptr);
    // Found through the screen's root: a hidden board is not found by its name.
    GameObject* points = GameObject::FindWithName("TwoPlayerPortrait")->Find("Points");
    ASSERT_NE(points, nullptr);
    board = points->GetComponent<PointsBoard>();
  }
  static int ScoreOf(PlayerView& seat) { return seat.opponentView ? seat.opponentView->score : 0; }
  std::string Expected() {
    return "You " + std::to_string(ScoreOf(Human())) + "  ·  Rival " + std::to_string(ScoreOf(Computer())) +
           "  ·  to 100";
  }
  PointsBoard* board = nullptr;
};

TEST_F(PointsBoardTest, OnlyAllFivesShowsTheScores) {
  for (const PlayMode mode : {PlayMode::Draw, PlayMode::Block, PlayMode::AllFives}) {
    SCOPED_TRACE(static_cast<int>(mode));
    OpenFree(mode);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject().activeInHierarchy(), mode == PlayMode::AllFives);
    EXPECT_EQ(RoundController::Instance()->finishedPointsNumber, mode == PlayMode::AllFives ? 100 : -1);
  }
}

TEST_F(PointsBoardTest, EveryScoringPlayIsCalledAndTheScoresFollowTheRecords) {
  OpenFree(PlayMode::AllFives);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->scoresText->text, Expected());
  int before[2] = {0, 0};
  int calls = 0;
  PlayToTheEnd([&] {
    if (driver->GameHasWinner()) return;  // the win's pips are credited with the results
    PlayerView* seats[2] = {&Human(), &Computer()};
    for (int s = 0; s < 2; ++s) {
      const int gained = ScoreOf(*seats[s]) - before[s];
      before[s] += gained;
      if (gained == 0) continue;
      ++calls;
      EXPECT_EQ(gained % 5, 0);
      EXPECT_EQ(board->callText->text, "+" + std::to_string(gained));
      EXPECT_GT(board->callGroup->alpha, 0.f) << "the call is on screen";
      // It rises over the seat that scored.
      const float y = board->callGroup->transform().position().y;
      EXPECT_EQ(y > 0, s == 1) << "seat " << s;
    }
    EXPECT_EQ(board->scoresText->text, Expected());
  });
  EXPECT_GT(calls, 0) << "this deal has scoring plays";
  Seconds(PointsBoard::kCallDuration + 0.2f);
  EXPECT_EQ(board->callGroup->alpha, 0.f) << "the call fades away";
}

}  // namespace
}  // namespace game_screen_test
