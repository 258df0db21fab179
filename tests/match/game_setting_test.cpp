/*
 * Checks that initializing GameSetting returns it to solo play at the one-game rate, and that
 * setting a rate rewrites the held object rather than replacing it.
 */
#include <gtest/gtest.h>

#include "match/GameSetting.h"
#include "match/RateTables.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;

class GameSettingTest : public EngineTest {};

TEST_F(GameSettingTest, InitializeSelectsSoloAndTheOneGameRateWithNoEntryFee) {
  GameSetting* s = GameSetting::Instance();
  // Starts from another mode, so the Solo read back has to come from Initialize.
  s->currentGameMode = GameSetting::GameMode::Pro;
  s->Initialize();
  EXPECT_EQ(s->currentGameMode, GameSetting::GameMode::Solo);
  EXPECT_EQ(s->Rate().rateValue, 1);
  EXPECT_EQ(s->Rate().coinsEntry, 0);
  EXPECT_EQ(s->Rate().coinsWin, 2);
}

TEST_F(GameSettingTest, WritingTheRateKeepsTheHeldObject) {
  GameSetting* s = GameSetting::Instance();
  // Taken before the write: the new numbers must show through this older reference.
  GameRate& kept = s->Rate();
  s->SetRate(RateTables::pointsRates().at("250"));
  EXPECT_EQ(&kept, &s->Rate());
  EXPECT_EQ(kept.rateValue, 250);
  EXPECT_EQ(kept.coinsWin, 40);
}
