// The other ways to play and the computer's strengths on the game screen's own table.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "MatchTestSupport.h"
#include "match/GamePace.h"
#include "state/PrefsKeys.h"

using namespace engine;
using DominoRules::PlayMode;
using DominoRules::Strength;

class PlayModesOnTheTable : public MatchTest {
 protected:
  void Start(PlayMode mode, Strength computerStrength = Strength::Normal) {
    GameSetting* settings = GameSetting::Instance();
    settings->SetUpSoloGame(true);
    settings->playMode = mode;
    settings->seatStrength[1] = computerStrength;
    Build({2, true});
    human = m.seats[0];
    computer = m.seats[1];
    Frames(1);
    human->BindOpponentViewToPlayer(std::make_shared<Player>());
    computer->BindOpponentViewToPlayer(std::make_shared<Player>());
  }
  void Begin() { m.rules->InitialiseGameController(human, m.driver->players, m.table); }
  void TearDown() override {
    GameSetting::Instance()->SetUpSoloGame(true);
    MatchTest::TearDown();
  }
  PlayerView* human = nullptr;
  PlayerView* computer = nullptr;
};

TEST_F(PlayModesOnTheTable, AGameAgainstTheComputerIsThePlainGameAtNormalUnlessSetAfterwards) {
  GameSetting* settings = GameSetting::Instance();
  settings->playMode = PlayMode::AllFives;
  settings->seatStrength.fill(Strength::Hard);
  settings->SetUpSoloGame(true);
  EXPECT_EQ(settings->playMode, PlayMode::Draw);
  for (Strength s : settings->seatStrength) EXPECT_EQ(s, Strength::Normal);

  Start(PlayMode::Block, Strength::Hard);
  Begin();
  EXPECT_EQ(m.rules->playMode, PlayMode::Block);
  EXPECT_EQ(computer->strength, Strength::Hard);
  EXPECT_EQ(human->strength, Strength::Normal);
}

TEST_F(PlayModesOnTheTable, InBlockNobodyDrawsAndTheHardComputerRemembersWhatTheHumanLacked) {
  Start(PlayMode::Block, Strength::Hard);
  Hand(human, {{1, 1}});
  Hand(computer, {{0, 0}});
  for (DominoTile t : {DominoTile(2, 3), DominoTile(5, 1), DominoTile(6, 0)}) m.board->AddRock(Rock(t.top, t.bottom));
  Begin();
  m.table->AddRock(Rock(5, 6), computer, false, false);

  Ref<RockView> none;
  m.rules->FindRock(human, none);
  m.rules->GetRockForMainPlayer();
  Seconds(1);
  EXPECT_TRUE(human->pass) << "a human who cannot play passes";
  EXPECT_EQ(human->RocksCount(), 1);
  EXPECT_EQ(m.board->Count(), 3) << "the boneyard is never offered";
  EXPECT_FALSE(m.board->rocksList.front()->IsPickable());
  EXPECT_EQ(m.rules->SeenBy(computer).opponentVoid, DominoRules::EndNumbers(5, 6));

  m.rules->GetRock(computer);
  EXPECT_TRUE(computer->pass) << "so does a computer";
  EXPECT_EQ(computer->RocksCount(), 1);
  EXPECT_EQ(m.board->Count(), 3);
}

TEST_F(PlayModesOnTheTable, InDrawAHumanWhoHasToDrawIsKnownToLackOnlyThisTurnsNumbers) {
  Start(PlayMode::Draw, Strength::Hard);
  Hand(human, {{1, 1}});
  m.board->AddRock(Rock(2, 3));
  Begin();
  m.table->AddRock(Rock(5, 6), computer, false, false);
  m.rules->GetRockForMainPlayer();
  EXPECT_FALSE(human->pass) << "the human draws";
  EXPECT_EQ(m.rules->SeenBy(computer).opponentVoid, DominoRules::EndNumbers(5, 6));
}

TEST_F(PlayModesOnTheTable, InAllFivesAScoringPlayIsCreditedToItsSeatAndCalledOut) {
  Start(PlayMode::AllFives);
  Hand(computer, {{4, 4}, {2, 1}});
  Begin();
  std::vector<std::pair<PlayerView*, int>> called;
  m.rules->PlayScored.Subscribe(*m.rules, [&](PlayerView* seat, int points) { called.emplace_back(seat, points); });
  // [6|4] opens at ten, scored by the human; then [4|4] makes 6 + 8: nothing.
  RockView* open = Rock(6, 4);
  m.table->AddRock(open, human, false, false);
  m.rules->ResolveMove(human);
  EXPECT_EQ(m.rules->playPoints[0], 10);
  EXPECT_EQ(human->opponentView->score, 10);
  m.rules->PlayerMove(computer, computer->playerRocks[0].get(), false);
  Seconds(0.5f);
  m.rules->ResolveMove(computer);
  EXPECT_EQ(m.rules->playPoints[1], 0);
  // [6|6] on the other end: 12 + 8 = 20.
  m.table->AddRock(Rock(6, 6), human, false, false);
  m.rules->ResolveMove(human);
  EXPECT_EQ(m.rules->playPoints[0], 30);
  EXPECT_EQ(human->opponentView->score, 30);
  EXPECT_EQ(called, (std::vector<std::pair<PlayerView*, int>>{{human, 10}, {human, 20}}));
  // [2|1] fits neither end; the Hard and Normal choices both pass it by.
  EXPECT_EQ(computer->FindRockForMove(m.table->TopNumber(), m.table->BottomNumber()), nullptr);

  // The winner's credit is the others' pips to the nearest five: 3 -> 5.
  EXPECT_EQ(m.rules->GetScore(human), 5);
  EXPECT_EQ(m.rules->playPoints[1], 0);
  EXPECT_EQ(computer->opponentView->score, 0);
}

