#include "match/RoundController.h"

#include <algorithm>

#include "match/GameSetting.h"
#include "match/PlayModes.h"
#include "progression/OpponentGenericData.h"
#include "state/PrefsManager.h"

using namespace engine;

void RoundController::Initialize() { lastWinner.reset(); }

void RoundController::RestartGame() {
  lastWinner.reset();
  roundsPlayedInGame = 0;
  const int value = GameSetting::Instance()->Rate().rateValue;
  // The match kind is kept across restarts: with finishedPointsNumber at -1 the rate value is a
  // number of games, otherwise it is the new points target.
  if (finishedPointsNumber == -1) finishRoundCount = value;
  else finishedPointsNumber = value;
  roundOpponents.clear();
  gameIsBlocked = false;
  PrefsManager::UsedContinue(0);
}

const std::vector<std::shared_ptr<Player>>& RoundController::GetOpponentForRound(int opponentCount) {
  OpponentGenericData* roster = OpponentGenericData::Instance();
  while (static_cast<int>(roundOpponents.size()) < opponentCount) {
    std::shared_ptr<Player> drawn = roster->GetRandomOpponent();
    if (!drawn) {
      Debug::LogError("the opponent roster is empty; the match has fewer opponents than seats");
      break;
    }
    // Roster records are shared: the same one must not sit at two seats. The last entry is
    // never drawn, so a roster too small for the seats would otherwise draw for ever.
    if (std::find(roundOpponents.begin(), roundOpponents.end(), drawn) != roundOpponents.end()) {
      const std::size_t n = roster->genericOpponentsList.size();
      // With four records three can be drawn, so once three are seated a repeat ends the loop
      // instead of retrying.
      const std::size_t drawable = n <= 1 ? n : n - 1;
      if (roundOpponents.size() >= drawable) {
        Debug::LogError("the opponent roster is too small for the seats asked");
        break;
      }
      continue;
    }
    drawn->score = 0;
    drawn->isNetworkPlayer = false;
    roundOpponents.push_back(std::move(drawn));
  }
  return roundOpponents;
}

void RoundController::AddMainPlayer(std::shared_ptr<Player> mainPlayer) { roundOpponents.push_back(std::move(mainPlayer)); }

void RoundController::RemoveEntryCoins() {
  PrefsManager::CoinsCount(PrefsManager::CoinsCount() - GameSetting::Instance()->Rate().coinsEntry);
}

// Overwrites the score and leaves the game count alone, unlike AddScorePoints1.
void RoundController::AddScorePoints(Player& player, int score) { player.score = score; }

void RoundController::AddScorePoints1(Player& player, int score) {
  player.score += score;
  ++roundsPlayedInGame;
}

void RoundController::AddPlayPoints(Player& player, int points) { player.score += points; }

std::shared_ptr<Player> RoundController::PointsMatchWinner() const {
  if (finishedPointsNumber < 0) return nullptr;
  std::vector<int> scores;
  for (const auto& p : roundOpponents) scores.push_back(p ? p->score : 0);
  const int w = DominoRules::PointsMatchWinner(scores.data(), static_cast<int>(scores.size()), finishedPointsNumber);
  return w < 0 ? nullptr : roundOpponents[w];
}

void RoundController::RestartGameAndContinue() { PrefsManager::UsedContinue(PrefsManager::UsedContinue() + 1); }
