/*
 * Deals chosen hands to a human at seat 0 and a computer at seat 1, then asks the seats and the
 * rules what follows. Tests of a seat alone call it directly; tests of the rules deal first, pass
 * the seats to InitialiseGameController and then ask for the current player, which settles who
 * opens. The turn cycle is not started here, so every draw and pass is a call made by the test.
 * The two-player setting and the last winner live in singletons shared with the rules, so the
 * tests set them before the call that reads them.
 */
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "match/SendTextView.h"
#include "progression/PlayerAvatarView.h"

using namespace engine;

namespace {

constexpr float kD = scenes::GameScreenLayout::kHumanSlotSpacing;  // the human's slots, tile width plus the gap

// Local x in hand order, not sorted, so a comparison also shows that the tiles kept their order.
std::vector<float> Xs(const PlayerView* seat) {
  std::vector<float> out;
  for (const auto& r : seat->playerRocks) out.push_back(r->transform().localPosition().x);
  return out;
}

std::vector<DominoTile> Tiles(const std::vector<RockView*>& rocks) {
  std::vector<DominoTile> out;
  for (RockView* r : rocks) out.push_back(r->Tile());
  return out;
}

}  // namespace

class SeatTest : public MatchTest {
 protected:
  // The base SetUp has to run first: it installs the in-memory store and clears the last winner
  // before the table is built.
  void SetUp() override {
    MatchTest::SetUp();
    Build({2, true});
    human = m.seats[0];
    computer = m.seats[1];
    Frames(1);
  }
  PlayerView* human = nullptr;
  PlayerView* computer = nullptr;
};

// A row of n tiles starts at -(n - 1) / 2 spacings: six start at -2.5 and five at -2. Positions
// are read 0.4 s after the refresh, to give the tiles time to arrive.
TEST_F(SeatTest, ShortHandsAreCentredRows) {
  Hand(human, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}});
  human->RefreshRocksPosition();
  Seconds(0.4f);
  const std::vector<float> six{-2.5f * kD, -1.5f * kD, -0.5f * kD, 0.5f * kD, 1.5f * kD, 2.5f * kD};
  EXPECT_EQ(Xs(human), six);
  human->RemoveRock(human->playerRocks[5].get());
  human->RefreshRocksPosition();
  Seconds(0.4f);
  EXPECT_EQ(Xs(human), (std::vector<float>{-2 * kD, -kD, 0, kD, 2 * kD}));
}

// Slots 0 and 8 are the hidden overflow places and slots 1-7 the visible window. Tile i sits at
// slot i + 1 - rockViewIndex, so at index 1 tile 7 is at slot 7, and at index 0 it is at slot 8.
TEST_F(SeatTest, AnEighthTileOpensTheScrollWindow) {
  Hand(human, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 1}});
  EXPECT_EQ(human->rockViewIndex, 0);
  RockView* drawn = Rock(1, 2);
  human->SetParentToRock(drawn);
  // The call returns the place at the right-hand end and moves the index to 1 at once; the older
  // tiles are checked only after MoveToRocksEnd.
  EXPECT_EQ(human->AddNewPosition(drawn), human->rocksPosition[7]->localPosition());
  EXPECT_EQ(human->rockViewIndex, 1);
  human->MoveToRocksEnd();
  Seconds(0.4f);
  // Tile 0 waits hidden at the left overflow slot; tiles 1-7 fill slots 1-7.
  EXPECT_EQ(human->playerRocks[0]->transform().localPosition(), human->rocksPosition[0]->localPosition());
  EXPECT_FALSE(human->playerRocks[0]->gameObject().activeSelf());
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(human->playerRocks[i]->transform().localPosition(), human->rocksPosition[i]->localPosition()) << i;
    EXPECT_TRUE(human->playerRocks[i]->gameObject().activeSelf());
  }
  EXPECT_TRUE(human->mainPlayerLeftArrow->gameObject().activeSelf());
  EXPECT_FALSE(human->mainPlayerRightArrow->gameObject().activeSelf());
  EXPECT_EQ(human->rockViewIndex, 1) << "the tile at slot 1 is tile 1";

  human->mainPlayerLeftArrow->onClick.Invoke();
  Seconds(0.4f);
  EXPECT_EQ(human->rockViewIndex, 0);
  // Scrolling left moves every tile one slot to the right: tile 0 comes in at slot 1 and tile 7
  // goes out to slot 8.
  for (int i = 0; i <= 6; ++i)
    EXPECT_EQ(human->playerRocks[i]->transform().localPosition(), human->rocksPosition[i + 1]->localPosition()) << i;
  EXPECT_EQ(human->playerRocks[7]->transform().localPosition(), human->rocksPosition[8]->localPosition());
  EXPECT_FALSE(human->playerRocks[7]->gameObject().activeSelf());
  EXPECT_TRUE(human->mainPlayerRightArrow->gameObject().activeSelf());
  EXPECT_FALSE(human->mainPlayerLeftArrow->gameObject().activeSelf());

  human->mainPlayerRightArrow->onClick.Invoke();
  Seconds(0.4f);
  EXPECT_EQ(human->rockViewIndex, 1);
  EXPECT_TRUE(human->mainPlayerLeftArrow->gameObject().activeSelf());

  // Playing one of eight leaves seven in a centred row.
  human->RemoveRock(human->playerRocks[3].get());
  // The removal itself resets the index, before the refresh: seven tiles fit the window, so an
  // offset of 1 would have nothing to scroll to.
  EXPECT_EQ(human->rockViewIndex, 0);
  human->RefreshRocksPosition();
  Seconds(0.4f);
  EXPECT_EQ(Xs(human), (std::vector<float>{-3 * kD, -2 * kD, -kD, 0, kD, 2 * kD, 3 * kD}));
  for (const auto& r : human->playerRocks) EXPECT_TRUE(r->gameObject().activeSelf());
  EXPECT_FALSE(human->mainPlayerLeftArrow->gameObject().activeSelf());
  EXPECT_FALSE(human->mainPlayerRightArrow->gameObject().activeSelf());
}

