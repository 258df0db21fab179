#pragma once
// A thin view of the local coin count.

#include "platform/engine.h"

class BalanceManager : public engine::Singleton<BalanceManager> {
 public:
  void PostTransaction(int coins);  // the new balance, not a difference
  int GetBalance() const;
  bool IsEnoughCoinsToPlay(int rate) const;
};
