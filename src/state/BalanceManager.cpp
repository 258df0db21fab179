/*
 * Forwards each call to PrefsManager::CoinsCount, so no balance is cached here and a stored
 * negative count reads as 0.
 */
#include "state/BalanceManager.h"

#include "state/PrefsManager.h"

void BalanceManager::PostTransaction(int coins) { PrefsManager::CoinsCount(coins); }
int BalanceManager::GetBalance() const { return PrefsManager::CoinsCount(); }
bool BalanceManager::IsEnoughCoinsToPlay(int rate) const { return PrefsManager::CoinsCount() >= rate; }
