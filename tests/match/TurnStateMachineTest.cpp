#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "sim/HeadlessMatch.h"
#include "sim/RulesOnlyGame.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"

using namespace engine;
using S = GameStateMachine::GameState;

class TurnMachine : public MatchTest {
 protected:
  void SeatHands(bool human, std::initializer_list<DominoTile> seat0, std::initializer_list<DominoTile> seat1,
             std::initializer_list<DominoTile> boneyard) {
    Build({2, human});
    Frames(1);
    Hand(m.seats[0], seat0);
    Hand(m.seats[1], seat1);
    for (DominoTile t : boneyard) m.board->AddRock(Rock(t.top, t.bottom));
    m.rules->InitialiseGameController(human ? m.seats[0] : nullptr, m.driver->players, m.table);
    m.machine->GameIsWon.Subscribe(*m.machine, [this](PlayerView* p) {
      winner = p;
      ++wins;
    });
  }
  // Steps frames, noting each new state while `seat` has the turn, until `until` holds.
  std::vector<S> StatesOf(PlayerView* seat, const std::function<bool()>& until) {
    std::vector<S> seen;
    RunUntil([&] {
      if (m.machine->currentPlayer.get() == seat && (seen.empty() || seen.back() != m.machine->curState))
        seen.push_back(m.machine->curState);
      return until();
    }, 60);
    return seen;
  }
  PlayerView* winner = nullptr;
  int wins = 0;
};

TEST_F(TurnMachine, AComputerWithNothingToPlayDrawsOneTilePerCycleUntilItCan) {
  SeatHands(false, {{6, 6}, {0, 0}}, {{1, 2}, {1, 3}}, {{2, 3}, {4, 5}, {6, 1}, {0, 5}});
  PlayerView* second = m.seats[1];
  m.machine->SwitchState(S::GetPlayer);
  const auto states = StatesOf(second, [&] { return second->RocksCount() == 4 && m.table->rocksOnTable.size() == 2; });
  EXPECT_EQ(states, (std::vector<S>{S::FindRock, S::GetRock, S::FindRock, S::GetRock, S::FindRock, S::GetRock,
                                    S::FindRock, S::Move}));
  EXPECT_EQ(m.board->Count(), 1);
  EXPECT_EQ(m.table->rocksOnTable.back()->Tile(), DominoTile(6, 1));
  EXPECT_TRUE(m.table->rocksOnTable.back()->IsFaceUp()) << "a played tile turns face up";
}

TEST_F(TurnMachine, AGameIsBlockedOnlyOnceTheSeatThatPlayedLastHasPassedToo) {
  SeatHands(false, {{6, 6}, {1, 1}}, {{2, 2}, {3, 4}}, {});
  m.machine->SwitchState(S::GetPlayer);
  // Seat 0 opens with [6|6]; seat 1 passes; the game goes on to seat 0.
  ASSERT_TRUE(RunUntil([&] { return m.seats[1]->pass; }, 10));
  ASSERT_TRUE(RunUntil([&] { return m.machine->currentPlayer.get() == m.seats[0]; }, 10));
  EXPECT_EQ(wins, 0);
  ASSERT_TRUE(RunUntil([&] { return wins > 0; }, 10));
  EXPECT_EQ(winner, m.seats[0]) << "2 pips against 11";
  EXPECT_TRUE(RoundController::Instance()->gameIsBlocked);
  EXPECT_EQ(m.rules->gameMoveCount, 3);
  Seconds(3);
  EXPECT_EQ(wins, 1) << "no further transition after the winner";
}

TEST_F(TurnMachine, PausingInTheTurnsWaitAndResumingAfterItStartsTheNextTurnAtOnce) {
  SeatHands(false, {{6, 6}, {1, 1}, {0, 2}}, {{6, 2}, {3, 4}, {2, 5}}, {{0, 0}, {5, 5}});
  m.machine->SwitchState(S::GetPlayer);
  ASSERT_TRUE(RunUntil([&] { return m.machine->RunningState() == S::CheckMove; }, 10));
  const int count = m.rules->gameMoveCount;
  m.machine->SwitchState(S::Pause);
  Seconds(2);
  EXPECT_EQ(m.machine->prevState, S::GetPlayer) << "the wait's callback recorded the next turn";
  EXPECT_EQ(m.machine->currentPlayer.get(), m.seats[0]);
  m.machine->RestoreState();
  EXPECT_EQ(m.machine->currentPlayer.get(), m.seats[1]) << "at once";
  EXPECT_EQ(m.machine->curState, S::FindRock);
  EXPECT_EQ(m.rules->gameMoveCount, count);
}

