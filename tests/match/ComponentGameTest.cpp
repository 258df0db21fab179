/*
 * Plays one whole game between two computer seats without a screen, waits for the win event, then
 * checks that the match is still consistent; an empty string means no broken invariant.
 */
#include <gtest/gtest.h>

#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/HeadlessMatch.h"
#include "match/PlayerView.h"
#include "match/RoundOneFlag.h"
#include "match/TableController.h"
#include "support/EngineFixture.h"

using namespace engine;

class ComponentGame : public testing_support::EngineTest {};

TEST_F(ComponentGame, TwoComputerSeatsPlayAGameToItsEnd) {
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  RoundOneFlag::Set(1);
  // The fixed seed makes the deal repeat from run to run.
  Random::InitState(5);
  HeadlessMatch m;
  LoadScene("match", [&](Scene& s) { m = BuildHeadlessMatch(s, {}); });
  PlayerView* winner = nullptr;
  m.machine->GameIsWon.Subscribe([&](PlayerView* p) { winner = p; });
  StartHeadlessGame(m);
  // The limit turns a game that never ends into a failure here.
  ASSERT_TRUE(RunUntil([&] { return winner != nullptr; }, 600));
  EXPECT_EQ(CheckMatchInvariants(m), "");
}
