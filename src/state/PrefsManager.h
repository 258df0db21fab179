#pragma once
// Typed properties over the key-value store, one per key. Every getter reads the store
// afresh; every setter writes and then flushes the store at once.
//
//   int coins = PrefsManager::CoinsCount();
//   PrefsManager::CoinsCount(coins - 10);
//
// 64-bit values are kept as decimal text. A stored text that is not a decimal number reads
// as 0 with a warning (once per key and text); it stays in the store until the game writes
// that key itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PrefsManager {
 public:
  // The counters (games won, played, launches, levels, road points...) read within 0 to this.
  static constexpr int kMaxCounter = 1'000'000'000;

  static int numofopen();
  static void numofopen(int value);
  static std::string PlayerName();
  static void PlayerName(const std::string& value);
  static std::string Achievements();  // JSON of the achievements record
  static void Achievements(const std::string& value);
  static int LaunchCount();
  static void LaunchCount(int value);
  static int firsttime();
  static void firsttime(int value);
  static int CoinsCount();  // a stored negative count reads as 0
  static void CoinsCount(int value);
  static int PurchasedCoins();
  static void PurchasedCoins(int value);
  static std::int64_t PlayerScore();
  static void PlayerScore(std::int64_t value);
  static std::int64_t PlayerUlvaroScore();
  static void PlayerUlvaroScore(std::int64_t value);
  static std::int64_t OldUlvaroScore();
  static void OldUlvaroScore(std::int64_t value);
  static std::int64_t CurrentScore();
  static void CurrentScore(std::int64_t value);
  static std::int64_t UsedContinue();
  static void UsedContinue(std::int64_t value);
  static std::string PlayerRank();
  static void PlayerRank(const std::string& value);
  static int AvatarIndex();
  static void AvatarIndex(int value);
  static std::int64_t PlayerRankInLeaderboard();
  static void PlayerRankInLeaderboard(std::int64_t value);
  static int PlayedGameNumber();
  static void PlayedGameNumber(int value);
  static std::int64_t HighestScore();
  static void HighestScore(std::int64_t value);
  static int WinsNumber();
  static void WinsNumber(int value);
  static int playedmatches();
  static void playedmatches(int value);
  static int skinunlocked();
  static void skinunlocked(int value);
  static int Ulvaro();
  static void Ulvaro(int value);
  static int DefeatsNumber();
  static void DefeatsNumber(int value);
  static int levelnum();
  static void levelnum(int value);
  static std::string PlayFabData();  // JSON of the backend player record
  static void PlayFabData(const std::string& value);

  // Decimal text as a number: optional sign, digits, surrounding blanks allowed; none when
  // the text is anything else or out of range.
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  // The text under `key` as a number; `defaultValue` when absent, stored as an integer, or
  // not a number (the last with a warning naming the key).
  static std::int64_t ReadInt64Text(const char* key, std::int64_t defaultValue = 0);
  static std::int32_t ReadInt32Text(const char* key, std::int32_t defaultValue = 0);
};
