/*
 * Turns typed properties into calls on the key-value store. The macros near the end produce a
 * getter and a setter for each key, and the helpers before them read, write and parse. Plain
 * integers go through GetInt and SetInt, while 64-bit values leave as text through std::to_string
 * and come back through Parse, which also serves the public ReadInt32Text and ReadInt64Text.
 * CoinsCount is written out by hand, with a floor of 0 and no upper limit.
 */
#include "state/PrefsManager.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "platform/engine/debug.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

int GetInt(const char* key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
void SetInt(const char* key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}
std::string GetText(const char* key, const char* defaultValue = "") { return Store().GetString(key, defaultValue); }
void SetText(const char* key, const std::string& value) {
  Store().SetString(key, value);
  Store().Save();
}
void SetInt64(const char* key, std::int64_t value) { SetText(key, std::to_string(value)); }

// Some of these are read every frame: one warning per key and bad text is enough.
void WarnNotANumber(const char* key, const std::string& text) {
  static std::set<std::pair<std::string, std::string>> warned;
  // emplace reports false for a pair already in the set. The text is part of the pair, so a
  // different bad text under the same key warns again.
  if (!warned.emplace(key, text).second) return;
  engine::Debug::LogWarning(std::string("Prefs: \"") + key + "\" holds \"" + text.substr(0, 64) +
                            "\", which is not a number; reading the default");
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a leading minus but not a plus, so the plus is removed by hand. The
  // check after it refuses "+-5", which would otherwise read as -5.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "12abc" parses without an error but stops at the 'a', and "2147483648"
  // read as 32-bit uses up the text but reports out of range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
T ReadNumberText(const char* key, T defaultValue) {
  const std::string* text = Store().FindString(key);
  // An absent key and one stored as an integer both end here, without a warning.
  if (!text) return defaultValue;
  if (auto v = Parse<T>(*text)) return *v;
  WarnNotANumber(key, *text);
  return defaultValue;
}

}  // namespace

std::optional<std::int64_t> PrefsManager::ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<std::int32_t> PrefsManager::ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }
std::int64_t PrefsManager::ReadInt64Text(const char* key, std::int64_t defaultValue) {
  return ReadNumberText<std::int64_t>(key, defaultValue);
}
std::int32_t PrefsManager::ReadInt32Text(const char* key, std::int32_t defaultValue) {
  return ReadNumberText<std::int32_t>(key, defaultValue);
}

// Name serves as the property and as the PrefsKeys member, so a property needs a member spelled
// the same way. The stored key can differ: PlayerName is kept under "DefaultName".
#define PREFS_INT(Name, Default) \
  int PrefsManager::Name() { return GetInt(PrefsKeys::Name, Default); } \
  void PrefsManager::Name(int value) { SetInt(PrefsKeys::Name, value); }
// Counters that the game only ever adds to: a stored value outside 0..kMaxCounter (only a
// damaged or edited store holds one) is read within it, so adding to it cannot overflow.
#define PREFS_COUNT(Name, Default) \
  int PrefsManager::Name() { return std::clamp(GetInt(PrefsKeys::Name, Default), 0, kMaxCounter); } \
  void PrefsManager::Name(int value) { SetInt(PrefsKeys::Name, value); }
#define PREFS_TEXT(Name, Default) \
  std::string PrefsManager::Name() { return GetText(PrefsKeys::Name, Default); } \
  void PrefsManager::Name(const std::string& value) { SetText(PrefsKeys::Name, value); }
#define PREFS_INT64(Name) \
  std::int64_t PrefsManager::Name() { return ReadInt64Text(PrefsKeys::Name, 0); } \
  void PrefsManager::Name(std::int64_t value) { SetInt64(PrefsKeys::Name, value); }

// The second argument is what an absent key reads as. levelnum starts at 1, yet a stored 0 or -5
// reads as 0, because the clamp's floor is 0.
PREFS_INT(numofopen, 0)
PREFS_TEXT(PlayerName, "")
PREFS_TEXT(Achievements, "")
PREFS_COUNT(LaunchCount, 0)
PREFS_INT(firsttime, 0)
PREFS_INT(PurchasedCoins, 0)
PREFS_INT64(PlayerScore)
PREFS_INT64(PlayerUlvaroScore)
PREFS_INT64(OldUlvaroScore)
PREFS_INT64(CurrentScore)
PREFS_INT64(UsedContinue)
PREFS_TEXT(PlayerRank, "0")
PREFS_INT(AvatarIndex, 0)
PREFS_INT64(PlayerRankInLeaderboard)
PREFS_COUNT(PlayedGameNumber, 0)
PREFS_INT64(HighestScore)
PREFS_COUNT(WinsNumber, 0)
PREFS_COUNT(playedmatches, 0)
PREFS_COUNT(skinunlocked, 0)
PREFS_COUNT(Ulvaro, 0)
PREFS_COUNT(DefeatsNumber, 0)
PREFS_COUNT(levelnum, 1)
PREFS_TEXT(PlayFabData, "")

int PrefsManager::CoinsCount() { return std::max(GetInt(PrefsKeys::CoinsCount, 50), 0); }
// The floor applies on reading only: -10 is stored as -10 and reads back as 0.
void PrefsManager::CoinsCount(int value) { SetInt(PrefsKeys::CoinsCount, value); }