TEST_F(PlayModesOnTheTable, APointsMatchIsWonByTheRecordThatReachedTheTarget) {
  RoundController* round = RoundController::Instance();
  auto a = std::make_shared<Player>(), b = std::make_shared<Player>();
  round->roundOpponents = {a, b};
  round->finishedPointsNumber = -1;
  a->score = 150;
  EXPECT_EQ(round->PointsMatchWinner(), nullptr) << "a game-count match has no points winner";
  round->finishedPointsNumber = 100;
  a->score = 95;
  b->score = 60;
  EXPECT_EQ(round->PointsMatchWinner(), nullptr);
  round->AddPlayPoints(*a, 10);
  EXPECT_EQ(round->PointsMatchWinner(), a);
  round->finishedPointsNumber = -1;
  round->roundOpponents.clear();
}

TEST_F(PlayModesOnTheTable, TheFastPaceHalvesTheComputersTileFlightAndItsWaitBeforeTheNextTurn) {
  struct Case {
    GamePace::Pace pace;
    float travel, wait;
  } cases[] = {{GamePace::Pace::Normal, 0.3f, 0.8f}, {GamePace::Pace::Fast, 0.15f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.travel);
    GamePace::Set(c.pace);
    Start(PlayMode::Draw);
    Hand(human, {{1, 1}, {2, 2}});
    Hand(computer, {{6, 6}, {0, 1}});
    Begin();
    m.machine->SwitchState(GameStateMachine::GetPlayer);  // the computer opens with [6|6]
    ASSERT_TRUE(RunUntil([&] { return m.table->rocksOnTable.size() == 1; }, 2));
    // The opening tile flies to the line's origin.
    const RectTransform& flying = m.table->rocksOnTable.front()->transform();
    Seconds(c.travel - 0.05f);
    EXPECT_GT(flying.localPosition().xy().Magnitude(), 1.f) << "still in flight";
    Seconds(0.1f);
    EXPECT_LT(flying.localPosition().xy().Magnitude(), 0.01f) << "arrived";
    // Then the wait before the human's turn.
    ASSERT_TRUE(RunUntil([&] { return m.machine->curState == GameStateMachine::CheckMove; }, 1));
    Seconds(c.wait - 0.1f);
    EXPECT_NE(m.machine->currentPlayer.get(), human);
    Seconds(0.2f);
    EXPECT_EQ(m.machine->currentPlayer.get(), human);
  }
  GamePace::Set(GamePace::Pace::Normal);
  EXPECT_EQ(engine::KeyValueStore::Current().GetInt(PrefsKeys::Pace, -1), 0) << "kept in the store";
}

// The games history's moves come from the turns themselves: each turn's play with its end,
// each tile drawn, and a turn that ends in a pass.
TEST_F(PlayModesOnTheTable, TheMoveLogHoldsEachPlayWithItsEndAndEachPass) {
  using Move = PlayedGame::Move;
  using Kind = PlayedGame::MoveKind;
  Start(PlayMode::Block);
  Hand(human, {{1, 1}});
  Hand(computer, {{0, 0}});
  Begin();
  m.table->AddRock(Rock(5, 6), computer, false, false);
  m.rules->ResolveMove(computer);
  Ref<RockView> none;
  m.rules->FindRock(human, none);
  m.rules->GetRockForMainPlayer();
  Seconds(1);
  ASSERT_TRUE(human->pass);
  m.rules->ResolveMove(human);
  EXPECT_EQ(m.rules->moveLog, (std::vector<Move>{{1, Kind::Play, {5, 6}, true}, {0, Kind::Pass, {}, false}}));
}

TEST_F(PlayModesOnTheTable, TheMoveLogHoldsEachTileDrawn) {
  using Move = PlayedGame::Move;
  using Kind = PlayedGame::MoveKind;
  Start(PlayMode::Draw);
  Hand(human, {{1, 1}});
  Hand(computer, {{0, 0}});
  m.board->AddRock(Rock(2, 3));
  Begin();
  m.rules->GetRock(computer);
  Seconds(1);
  EXPECT_EQ(m.rules->moveLog, (std::vector<Move>{{1, Kind::Draw, {2, 3}, false}}));
}