// At 0.9 s the human's avatar is still in its one-second wait; at 1.4 s both the wait and the fade
// are over. The computer's has no such wait: it is full within 0.25 s and gone within 0.15 s.
TEST_F(SeatTest, TheHumansAvatarFadesASecondAfterEveryChangeOfTurn) {
  human->playerAvatar->avatarCanvas->alpha = 0.2f;
  human->SetActive(true);
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(human->playerAvatar->avatarCanvas->alpha, 0.2f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(human->playerAvatar->avatarCanvas->alpha, 0.95f);
  computer->SetActive(true);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(computer->playerAvatar->avatarCanvas->alpha, 1.f);
  computer->SetActive(false);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(computer->playerAvatar->avatarCanvas->alpha, 0.f);
}

TEST_F(SeatTest, TheBubbleShowsForThreeSecondsAndHidesTheSendButton) {
  SendTextView* bubble = computer->sendTextView.get();
  GameObject& send = scene->CreateObject("Send");
  bubble->sendButtonObject = &send;
  bubble->MessageReceied("hello");
  EXPECT_TRUE(Logged("SendTextView: Message received"));
  EXPECT_TRUE(Logged("SendTextView: Message sent"));
  EXPECT_EQ(bubble->text->text, "hello");
  EXPECT_FALSE(send.activeSelf());
  Seconds(1);
  EXPECT_FLOAT_EQ(bubble->canvasGroup->alpha, 1.f);
  // This makes 4 s since the message, past the three seconds of showing and the fade after them.
  Seconds(3);
  EXPECT_FALSE(bubble->textObject->activeSelf());
  EXPECT_TRUE(send.activeSelf());
}

// The setting picks the strategy, not the number of seats, so one two-seat table serves both
// halves of the test.
TEST_F(SeatTest, TheComputerPlaysTheFirstPlayableTileWithTwoSeatsAndTheLowestWithFour) {
  Hand(computer, {{1, 2}, {5, 5}, {2, 6}});
  GameSetting::Instance()->IsTwoPlayerGame = true;
  // Set beforehand to show that finding a playable tile clears an old pass.
  computer->pass = true;
  // All three tiles fit an end of 2 or 5, so hand order alone decides.
  EXPECT_EQ(computer->FindRockForMove(2, 5)->Tile(), DominoTile(1, 2));
  EXPECT_FALSE(computer->pass);
  EXPECT_EQ(computer->FindRockForMove(4, 4), nullptr);

  GameSetting::Instance()->IsTwoPlayerGame = false;
  PlayerView* other = human;
  Hand(other, {{6, 6}, {3, 3}, {6, 1}});
  // [6|6], [3|3] and [6|1] all fit, with 12, 6 and 7 pips, so [3|3] wins although it comes second
  // in the hand.
  EXPECT_EQ(other->FindRockForMove(6, 3)->Tile(), DominoTile(3, 3));
  EXPECT_EQ(other->FindRockForMove(1, 1)->Tile(), DominoTile(6, 1));
  Hand(computer, {{2, 0}});
  EXPECT_EQ(computer->FindRockForMove(1, 2)->Tile(), DominoTile(2, 0)) << "[1|2] 3 pips, [2|0] 2 pips";
}

TEST_F(SeatTest, TheHighestDoubleOpensAndOnlyItCanBePlayedFirst) {
  Hand(human, {{1, 2}, {4, 4}, {0, 6}, {2, 3}, {1, 3}, {0, 1}, {0, 0}});
  Hand(computer, {{5, 5}, {1, 4}, {2, 6}, {3, 6}, {0, 3}, {2, 5}, {1, 6}});
  // The best doubles are [4|4] for the human and [5|5] for the computer, so seat 1 opens and the
  // move count starts at that seat's index, 1.
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  EXPECT_EQ(m.rules->GetCurentPlayer(), computer);
  EXPECT_EQ(m.rules->playerIndex, 1);
  EXPECT_EQ(m.rules->gameMoveCount, 1);
  EXPECT_TRUE(computer->playerAvatar->isFirstMove);
  EXPECT_EQ(computer->IsStartPlayer()->Tile(), DominoTile(5, 5));
  // With -1 for both ends there is no number to match, and the opening double is the one tile
  // offered out of seven.
  EXPECT_EQ(Tiles(computer->CheckVariants(-1, -1)), std::vector<DominoTile>{DominoTile(5, 5)});
  EXPECT_EQ(human->IsStartPlayer(), nullptr);
}

TEST_F(SeatTest, WithoutADoubleTheHighestPipSumOpens) {
  // The best sums are 11 for [6|5] and 10 for [6|4]; a double would have come before either of
  // them.
  Hand(human, {{1, 2}, {6, 5}, {0, 6}});
  Hand(computer, {{6, 4}, {1, 4}});
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  int voices = 0;
  SoundResolver::Instance()->onVoiceCue.Subscribe(*human, [&](SoundResolver::VOKeys) { ++voices; });
  EXPECT_EQ(m.rules->GetCurentPlayer(), human);
  EXPECT_EQ(human->IsStartPlayer()->Tile(), DominoTile(6, 5));
  EXPECT_EQ(voices, 0) << "the double-six cue is only for the human opening with [6|6]";
}

TEST_F(SeatTest, TheHumanOpeningWithDoubleSixHearsItsCue) {
  Hand(human, {{6, 6}, {1, 2}});
  Hand(computer, {{5, 5}});
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  std::vector<SoundResolver::VOKeys> voices;
  // The cue is raised while GetCurentPlayer looks for the opener, so a subscription made after
  // that call would miss it.
  SoundResolver::Instance()->onVoiceCue.Subscribe(*human, [&](SoundResolver::VOKeys k) { voices.push_back(k); });
  EXPECT_EQ(m.rules->GetCurentPlayer(), human);
  EXPECT_EQ(voices, std::vector<SoundResolver::VOKeys>{SoundResolver::DoubleSixStart});
}

TEST_F(SeatTest, ThePreviousWinnerOpensWithAnyTile) {
  Hand(human, {{6, 6}, {1, 2}});
  Hand(computer, {{0, 1}, {2, 3}});
  // The last winner is kept as a Player record, not as a seat, so the record must be bound to the
  // computer's view for the rules to find its seat.
  auto record = std::make_shared<Player>();
  computer->BindOpponentViewToPlayer(record);
  RoundController::Instance()->lastWinner = record;
  // The human holds [6|6] and would open by the usual search; the last winner comes before it and
  // is used up by the first question.
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  EXPECT_EQ(m.rules->GetCurentPlayer(), computer);
  EXPECT_EQ(RoundController::Instance()->lastWinner, nullptr);
  EXPECT_EQ(m.rules->gameMoveCount, 1);
  EXPECT_EQ(m.rules->playerIndex, 0) << "the winner's opening leaves the start search's index alone";
  // No tile is forced on a winner who opens, so both tiles in the hand are offered.
  EXPECT_EQ(computer->IsStartPlayer(), nullptr);
  EXPECT_EQ(computer->CheckVariants(-1, -1).size(), 2u);
  EXPECT_EQ(m.rules->GetCurentPlayer(), computer) << "later turns follow the count";
}

TEST_F(SeatTest, ABlockedGameGoesToTheLowestPipsAndEqualPipsToTheFirstSeat) {
  // The human has 12 pips and the computer 10 + 2 = 12, a tie that goes to seat 0 with no score
  // for either.
  Hand(human, {{6, 6}});
  Hand(computer, {{5, 5}, {1, 1}});
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  human->pass = computer->pass = true;
  EXPECT_TRUE(m.rules->IsGameFinished());
  EXPECT_TRUE(RoundController::Instance()->gameIsBlocked);
  EXPECT_EQ(m.rules->GetWinner(), human);
  EXPECT_EQ(m.rules->GetScore(human), 0);
  EXPECT_EQ(m.rules->GetScore(computer), 0);
  Hand(computer, {{0, 1}});
  EXPECT_EQ(m.rules->GetWinner(), human);  // 12 against 13
  // One seat without a pass is enough to end the block, and IsGameFinished writes the shared flag
  // both ways, so it does not stay true.
  computer->pass = false;
  EXPECT_FALSE(m.rules->IsGameFinished());
  EXPECT_FALSE(RoundController::Instance()->gameIsBlocked);
}

// The hand is [1|1], the ends are 5 and 6 and the boneyard is empty. FindRock already passes the
// seat, so GetRockForMainPlayer after it must not give the cue again.
TEST_F(SeatTest, AHumanWhoCannotPlayOrDrawPassesOnceWithOneCue) {
  Hand(human, {{1, 1}});
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  m.table->AddRock(Rock(5, 6), computer, false, false);
  std::vector<SoundResolver::VOKeys> voices;
  SoundResolver::Instance()->onVoiceCue.Subscribe(*human, [&](SoundResolver::VOKeys k) { voices.push_back(k); });
  Ref<RockView> none;
  m.rules->FindRock(human, none);
  EXPECT_TRUE(human->pass);
  m.rules->GetRockForMainPlayer();
  EXPECT_TRUE(human->pass);
  EXPECT_EQ(voices, std::vector<SoundResolver::VOKeys>{SoundResolver::PassMale});
  Seconds(0.6f);  // the boneyard hides (0.3 s), then the banner fades in
  EXPECT_GT(human->playerAvatar->passMenu->alpha, 0.9f) << "the banner shows";
  Seconds(1);
  EXPECT_FLOAT_EQ(human->playerAvatar->passMenu->alpha, 0.f);
}

TEST_F(SeatTest, AComputerDrawsOneTileAtATimeFaceDown) {
  Hand(computer, {{1, 1}});
  m.rules->InitialiseGameController(human, m.driver->players, m.table);
  m.table->AddRock(Rock(5, 6), human, false, false);
  m.board->AddRock(Rock(2, 3));
  m.board->AddRock(Rock(4, 5));
  // Tiles leave the boneyard in the order they were added. [2|3] fits neither 5 nor 6, yet the
  // call stops after it; drawing on is left to the next call.
  m.rules->GetRock(computer);
  EXPECT_EQ(computer->RocksCount(), 2);
  EXPECT_EQ(computer->playerRocks.back()->Tile(), DominoTile(2, 3));
  EXPECT_EQ(computer->playerRocks.back()->Layer(), RockLayer::Held);
  EXPECT_EQ(m.board->Count(), 1);
  Seconds(1);
  EXPECT_EQ(computer->playerRocks.back()->Layer(), RockLayer::Resting);
  EXPECT_FALSE(computer->playerRocks.back()->IsFaceUp());
  EXPECT_EQ(computer->bonesCounterText->text, "2");
  EXPECT_FALSE(computer->pass);
  // Takes the last tile out without giving it to a hand, so the next GetRock finds nothing to
  // draw.
  m.board->GetRockFromBoard();
  m.rules->GetRock(computer);
  EXPECT_TRUE(computer->pass) << "an empty boneyard: the seat passes";
}
