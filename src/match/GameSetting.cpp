#include "match/GameSetting.h"

#include "match/RateTables.h"
#include "match/RoundController.h"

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
  // A new match against a new opponent: All Fives is played to its points target, the
  // others game by game.
  RoundController* round = RoundController::Instance();
  round->finishedPointsNumber = -1;
  round->RestartGame();
  if (DominoRules::ScoresPlays(mode)) round->finishedPointsNumber = DominoRules::kPointsTarget;
}

void GameSetting::SetRate(const GameRate& rate) {
  _rate.rateValue = rate.rateValue;
  _rate.coinsEntry = rate.coinsEntry;
  _rate.coinsWin = rate.coinsWin;
}
