/*
 * Plays a two-seat match through its driver with simulated drags, keys and pause calls, and checks
 * drawing, dropping, passing, fees, pausing and winning. Tests start in one of two ways: BuildGame
 * lets the driver set up and deal, while BuildTable places chosen tiles and returns once the
 * human's turn is waiting. Seat 0 is the human in both. Turns and tile flights advance only while
 * frames run, so each action is followed by a wait before its result is read. Roster and round
 * state live in singletons, which the fixture resets before a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "MatchTestSupport.h"
#include "sim/HumanSeatBot.h"
#include "match/MatchDebugKeys.h"
#include "match/RateTables.h"
#include "progression/OpponentGenericData.h"
#include "state/PrefsManager.h"

using namespace engine;
using S = GameStateMachine::GameState;

namespace {

// Only the id and the two names are filled in; everything else keeps the defaults of Player.
PlayerRef Opponent(const std::string& id) {
  auto p = std::make_shared<Player>();
  p->id = id;
  p->avatarNameEn = p->avatarNameAr = "Opponent " + id;
  return p;
}

Vector2 At(RockView* r) { return r->transform().position().xy(); }

// Compares the view object and not the numbers on the tile, so another view showing the same tile
// would not count.
bool InHand(PlayerView* seat, RockView* r) {
  return std::any_of(seat->playerRocks.begin(), seat->playerRocks.end(), [&](const Ref<RockView>& x) { return x.get() == r; });
}

}  // namespace

class MatchDriver : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    App::Instance();  // wakes first: it builds the roster, which the tests then replace
    OpponentGenericData::Instance()->genericOpponentsList = {Opponent("1"), Opponent("2"), Opponent("3")};
    // Has to follow the new roster: the restart empties the match's opponents, so the next draw
    // comes from the three records above.
    RoundController::Instance()->RestartGame();
    SoundResolver::Instance()->onVoiceCue.Subscribe([this](SoundResolver::VOKeys k) { voices.push_back(k); });
  }
  // The switch is static and outlives the fixture; left on, it would let key presses end games in
  // later tests.
  void TearDown() override { MatchDebugKeys::enabled = false; }

  int Voiced(SoundResolver::VOKeys k) const { return static_cast<int>(std::count(voices.begin(), voices.end(), k)); }

  // A table set up by the driver itself, as the game screen is.
  void BuildGame(bool bot = false) {
    Build({2, true, true});
    // The bot plays the human seat. It is added before the first frames run, so it is there from
    // the start of the deal.
    if (bot) m.driver->gameObject().AddComponent<HumanSeatBot>();
    Frames(2);
    human = m.seats[0];
    computer = m.seats[1];
  }

  // A hand-dealt table: the human's turn comes next, on a line holding `line` (none: the
  // opening turn).
  void BuildTable(std::initializer_list<DominoTile> mine, std::initializer_list<DominoTile> theirs,
                  std::initializer_list<DominoTile> boneyard, std::optional<DominoTile> line) {
    Build({2, true});
    Frames(1);
    human = m.seats[0];
    computer = m.seats[1];
    // The driver has not set up this table, so the seats have no player records until they are
    // bound here.
    human->BindOpponentViewToPlayer(Opponent("human"));
    computer->BindOpponentViewToPlayer(Opponent("9"));
    Hand(human, mine);
    Hand(computer, theirs);
    for (DominoTile t : boneyard) {
      RockView* r = Rock(t.top, t.bottom);
      // AddRock returns the tile's place in the boneyard, and setting it directly skips any
      // flight.
      r->transform().SetLocalPosition(m.board->AddRock(r));
    }
    // These calls stand in for the driver's own setup and must be done before ReadyToStartGame
    // lets the turns begin.
    m.rules->InitialiseGameController(human, m.driver->players, m.table);
    m.driver->mainPlayer = human;
    m.driver->ConnectTouchInput();
    if (line) {
      // The line tile comes from neither hand. It is laid in the computer's name, so a table with
      // a line holds one tile more than the hands and boneyard passed in.
      RockView* r = Rock(line->top, line->bottom);
      r->ShowRockDots();
      r->transform().SetLocalPosition(m.table->AddRock(r, computer, false, false).position);
      r->SetIsOnTable(true);
      m.rules->gameMoveCount = 2;  // seat 0 plays next
    }
    m.driver->ReadyToStartGame();
    // A failed ASSERT leaves only this helper. The calling test runs on with the failure recorded,
    // so its later messages may merely follow from this one.
    ASSERT_TRUE(RunUntil([&] { return HumanWaits(); }, 10));
    Seconds(0.5f);  // the boneyard panel slides in when it is needed
  }

  // All three conditions are needed: it is the human's turn, the machine is running no state, and
  // touches are on. During a move or under the pause screen at least one of them fails.
  bool HumanWaits() const {
    return m.machine->currentPlayer.get() == human && m.machine->RunningState() == S::Undefined &&
           m.machine->touchInput->enabled();
  }
  // Returns null when the hand does not hold the tile, which some tests use as their check. Empty
  // references in the hand are skipped.
  RockView* HandTile(DominoTile t) const {
    for (auto& r : human->playerRocks)
      if (r && r->Tile() == t) return r.get();
    return nullptr;
  }
  bool OnTable(RockView* r) const {
    return std::any_of(m.table->rocksOnTable.begin(), m.table->rocksOnTable.end(),
                       [&](const Ref<RockView>& x) { return x.get() == r; });
  }
  // Drags a hand tile up onto the table and lets go.
  void DropOnTable(RockView* r) {
    Drag(At(r), {0, 100}, 0.2f);
    // Leaves time for the tile to reach the table or to fly back to the hand.
    Seconds(0.6f);
  }

  PlayerView* human = nullptr;
  PlayerView* computer = nullptr;
  std::vector<SoundResolver::VOKeys> voices;
};

TEST_F(MatchDriver, TheEntryFeeIsTakenOnceAMatchAndTheNextGameKeepsTheOpponentAndTheHumansRecord) {
  // The fee of this rate is 5, as 100 coins become 95. The second game must leave 95 and not 90.
  GameSetting::Instance()->SetRate(RateTables::roundRates().at("6"));
  PrefsManager::CoinsCount(100);
  BuildGame();
  EXPECT_EQ(PrefsManager::CoinsCount(), 95);
  const PlayerRef opponent = computer->opponentView;
  const PlayerRef me = m.driver->MainPlTmp;
  ASSERT_TRUE(opponent && me);
  EXPECT_TRUE(me->isMainPlayer);
  EXPECT_EQ(human->opponentView, me);
  EXPECT_EQ(RoundController::Instance()->roundOpponents, (std::vector<PlayerRef>{opponent, me}));

  // No RestartGame comes between the two builds, so the round still holds both records and the
  // match counts as the same one.
  BuildGame();  // the next game of the same match: the screen loads anew
  EXPECT_EQ(PrefsManager::CoinsCount(), 95);
  EXPECT_EQ(computer->opponentView, opponent);
  EXPECT_EQ(human->opponentView, me);
  EXPECT_FALSE(m.driver->MainPlTmp) << "the human's record of the first game is bound again, not remade";
  EXPECT_EQ(RoundController::Instance()->roundOpponents.size(), 2u);
}

TEST_F(MatchDriver, ABoneyardTileReleasedAnywhereIsDrawn) {
  BuildTable({{0, 1}, {0, 2}}, {{3, 4}}, {{1, 5}, {2, 3}}, DominoTile(5, 5));
  // [1|5] is the first boneyard tile. Neither hand tile shows a 5, so the human has to draw, and
  // this tile can then be played.
  RockView* drawn = m.board->rocksList.front().get();
  ASSERT_TRUE(drawn->IsPickable()) << "the panel offers its tiles to a human with nothing to play";
  // Starts from a count other than zero, so that the reset made by the draw can be seen.
  m.driver->errorRocksCount = 3;
  Drag(At(drawn), {450, 900}, 0.2f);  // far from the hand, above the line
  Seconds(1);
  EXPECT_TRUE(InHand(human, drawn));
  EXPECT_FALSE(OnTable(drawn)) << "a drawn tile let go above the line is not played";
  EXPECT_EQ(m.board->Count(), 1);
  EXPECT_TRUE(drawn->IsFaceUp());
  EXPECT_EQ(m.driver->errorRocksCount, 0);
  EXPECT_TRUE(m.machine->touchInput->enabled());
  EXPECT_EQ(m.machine->currentPlayer.get(), human) << "the human now plays the drawn tile";
}

TEST_F(MatchDriver, ADrawEndingWhileThePauseScreenIsOpenLeavesTouchesOffUntilTheResume) {
  BuildTable({{0, 1}, {0, 2}}, {{3, 4}}, {{1, 5}, {2, 3}}, DominoTile(5, 5));
  RockView* drawn = m.board->rocksList.front().get();
  Drag(At(drawn), {0, -950}, 0.2f);
  // Comes straight after the release, while the drawn tile is still on its way; the second that
  // follows lets it land under the pause screen.
  m.driver->OnPauseButtonClick();
  Seconds(1);
  EXPECT_TRUE(InHand(human, drawn));
  EXPECT_FALSE(m.machine->touchInput->enabled()) << "no touches under the pause screen";
  m.driver->PauseGameSceneOnCloseHandler(std::any(false));  // this table's driver did no setup
  EXPECT_TRUE(m.machine->touchInput->enabled());
}

TEST_F(MatchDriver, WithNothingToDrawAfterADrawTheHumanPasses) {
  // Neither [0|1] nor the only boneyard tile [2|3] shows a 5, so after the draw the hand still has
  // no play and the boneyard is empty.
  BuildTable({{0, 1}}, {{3, 4}}, {{2, 3}}, DominoTile(5, 5));
  Drag(At(m.board->rocksList.front().get()), {0, -950}, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return human->pass; }, 3));
  EXPECT_EQ(Voiced(SoundResolver::Pass), 1);
  EXPECT_TRUE(RunUntil([&] { return m.machine->currentPlayer.get() == computer; }, 3));
}

TEST_F(MatchDriver, AHandTileReleasedBelowTheLineGoesBackEvenWhenItFits) {
  BuildTable({{5, 1}, {0, 2}}, {{3, 4}}, {{2, 3}}, DominoTile(5, 5));
  RockView* tile = HandTile({5, 1});
  Drag(At(tile), At(tile) + Vector2(150, 120), 0.2f);  // still below the line
  Seconds(0.6f);
  EXPECT_TRUE(InHand(human, tile));
  EXPECT_FALSE(OnTable(tile));
  // The position list runs parallel to the hand, and [5|1] was dealt first, so its place is index
  // 0.
  ASSERT_EQ(human->newRocksPositions.size(), 2u);
  EXPECT_LT(Vector3::Distance(tile->transform().localPosition(), human->newRocksPositions[0]), 0.5f)
      << "back in its place in the hand";
  EXPECT_EQ(m.driver->errorRocksCount, 0) << "a fitting tile put back is no error";
  EXPECT_TRUE(m.machine->touchInput->enabled());
  EXPECT_TRUE(tile->IsPickable());

  // The same tile is played afterwards to prove that going back to the hand did not leave it
  // locked.
  DropOnTable(tile);
  EXPECT_TRUE(OnTable(tile));
}

TEST_F(MatchDriver, FourDropsOfTilesThatFitNowherePlayTheErrorVoiceOnceAndAPlayResetsTheCount) {
  BuildTable({{0, 1}, {5, 2}}, {{3, 4}}, {{2, 3}}, DominoTile(5, 5));
  RockView* wrong = HandTile({0, 1});
  // Each drop of [0|1] on a line open at 5 counts as an error. The fourth plays the voice and sets
  // the count back, which is why the loop ends at 0 and not at 4.
  for (int i = 0; i < 4; ++i) DropOnTable(wrong);
  EXPECT_EQ(Voiced(SoundResolver::ErrorBone), 1);
  EXPECT_EQ(m.driver->errorRocksCount, 0);
  EXPECT_TRUE(InHand(human, wrong));
  EXPECT_EQ(m.table->rocksOnTable.size(), 1u);

  // Three more errors stay one short of the voice. The fitting [5|2] then clears the count, so
  // errors do not add up across plays.
  for (int i = 0; i < 3; ++i) DropOnTable(wrong);
  EXPECT_EQ(Voiced(SoundResolver::ErrorBone), 1);
  EXPECT_EQ(m.driver->errorRocksCount, 3);
  DropOnTable(HandTile({5, 2}));
  EXPECT_EQ(m.table->rocksOnTable.size(), 2u);
  EXPECT_EQ(m.driver->errorRocksCount, 0);
}

TEST_F(MatchDriver, WhileTheHumanHoldsTheMarkedStartTileOnlyThatOneIsAccepted) {
  // With no line tile the opening rule applies. [6|6] is the highest double in either hand and
  // becomes the marked start tile.
  BuildTable({{2, 3}, {6, 6}}, {{1, 1}, {0, 4}}, {{2, 5}}, std::nullopt);
  RockView* six = HandTile({6, 6});
  ASSERT_TRUE(six->isStartRock);
  RockView* other = HandTile({2, 3});
  for (int i = 0; i < 4; ++i) DropOnTable(other);
  EXPECT_TRUE(m.table->rocksOnTable.empty());
  EXPECT_TRUE(InHand(human, other));
  EXPECT_EQ(m.driver->errorRocksCount, 0) << "on an empty line any tile would fit: not an error";
  EXPECT_EQ(Voiced(SoundResolver::ErrorBone), 0);

  DropOnTable(six);
  ASSERT_EQ(m.table->rocksOnTable.size(), 1u);
  EXPECT_EQ(m.table->rocksOnTable.front().get(), six);
  EXPECT_EQ(Voiced(SoundResolver::DoubleSix), 1);
}

TEST_F(MatchDriver, QuittingFromPauseMakesTheComputerWinAndStopsTheTurns) {
  BuildGame();
  // isStartGame stays true while the deal is under way, so this waits until the turns have begun.
  ASSERT_TRUE(RunUntil([&] { return !m.driver->isStartGame; }, 15));
  m.driver->OnPauseButtonClick();
  EXPECT_TRUE(m.driver->gameIsOnPause);
  EXPECT_EQ(m.machine->curState, S::Pause);
  EXPECT_FALSE(m.machine->touchInput->enabled());
  Frames(3);
  EXPECT_TRUE(Logged("04 Additive Menus/05 Game/MPGamePause/Pause")) << "the missing pause screen is named";

  // The pause screen's quit: the computer wins, then the screen closes with true.
  const int movesBefore = m.rules->gameMoveCount;
  m.driver->WinAIPlayer();
  m.driver->OnCloseHandler.Invoke(std::any(true));
  EXPECT_FALSE(m.driver->gameIsOnPause);
  EXPECT_TRUE(computer->isRoundWinner);
  EXPECT_FALSE(human->isRoundWinner);
  // The result is kept in the Player record bound to the seat, which lasts into the next game,
  // while the winner flag belongs to the seat's view.
  EXPECT_EQ(RoundController::Instance()->lastWinner, computer->opponentView);
  EXPECT_EQ(computer->opponentView->score, 1);
  // Leaves enough time for further turns, so an unchanged move count shows that the machine has
  // really stopped.
  Seconds(5);
  EXPECT_EQ(m.rules->gameMoveCount, movesBefore) << "no turn is played after the game was lost";
  EXPECT_FALSE(m.machine->touchInput->enabled());
  EXPECT_TRUE(Logged("04 Additive Menus/05 Game/Win screen/Win screen"));
  EXPECT_TRUE(Logged("02 Main Module/MainMenu"));

  m.driver->WinMainPlayer();  // a second winner is ignored
  EXPECT_FALSE(human->isRoundWinner);
}

TEST_F(MatchDriver, ResumingTurnsTouchesOnOnlyInTheHumansOwnTurn) {
  BuildGame(true);
  ASSERT_TRUE(m.driver->isStartGame);
  m.driver->OnPauseButtonClick();
  // Closing with false means resume; true means that the player quit.
  m.driver->OnCloseHandler.Invoke(std::any(false));
  EXPECT_FALSE(m.driver->gameIsOnPause);
  EXPECT_FALSE(m.machine->touchInput->enabled()) << "the deal is still under way";

  // In the computer's turn touches stay off after the resume: the human never plays out of turn.
  ASSERT_TRUE(RunUntil([&] { return !m.driver->isStartGame && m.machine->currentPlayer.get() == computer; }, 20));
  EXPECT_FALSE(m.machine->touchInput->enabled());
  m.driver->OnPauseButtonClick();
  Frames(3);
  m.driver->OnCloseHandler.Invoke(std::any(false));
  EXPECT_FALSE(m.machine->touchInput->enabled());
  EXPECT_FALSE(m.machine->onPause);

  // In the human's own turn, with nothing moving, they come back on.
  ASSERT_TRUE(RunUntil([&] { return HumanWaits(); }, 20));
  // The bot is about to play this turn, so the pause has to follow as soon as the waiting state is
  // seen.
  m.driver->OnPauseButtonClick();
  Frames(3);
  m.driver->OnCloseHandler.Invoke(std::any(false));
  EXPECT_TRUE(m.machine->touchInput->enabled());

  // The game goes on after the pause, to its end.
  EXPECT_TRUE(RunUntil([&] { return m.driver->GameHasWinner(); }, 300));
}

TEST_F(MatchDriver, ATileThatFitsBothEndsJoinsTheEndItWasDroppedOn) {
  // Line [5|2] with [5|1] above it: the top end shows 1 a tile up, the bottom end 2 at the
  // first tile. [1|2] fits both.
  struct Case {
    bool onTop;
    int top, bottom;  // the open numbers after the play
  };
  // On the top end the 1 of [1|2] touches and opens 2, while the bottom stays 2. On the bottom end
  // the 2 touches and opens 1, while the top stays 1.
  for (const Case& c : {Case{true, 2, 2}, Case{false, 1, 1}}) {
    SCOPED_TRACE(c.onTop ? "dropped on the top end" : "dropped on the bottom end");
    BuildTable({{1, 2}, {0, 0}}, {{3, 4}}, {{6, 6}}, DominoTile(5, 2));
    RockView* above = Rock(5, 1);
    above->ShowRockDots();
    above->transform().SetLocalPosition(m.table->AddRock(above, computer, false, false).position);
    RockView* first = m.table->rocksOnTable.front().get();
    // Dropping exactly on the tile that shows the wanted end makes the distance to the two ends
    // clearly different.
    RockView* target = c.onTop ? above : first;
    Drag(At(HandTile({1, 2})), At(target), 0.3f);
    Seconds(0.6f);
    ASSERT_EQ(m.table->rocksOnTable.size(), 3u);
    EXPECT_EQ(m.table->TopNumber(), c.top);
    EXPECT_EQ(m.table->BottomNumber(), c.bottom);
  }
}

// Pause and resume at every frame of a tile's flight, then grab the tile again and play it.
class PauseInFlight : public MatchDriver {
 protected:
  // The pause button's own handler, then the pause screen's resume.
  void PauseAndResume() {
    m.driver->OnPauseButtonClick();
    Frames(3);
    m.driver->PauseGameSceneOnCloseHandler(std::any(false));
  }
  void GrabAndPlay(RockView* r) {
    // The position is read only after these frames, because the tile may still be moving when the
    // pause ends.
    Frames(2);
    Drag(At(r), {0, 100}, 0.1f);
    Seconds(1.5f);
  }
  // Counts instead of searching, since a tile listed twice is just what these tests look for.
  int Count(const std::vector<Ref<RockView>>& list, RockView* r) const {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const Ref<RockView>& x) { return x.get() == r; }));
  }
};

TEST_F(PauseInFlight, ADrawnTileLandsInTheHandOnce) {
  // A fresh table for each delay moves the pause one frame further along the tile's flight.
  for (int frame = 0; frame <= 20; ++frame) {
    SCOPED_TRACE("paused at frame " + std::to_string(frame));
    BuildTable({{0, 1}, {0, 2}}, {{3, 4}}, {{1, 5}, {2, 3}, {6, 6}}, DominoTile(5, 5));
    RockView* drawn = m.board->rocksList.front().get();
    Drag(At(drawn), At(HandTile({0, 1})), 0.1f);
    Frames(frame);
    PauseAndResume();
    GrabAndPlay(drawn);
    // The drawn [1|5] fits the line, so the second grab may already have played it. It may be in
    // the hand or on the line, but only once in total.
    EXPECT_EQ(Count(human->playerRocks, drawn) + Count(m.table->rocksOnTable, drawn), 1);
    EXPECT_EQ(Count(m.board->rocksList, drawn), 0);
    // The deal has seven tiles: two and one in the hands, three in the boneyard and one on the
    // line. Another sum means that a tile was lost or doubled.
    EXPECT_EQ(human->RocksCount() + computer->RocksCount() + static_cast<int>(m.table->rocksOnTable.size()) +
                  m.board->Count(),
              7);
    // Stops at the first bad frame, so that one fault is not reported again for the remaining
    // delays.
    if (HasFailure()) return;
  }
}

TEST_F(PauseInFlight, APlayedTileLiesOnTheLineOnceAndTheTurnHasOnePlay) {
  for (int frame = 0; frame <= 20; ++frame) {
    SCOPED_TRACE("paused at frame " + std::to_string(frame));
    BuildTable({{5, 1}, {5, 2}, {0, 0}}, {{3, 4}, {6, 6}}, {{2, 3}}, DominoTile(5, 5));
    // Both [5|1] and [5|2] fit the open 5, so only the turn rule can keep the second off the line.
    // After [5|1] the ends are 1 and 5, and neither the computer's tiles nor the boneyard's [2|3]
    // can add to them.
    RockView* played = HandTile({5, 1});
    const int turns = m.rules->gameMoveCount;
    Drag(At(played), {0, 100}, 0.1f);
    Frames(frame);
    PauseAndResume();
    GrabAndPlay(played);
    GrabAndPlay(HandTile({5, 2}));  // a second tile in the same turn
    EXPECT_EQ(Count(m.table->rocksOnTable, played), 1);
    EXPECT_EQ(Count(human->playerRocks, played), 0);
    EXPECT_EQ(m.table->rocksOnTable.size(), 2u) << "one play in the human's turn; the computer cannot play";
    EXPECT_TRUE(HandTile({5, 2})) << "the second tile stays in the hand";
    EXPECT_GT(m.rules->gameMoveCount, turns);
    if (HasFailure()) return;
  }
}

TEST_F(MatchDriver, AfterAPassNothingInTheHandCanBePlayedEvenAfterAPause) {
  // Nothing fits and nothing is left to draw: the human passes.
  BuildTable({{0, 1}, {0, 2}}, {{5, 4}, {4, 4}, {6, 6}}, {{2, 3}}, DominoTile(5, 5));
  // Drawing [2|3] empties the boneyard, and nothing in the hand shows a 5, so the pass follows by
  // itself.
  Drag(At(m.board->rocksList.front().get()), At(HandTile({0, 1})), 0.1f);
  ASSERT_TRUE(RunUntil([&] { return human->pass && m.machine->currentPlayer.get() == computer; }, 5));
  for (const auto& r : human->playerRocks) EXPECT_FALSE(r->IsPickable()) << "the hand after the pass";
  m.driver->OnPauseButtonClick();
  Frames(1);
  m.driver->PauseGameSceneOnCloseHandler(std::any(false));
  EXPECT_FALSE(m.machine->touchInput->enabled()) << "the computer's turn";
  const std::size_t line = m.table->rocksOnTable.size();
  Drag(At(HandTile({2, 3})), {0, 100}, 0.1f);
  Frames(2);
  EXPECT_TRUE(HandTile({2, 3})) << "no play out of turn";
  // The computer may finish its move during the drag. If the turn has passed on, its one tile has
  // joined the line; if not, the line must be as long as before.
  EXPECT_EQ(m.table->rocksOnTable.size(), line + (m.machine->currentPlayer.get() == computer ? 0 : 1));
}

TEST_F(MatchDriver, DrawingFromTheTopRowLightensItsShadowAndFromTheBottomRowNot) {
  BuildTable({{0, 1}}, {{3, 4}}, {{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {6, 6}, {0, 0}},
             DominoTile(5, 5));
  Seconds(1.5f);  // the shadow has followed the top row
  const float before = m.board->rockShadow->color.a;
  ASSERT_NEAR(before, 0.2f, 1e-4);
  // Tiles fill the boneyard from the bottom row up, so the back of the list lies in the top row
  // and the front in the bottom row.
  Drag(At(m.board->rocksList.back().get()), At(HandTile({0, 1})), 0.1f);
  Seconds(1);
  EXPECT_NEAR(m.board->rockShadow->color.a, before - 0.125f, 1e-4) << "a top-row tile drawn";
  // The drawn [0|0] does not fit the open 5, so the human has to draw again and the panel is
  // offered a second time.
  ASSERT_TRUE(RunUntil([&] { return HumanWaits(); }, 5));
  Seconds(0.5f);
  Drag(At(m.board->rocksList.front().get()), At(HandTile({0, 1})), 0.1f);
  Seconds(1);
  // The expected value is still 0.2 - 0.125 = 0.075: the second draw takes nothing more from the
  // shadow.
  EXPECT_NEAR(m.board->rockShadow->color.a, before - 0.125f, 1e-4) << "a bottom-row tile drawn";
}

TEST_F(MatchDriver, DebugKeysEndTheGameOnlyWhenTurnedOn) {
  struct Case {
    KeyCode key;
    bool humanWins;
  };
  for (const Case& c : {Case{KeyCode::W, true}, Case{KeyCode::L, false}, Case{KeyCode::S, true}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // A game accepts only its first winner, so each key needs a new game.
    BuildGame();
    m.driver->gameObject().AddComponent<MatchDebugKeys>();
    MatchDebugKeys::enabled = false;
    // Pressed first with the switch off, then again with it on, so the switch is the only
    // difference between the two results.
    Key(c.key);
    EXPECT_FALSE(m.driver->GameHasWinner());
    MatchDebugKeys::enabled = true;
    Key(c.key);
    ASSERT_TRUE(m.driver->GameHasWinner());
    EXPECT_EQ(human->isRoundWinner, c.humanWins);
    EXPECT_EQ(computer->isRoundWinner, !c.humanWins);
  }
}
