#pragma once
// The player's progress in one flat record, kept locally under "playFabData" and remotely as
// the user-data entry "GameData". Peers read the JSON form, so its member names and order
// are fixed; the nested records travel as JSON text inside string members.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

struct PlayFabData {
  std::string PlayfabID;
  int AvatarIndex = 0;
  std::string DataDate = "0";
  int CurrentWinsNumber = 0;
  int UlvaroStreaks = 0;
  int Rank = 0;
  int Score = 0;
  bool FirstGame = true;
  bool FirstLaunch = true;
  bool MegaGift = false;
  int PlayerHearts = 3;
  int PlayerChances = 3;
  int PlayerCoins = 500;
  std::string GiftBarData;
  std::string CurrentArenaID;
  std::string UnlockedArenas;
  std::string GameplayOnboarding;
  std::string ResultsOnboarding;
  std::string MenuOnboarding;
  std::string HeartsGiftData;
  std::string TokensGiftData;
  std::string SpinTheWheelData;
  int GameThemeIndex = 0;
  int SelectedLocale = 1;
  std::string Language;
  float MusicVolume = 1.0f;
  float SoundVolume = 1.0f;
  bool SoundEnabled = true;
  bool MusicEnabled = true;
  bool DarkLightTheme = false;
  bool Notifications = false;
  bool Vibrations = false;
  // JSON text of the list of table themes bought (their store ids), so that what the player
  // paid for comes back with the record when the device's store is lost. Last, so the members
  // before it keep their places.
  std::string OwnedThemes;

  bool operator==(const PlayFabData&) const = default;

  nlohmann::ordered_json ToJson() const;
  std::string ToJsonText() const;
  // Missing or null members keep their defaults; a member of the wrong type keeps its
  // default too, with a logged warning. Numbers outside their meaningful range (a negative
  // streak, more than ten wins in a streak, a volume above 1) are brought into it; their
  // member names are added to `outOfRange` when given, else each is logged.
  static PlayFabData FromJson(const nlohmann::ordered_json& json, std::vector<std::string>* outOfRange = nullptr);
  // None (with a logged error) when the text is not a JSON object.
  static std::optional<PlayFabData> FromJsonText(const std::string& text,
                                                 std::vector<std::string>* outOfRange = nullptr);

  // Brings every number into its range; returns the names of the members it changed.
  std::vector<std::string> Clamp();
  // The most hearts, chances or completed streaks a record may hold.
  static constexpr int kMaxCount = 1'000'000;
  // Wins in a row that complete a streak.
  static constexpr int kStreakLength = 10;
};
