// Undo in a free game: on the player's turn, after a play of theirs, the button takes back
// that play and the computer's answer. The table, both hands and the boneyard are then as
// they were before the play, tile for tile and place for place, and the game plays on.

#include <cmath>
#include <sstream>
#include <string>

#include "match/GameController.h"
#include "match/GameSetting.h"
#include "match/PlayableHints.h"
#include "match/TurnUndo.h"
#include "scenes/GameScreenFixture.h"

namespace game_screen_test {
namespace {

class UndoTest : public GameScreenTest {
 protected:
  GameObject* UndoButton() { return GameObject::FindWithName("TwoPlayerPortrait")->Find("UndoButton"); }
  TurnUndo& Undo() { return *driver->gameObject().GetComponent<TurnUndo>(); }
  bool ReadyForTheHuman() {
    return HumansTurn() && driver->HumanMayMove() && driver->stateMachine->RunningState() == GameStateMachine::Undefined;
  }
  void WaitForTheHuman() { ASSERT_TRUE(RunUntil([&] { return ReadyForTheHuman() || driver->GameHasWinner(); }, 30)); }

  // A tile, where it is (in its parent's space: the boneyard's tray slides), and how it shows.
  static std::string Where(const RockView& r) {
    const Vector3 p = r.transform().localPosition();
    std::ostringstream s;
    s << static_cast<int>(r.Tile().top) << static_cast<int>(r.Tile().bottom) << "@"
      << r.transform().parent()->gameObject().name << ":" << std::lround(p.x) << "," << std::lround(p.y) << "/"
      << std::lround(r.transform().worldRotationZ()) << (r.IsFaceUp() ? "up" : "down")
      << (r.gameObject().activeInHierarchy() ? "" : "(hidden)");
    return s.str();
  }
  // Everything the player can see and the rules count, one line each.
  std::string Picture() {
    std::ostringstream s;
    TableController& table = Table();
    const Vector3 line = table.lineRoot->localPosition();
    s << "ends " << table.TopNumber() << " " << table.BottomNumber() << "\nline at " << std::lround(line.x) << ","
      << std::lround(line.y);
    for (const auto& r : table.rocksOnTable) s << " " << Where(*r);
    for (PlayerView* seat : {&Human(), &Computer()}) {
      s << "\nhand";
      for (const auto& r : seat->playerRocks) s << " " << Where(*r);
      s << "\nscore " << (seat->opponentView ? seat->opponentView->score : 0) << " counter "
        << seat->bonesCounterText->text;
    }
    s << "\nboneyard";
    for (const auto& r : driver->boardRocksController->rocksList) s << " " << Where(*r);
    const GameController& rules = *driver->gameController;
    s << "\nturn " << rules.gameMoveCount << " moves " << rules.moveLog.size() << " points";
    for (int p : rules.playPoints) s << " " << p;
    return s.str();
  }
  void TapUndo() {
    Tap(UndoButton()->transform().position().xy());
    Seconds(0.6f);  // the hand settles
  }
  // The player's turn: played through the pointer until it is over.
  void PlayTheTurn() {
    const int turn = driver->gameController->gameMoveCount;
    for (int guard = 0; guard < 400 && driver->gameController->gameMoveCount == turn && !driver->GameHasWinner(); ++guard) {
      if (ReadyForTheHuman()) PlayHumanTurn();
      else Frames(1);
    }
  }

