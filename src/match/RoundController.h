#pragma once
// The match: the run of games against the same opponent between two restarts.

#include <memory>
#include <vector>

#include "match/Player.h"
#include "platform/engine.h"

class RoundController : public engine::Singleton<RoundController> {
 public:
  // The computer opponents first, in seat-binding order, then the human's record.
  std::vector<std::shared_ptr<Player>> roundOpponents;
  int roundsPlayedInGame = 0;
  int finishedPointsNumber = -1;  // -1: a game-count match
  int finishRoundCount = -1;
  bool gameIsBlocked = false;
  std::shared_ptr<Player> lastWinner;

  void Initialize();
  void RestartGame();
  const std::vector<std::shared_ptr<Player>>& GetOpponentForRound(int opponentCount);
  void AddMainPlayer(std::shared_ptr<Player> mainPlayer);
  void RemoveEntryCoins();
  void AddScorePoints(Player& player, int score);
  void AddScorePoints1(Player& player, int score);
  // Points scored during a game (All Fives' scoring plays) add to the record's score.
  void AddPlayPoints(Player& player, int points);
  // In a points match, the record that has won it once a game has ended, or none.
  std::shared_ptr<Player> PointsMatchWinner() const;
  void RestartGameAndContinue();
};
