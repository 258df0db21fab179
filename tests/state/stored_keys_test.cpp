// The stored names and types, written out letter for letter: a renamed constant must not
// quietly move a player's progress to another key or member.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "online/PlayFabData.h"
#include "platform/engine/debug.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

namespace {

using engine::KeyValueStore;

// The two forms a value takes in the store: Int is the std::int32_t alternative of a snapshot
// entry, and Text is used for strings, including numbers wider than 32 bits.
enum class Stored { Int, Text };

// Pairs a literal key with the setter expected to write it. The key is spelled out here and not
// taken from PrefsKeys, so a change to a constant's text makes the test fail instead of changing
// both sides together.
struct PropertyKey {
  const char* key;
  Stored type;
  std::function<void()> write;  // through the PrefsManager property
};

// The constant comes from PrefsKeys and the key is its required text, for entries that have no
// PrefsManager property to write them through.
struct DirectKey {
  const char* constant;
  const char* key;
  Stored type;
};

TEST(StoredKeys, PropertiesDirectKeysAndTheRecordKeepTheirNamesAndTypes) {
  auto store = KeyValueStore::InMemory();
  KeyValueStore::SetCurrent(store);
  using P = PrefsManager;
  const std::vector<PropertyKey> properties{
      {"numofopen", Stored::Int, [] { P::numofopen(1); }},
      {"DefaultName", Stored::Text, [] { P::PlayerName("n"); }},
      {"Achivments", Stored::Text, [] { P::Achievements("{}"); }},
      {"launch_count", Stored::Int, [] { P::LaunchCount(1); }},
      {"firsttime", Stored::Int, [] { P::firsttime(1); }},
      {"coins_count", Stored::Int, [] { P::CoinsCount(1); }},
      {"local_coins", Stored::Int, [] { P::PurchasedCoins(1); }},
      {"player_score", Stored::Text, [] { P::PlayerScore(1); }},
      {"playerUlvaro_score", Stored::Text, [] { P::PlayerUlvaroScore(1); }},
      {"OldUlvaro_score", Stored::Text, [] { P::OldUlvaroScore(1); }},
      {"CurrentScore", Stored::Text, [] { P::CurrentScore(1); }},
      {"UsedContinue", Stored::Text, [] { P::UsedContinue(1); }},
      {"player_rank", Stored::Text, [] { P::PlayerRank("1"); }},
      {"AvatarIndex", Stored::Int, [] { P::AvatarIndex(1); }},
      {"player_leaderboard_rank", Stored::Text, [] { P::PlayerRankInLeaderboard(1); }},
      {"played_game_count", Stored::Int, [] { P::PlayedGameNumber(1); }},
      {"highest_score", Stored::Text, [] { P::HighestScore(1); }},
      {"wins_number", Stored::Int, [] { P::WinsNumber(1); }},
      {"playedmatches", Stored::Int, [] { P::playedmatches(1); }},
      {"skinunlocked", Stored::Int, [] { P::skinunlocked(1); }},
      {"Ulvaro", Stored::Int, [] { P::Ulvaro(1); }},
      {"defeats_number", Stored::Int, [] { P::DefeatsNumber(1); }},
      {"levelnum", Stored::Int, [] { P::levelnum(2); }},
      {"playFabData", Stored::Text, [] { P::PlayFabData("{}"); }},
  };
  for (const PropertyKey& p : properties) {
    p.write();
    const auto all = store->Snapshot();
    ASSERT_EQ(all.count(p.key), 1u) << p.key;
    EXPECT_EQ(std::holds_alternative<std::int32_t>(all.at(p.key)), p.type == Stored::Int) << p.key;
  }
  EXPECT_EQ(store->Snapshot().size(), properties.size());

  // The keys read and written directly, and the game's own keys beside the record; their
  // types are those the screens and the sync write.
  const std::vector<DirectKey> direct{
      {PrefsKeys::SaveData, "SaveData", Stored::Text},
      {PrefsKeys::Count_Player_Win, "Count_Player_Win", Stored::Int},
      {PrefsKeys::Count_Player_lose, "Count_Player_lose", Stored::Int},
      {PrefsKeys::ResultBank, "ResultBank", Stored::Int},
      {PrefsKeys::LastScene, "LastScene", Stored::Int},
      {PrefsKeys::FirstGame, "FirstGame", Stored::Int},
      {PrefsKeys::RateUs_New, "RateUs_New", Stored::Int},
      {PrefsKeys::RateUs_Show, "RateUs_Show", Stored::Text},
      {PrefsKeys::RateCount, "RateCount", Stored::Int},
      {PrefsKeys::RoundOne, "RoundOne", Stored::Int},
      {PrefsKeys::Level, "Level", Stored::Int},
      {PrefsKeys::Round, "Round", Stored::Int},
      {PrefsKeys::NewGame, "NewGame", Stored::Int},
      {PrefsKeys::NewLevel, "NewLevel", Stored::Int},
      {PrefsKeys::CanContinueOnRounds, "Can continue on rounds", Stored::Int},
      {PrefsKeys::theme_name_index, "theme_name_index", Stored::Int},
      {PrefsKeys::CurrentSelectedTheme, "CurrentSelectedTheme", Stored::Text},
      {PrefsKeys::SoundMute, "SoundMute", Stored::Int},
      {PrefsKeys::MusicMute, "MusicMute", Stored::Int},
      {PrefsKeys::Orientation, "Orientation", Stored::Int},
      {PrefsKeys::NumOfPlayers, "NumOfPlayers", Stored::Int},
      {PrefsKeys::IsXLLinkedToFacebook, "IsXLLinkedToFacebook", Stored::Int},
      {PrefsKeys::IsLinkedToFacebook, "IsLinkedToFacebook", Stored::Int},
      {PrefsKeys::currentxp, "currentxp", Stored::Text},
      {PrefsKeys::numberofplayedgames, "numberofplayedgames", Stored::Text},
      {PrefsKeys::playFabDataUnsyncedChanges, "playFabDataUnsyncedChanges", Stored::Int},
      {PrefsKeys::playFabPendingDisplayName, "playFabPendingDisplayName", Stored::Text},
      {PrefsKeys::playFabPendingAvatar, "playFabPendingAvatar", Stored::Int},
      {PrefsKeys::playFabDataUnreadable, "playFabDataUnreadable", Stored::Text},
      {PrefsKeys::playFabDataUploaded, "playFabDataUploaded", Stored::Text},
      {PrefsKeys::creditedRewards, "creditedRewards", Stored::Text},
  };
  for (const DirectKey& d : direct) EXPECT_STREQ(d.constant, d.key);
  const char* opens[] = {"open10", "open20", "open30", "open40",  "open50",  "open60",
                         "open70", "open80", "open90", "open100", "open125", "open150"};
  const char* selects[] = {"isselect",  "isselect1", "isselect2", "isselect3", "isselect4",  "isselect5",
                           "isselect6", "isselect7", "isselect8", "isselect9", "isselect10", "isselect11"};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_STREQ(PrefsKeys::ThemeRowOpen[i], opens[i]);
    EXPECT_STREQ(PrefsKeys::ThemeRowSelect[i], selects[i]);
  }