  // Plays a free game to its end, taking back every other play of the player's: each undo
  // brings back the picture from before that play.
  void PlayWithUndos(DominoRules::PlayMode mode, int& undone, int& undoneDraws, int& undonePoints) {
    int ignored = 0;
    PlayWithUndos(mode, undone, undoneDraws, undonePoints, ignored);
  }
  // `drawnThisTurn`: undos taken after a draw of the player's own turn.
  void PlayWithUndos(DominoRules::PlayMode mode, int& undone, int& undoneDraws, int& undonePoints, int& drawnThisTurn) {
    OpenFreeGame(mode);
    std::string before;
    int boneyardBefore = 0, pointsBefore = 0;
    bool check = false;
    for (int guard = 0; guard < 200 && !driver->GameHasWinner(); ++guard) {
      WaitForTheHuman();
      if (driver->GameHasWinner() || HasFailure()) break;
      Seconds(0.5f);  // the hand and the line have settled
      if (check && Undo().CanUndo()) {
        // Nothing fits: one tile drawn in this turn goes back too.
        if (Human().CheckVariants(Table().TopNumber(), Table().BottomNumber()).empty() &&
            driver->boardRocksController->Count() > 0) {
          const int hand = Human().RocksCount();
          for (int g = 0; g < 400 && Human().RocksCount() == hand; ++g) {
            if (ReadyForTheHuman()) PlayHumanTurn();
            else Frames(1);
          }
          Seconds(0.5f);
          if (Undo().CanUndo()) ++drawnThisTurn;
        }
        const int boneyardNow = driver->boardRocksController->Count();
        const int pointsNow = driver->gameController->playPoints[0] + driver->gameController->playPoints[1];
        TapUndo();
        EXPECT_EQ(Picture(), before) << "after undo " << undone;
        if (HasFailure()) return;
        ++undone;
        if (boneyardNow != boneyardBefore) ++undoneDraws;
        if (pointsNow != pointsBefore) ++undonePoints;
        ASSERT_TRUE(ReadyForTheHuman()) << "the player's turn again";
        check = false;
      } else {
        check = true;
      }
      before = Picture();
      boneyardBefore = driver->boardRocksController->Count();
      pointsBefore = driver->gameController->playPoints[0] + driver->gameController->playPoints[1];
      PlayTheTurn();
    }
    ASSERT_TRUE(RunUntil([&] { return driver->GameHasWinner(); }, 30)) << "the game plays on to its end";
    // The moves the games history keeps are those of the game as it stands: none taken back.
    std::size_t plays = 0;
    for (const PlayedGame::Move& m : driver->gameController->moveLog) plays += m.kind == PlayedGame::MoveKind::Play;
    EXPECT_EQ(plays, Table().rocksOnTable.size());
  }
};

TEST_F(UndoTest, AStreakGameHasNoUndoAndAFreeGameOffersItOnlyAfterAPlay) {
  Frames(2);
  ASSERT_NE(UndoButton(), nullptr);
  EXPECT_FALSE(UndoButton()->activeSelf()) << "a streak game";
  WaitForHumansTurn();
  PlayTheTurn();
  WaitForTheHuman();
  EXPECT_FALSE(Undo().CanUndo()) << "a streak game";

  OpenFreeGame(DominoRules::PlayMode::Draw);
  EXPECT_TRUE(UndoButton()->activeSelf());
  WaitForTheHuman();
  EXPECT_FALSE(Undo().CanUndo()) << "nothing played yet";
  const std::string before = Picture();
  TapUndo();
  EXPECT_EQ(Picture(), before) << "a tap with nothing to take back changes nothing";
  PlayTheTurn();
  // While the computer answers there is nothing to take back.
  EXPECT_FALSE(Undo().CanUndo());
  WaitForTheHuman();
  ASSERT_FALSE(driver->GameHasWinner());
  EXPECT_TRUE(Undo().CanUndo());

  // A hint asked for the table as it was before the undo is let go with it.
  PlayableHints& hints = *driver->gameObject().scene()->FindObjectOfType<PlayableHints>();
  Tap(GameObject::FindWithName("HintButton")->transform().position().xy());
  Frames(2);
  const bool hinted = hints.Hinted() != nullptr;
  TapUndo();
  EXPECT_EQ(hints.Hinted(), nullptr) << (hinted ? "the hint outlived the undo" : "no hint was asked");
  EXPECT_FALSE(Undo().CanUndo()) << "back at the first play, nothing more to take back";
  EXPECT_TRUE(ReadyForTheHuman());
}

TEST_F(UndoTest, EachUndoBringsBackTheTableHandsAndBoneyardFromBeforeThePlay) {
  int undone = 0, draws = 0, points = 0, drawnThisTurn = 0;
  PlayWithUndos(DominoRules::PlayMode::Draw, undone, draws, points, drawnThisTurn);
  EXPECT_GT(undone, 1);
  EXPECT_GT(draws, 0) << "no undo took back a draw";
  EXPECT_GT(drawnThisTurn, 0) << "no undo came after the player's own draw";
}

TEST_F(UndoTest, InAllFivesTheUndoneOnesPointsAreTakenBack) {
  int undone = 0, draws = 0, points = 0;
  PlayWithUndos(DominoRules::PlayMode::AllFives, undone, draws, points);
  EXPECT_GT(undone, 1);
  EXPECT_GT(points, 0) << "no undo took back points";
}

}  // namespace
}  // namespace game_screen_test
