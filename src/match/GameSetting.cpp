#include "match/GameSetting.h"

#include "match/RateTables.h"

void GameSetting::Initialize() {
  currentGameMode = GameMode::Solo;
  SetRate(RateTables::roundRates().at("1"));
}

void GameSetting::SetUpSoloGame(bool twoPlayers) {
  IsTwoPlayerGame = twoPlayers;
  IsPortraitOrientation = true;
  currentGameMode = GameMode::Solo;
  playMode = DominoRules::PlayMode::Draw;
  seatStrength.fill(DominoRules::Strength::Normal);
  freePlay = false;
}

void GameSetting::SetUpFreeGame(DominoRules::PlayMode mode, DominoRules::Strength strength) {
  SetUpSoloGame(true);
  playMode = mode;
  seatStrength.fill(strength);  // the human's seat ignores it
  freePlay = true;
}

void GameSetting::SetRate(const GameRate& rate) {
  _rate.rateValue = rate.rateValue;
  _rate.coinsEntry = rate.coinsEntry;
  _rate.coinsWin = rate.coinsWin;
}
