#pragma once
// The stake of a match: games to play (or points to reach), the entry fee and the prize.

struct GameRate {
  int rateValue = 0;
  int coinsEntry = 0;
  int coinsWin = 0;
};
