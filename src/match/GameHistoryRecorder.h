#pragma once
// Writes each game of the game screen into the player's games history as it ends: the hands
// as the deal left them, the moves the turns logged, the winner and what the win scored.
// The match driver calls it; no screen does, so every game is kept whichever screen follows.

#include <chrono>
#include <vector>

#include "platform/engine.h"
#include "state/GamesHistory.h"

class GameController;
class PlayerView;

class GameHistoryRecorder {
 public:
  // The deal is over: the hands as they are now are the hands as dealt.
  void Dealt(const std::vector<engine::Ref<PlayerView>>& seats);
  // `winner` won this game; its win scored `points` (in All Fives its plays' points are added).
  // Written to the history of the data folder.
  void Finished(const GameController& game, const PlayerView* winner, int points);

 private:
  PlayedGame game_;
  bool dealt_ = false;
  std::chrono::system_clock::time_point start_;
};