TEST_F(TurnMachine, ResumingBeforeTheRunningStepEndsNeitherCountsNorPlaysTwice) {
  // Play a whole game with pauses dropped into waits and moves; it must end as the rules say.
  Random::InitState(21);
  auto deal = DominoRules::CreationOrder();
  SimRandom random(21);
  RulesOnlyGame::Shuffle(deal.data(), random);
  std::vector<RulesMove> moves;
  const RulesGameResult expected = RulesOnlyGame::Play(deal.data(), 2, -1, &moves);
  SeatHands(false, {deal[0], deal[1], deal[2], deal[3], deal[4], deal[5], deal[6]},
        {deal[7], deal[8], deal[9], deal[10], deal[11], deal[12], deal[13]},
        {deal[14], deal[15], deal[16], deal[17], deal[18], deal[19], deal[20], deal[21], deal[22], deal[23],
         deal[24], deal[25], deal[26], deal[27]});
  m.machine->SwitchState(S::GetPlayer);
  int pauses = 0;
  S last = S::Undefined;
  while (wins == 0 && Time::time() < 300) {
    const S running = m.machine->RunningState();
    if ((running == S::CheckMove || running == S::Move || running == S::GetRock) && running != last) {
      m.machine->SwitchState(S::Pause);
      Frames(3);  // well inside the step
      m.machine->RestoreState();
      EXPECT_EQ(m.machine->curState, running);
      ++pauses;
    }
    last = running;
    Frames(1);
  }
  ASSERT_EQ(wins, 1);
  EXPECT_GT(pauses, 20);
  EXPECT_EQ(m.rules->SeatIndex(winner), expected.winner);
  EXPECT_EQ(m.rules->gameMoveCount - m.rules->playerIndex, expected.turns);
  EXPECT_EQ(static_cast<int>(m.table->rocksOnTable.size()),
            static_cast<int>(std::count_if(moves.begin(), moves.end(), [](const RulesMove& mv) { return mv.kind == RulesMove::Kind::Play; })));
  EXPECT_EQ(CheckMatchInvariants(m), "");
}

TEST_F(TurnMachine, PausingWhileTheHumanIsWaitedForReadiesTheSameTurnAgain) {
  // The human cannot play [6|6]'s 6 and must draw.
  SeatHands(true, {{1, 2}, {3, 4}}, {{6, 6}, {0, 0}}, {{2, 5}, {6, 0}});
  m.machine->SwitchState(S::GetPlayer);
  ASSERT_TRUE(RunUntil([&] { return m.machine->currentPlayer.get() == m.seats[0] && m.machine->curState == S::GetRock &&
                                    m.machine->RunningState() == S::Undefined; }, 10));
  Seconds(0.5f);
  EXPECT_TRUE(m.board->rocksList.front()->IsPickable()) << "the human may draw";
  const int count = m.rules->gameMoveCount;
  m.machine->SwitchState(S::Pause);
  Seconds(1);
  m.machine->RestoreState();
  Seconds(1);
  EXPECT_EQ(m.machine->curState, S::GetRock);
  EXPECT_FALSE(m.seats[0]->pass);
  EXPECT_EQ(m.seats[0]->RocksCount(), 2);
  EXPECT_EQ(m.board->Count(), 2);
  EXPECT_EQ(m.rules->gameMoveCount, count);
  EXPECT_TRUE(m.seats[0]->isTouchable);
}

TEST_F(TurnMachine, TheYourTurnBadgeGrowsForTheHumanAndTheGoalFollowsTheFirstComputerTurn) {
  SeatHands(true, {{1, 2}, {6, 1}}, {{6, 6}, {0, 0}}, {{2, 5}});
  GameObject& onboarding = scene->CreateObject("Onboarding");
  onboarding.AddComponent<OnboardingManager>();
  onboarding.AddComponent<GameplayOnboardingLogic>();
  ASSERT_TRUE(OnboardingManager::Current);
  RectTransform& badge = *m.driver->yourTurnObject;
  m.machine->SwitchState(S::GetPlayer);
  EXPECT_EQ(m.machine->currentPlayer.get(), m.seats[1]) << "the [6|6] opens";
  EXPECT_FALSE(m.machine->touchInput->enabled());
  EXPECT_FALSE(m.board->RockCounterBarBoardYard->activeSelf()) << "the counter hides on computer turns";
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(badge.localScale.x, 0);
  EXPECT_TRUE(OnboardingManager::Current->IsShown("TheGoal"));
  ASSERT_TRUE(RunUntil([&] { return m.machine->currentPlayer.get() == m.seats[0]; }, 10));
  EXPECT_TRUE(m.machine->touchInput->enabled());
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(badge.localScale.x, 1);
}