  // The player record: its members in order, with their JSON types.
  const std::vector<std::pair<const char*, const char*>> members{
      {"PlayfabID", "string"},          {"AvatarIndex", "number"},      {"DataDate", "string"},
      {"CurrentWinsNumber", "number"},  {"UlvaroStreaks", "number"},    {"Rank", "number"},
      {"Score", "number"},              {"FirstGame", "boolean"},       {"FirstLaunch", "boolean"},
      {"MegaGift", "boolean"},          {"PlayerHearts", "number"},     {"PlayerChances", "number"},
      {"PlayerCoins", "number"},        {"GiftBarData", "string"},      {"CurrentArenaID", "string"},
      {"UnlockedArenas", "string"},     {"GameplayOnboarding", "string"}, {"ResultsOnboarding", "string"},
      {"MenuOnboarding", "string"},     {"HeartsGiftData", "string"},   {"TokensGiftData", "string"},
      {"SpinTheWheelData", "string"},   {"GameThemeIndex", "number"},   {"SelectedLocale", "number"},
      {"Language", "string"},           {"MusicVolume", "number"},      {"SoundVolume", "number"},
      {"SoundEnabled", "boolean"},      {"MusicEnabled", "boolean"},    {"DarkLightTheme", "boolean"},
      {"Notifications", "boolean"},     {"Vibrations", "boolean"},     {"OwnedThemes", "string"},
  };
  const nlohmann::ordered_json record = PlayFabData{}.ToJson();
  ASSERT_EQ(record.size(), members.size());
  std::size_t i = 0;
  for (auto it = record.begin(); it != record.end(); ++it, ++i) {
    EXPECT_EQ(it.key(), members[i].first);
    EXPECT_STREQ(it->type_name(), members[i].second) << it.key();
  }
  KeyValueStore::SetCurrent(nullptr);
}

}  // namespace
