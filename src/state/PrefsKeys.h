#pragma once
// Every key the game keeps in the key-value store, spelled once. Keys behind a PrefsManager
// property are named after the property; the keys that screens read and write directly are
// named after the key itself.

#include <array>

struct PrefsKeys {
  // Behind PrefsManager properties.
  static constexpr const char* numofopen = "numofopen";
  static constexpr const char* PlayerName = "DefaultName";
  static constexpr const char* Achievements = "Achivments";
  static constexpr const char* LaunchCount = "launch_count";
  static constexpr const char* firsttime = "firsttime";
  static constexpr const char* CoinsCount = "coins_count";
  static constexpr const char* PurchasedCoins = "local_coins";
  static constexpr const char* PlayerScore = "player_score";
  static constexpr const char* PlayerUlvaroScore = "playerUlvaro_score";
  static constexpr const char* OldUlvaroScore = "OldUlvaro_score";
  static constexpr const char* CurrentScore = "CurrentScore";
  static constexpr const char* UsedContinue = "UsedContinue";
  static constexpr const char* PlayerRank = "player_rank";
  static constexpr const char* AvatarIndex = "AvatarIndex";
  static constexpr const char* PlayerRankInLeaderboard = "player_leaderboard_rank";
  static constexpr const char* PlayedGameNumber = "played_game_count";
  static constexpr const char* HighestScore = "highest_score";
  static constexpr const char* WinsNumber = "wins_number";
  static constexpr const char* playedmatches = "playedmatches";
  static constexpr const char* skinunlocked = "skinunlocked";
  static constexpr const char* Ulvaro = "Ulvaro";
  static constexpr const char* DefeatsNumber = "defeats_number";
  static constexpr const char* levelnum = "levelnum";
  static constexpr const char* PlayFabData = "playFabData";

  // Read and written directly by the screens.
  static constexpr const char* SaveData = "SaveData";
  static constexpr const char* Count_Player_Win = "Count_Player_Win";
  static constexpr const char* Count_Player_lose = "Count_Player_lose";
  static constexpr const char* ResultBank = "ResultBank";
  static constexpr const char* LastScene = "LastScene";
  static constexpr const char* FirstGame = "FirstGame";
  static constexpr const char* RateUs_New = "RateUs_New";
  static constexpr const char* RateUs_Show = "RateUs_Show";  // text: "true" or "false"
  static constexpr const char* RateCount = "RateCount";
  static constexpr const char* RoundOne = "RoundOne";
  static constexpr const char* Level = "Level";  // reads 1 when absent
  static constexpr const char* Round = "Round";
  static constexpr const char* NewGame = "NewGame";  // int flag; some writers store the text "true"
  static constexpr const char* NewLevel = "NewLevel";
  // 1 once the player chose the language in the settings: the country no longer decides it.
  static constexpr const char* LanguageChosenByHand = "LanguageChosenByHand";
  static constexpr const char* CanContinueOnRounds = "Can continue on rounds";
  // Theme rows of the older store: "opened"/"notopened", paired in order with the
  // "selected"/"notselected" keys below.
  static constexpr const char* open10 = "open10";
  static constexpr const char* open20 = "open20";
  static constexpr const char* open30 = "open30";
  static constexpr const char* open40 = "open40";
  static constexpr const char* open50 = "open50";
  static constexpr const char* open60 = "open60";
  static constexpr const char* open70 = "open70";
  static constexpr const char* open80 = "open80";
  static constexpr const char* open90 = "open90";
  static constexpr const char* open100 = "open100";
  static constexpr const char* open125 = "open125";
  static constexpr const char* open150 = "open150";
  static constexpr const char* isselect = "isselect";
  static constexpr const char* isselect1 = "isselect1";
  static constexpr const char* isselect2 = "isselect2";
  static constexpr const char* isselect3 = "isselect3";
  static constexpr const char* isselect4 = "isselect4";
  static constexpr const char* isselect5 = "isselect5";
  static constexpr const char* isselect6 = "isselect6";
  static constexpr const char* isselect7 = "isselect7";
  static constexpr const char* isselect8 = "isselect8";
  static constexpr const char* isselect9 = "isselect9";
  static constexpr const char* isselect10 = "isselect10";
  static constexpr const char* isselect11 = "isselect11";
  static constexpr std::array<const char*, 12> ThemeRowOpen{open10, open20, open30, open40, open50, open60,
                                                             open70, open80, open90, open100, open125, open150};
  static constexpr std::array<const char*, 12> ThemeRowSelect{isselect, isselect1, isselect2, isselect3,
                                                               isselect4, isselect5, isselect6, isselect7,
                                                               isselect8, isselect9, isselect10, isselect11};
  static constexpr const char* theme_name_index = "theme_name_index";
  static constexpr const char* CurrentSelectedTheme = "CurrentSelectedTheme";
  static constexpr const char* SoundMute = "SoundMute";  // 1 muted
  static constexpr const char* MusicMute = "MusicMute";  // 1 muted
  static constexpr const char* Pace = "Pace";            // 1 fast, 0 (or absent) normal
  static constexpr const char* Orientation = "Orientation";    // 1 portrait, 0 landscape
  static constexpr const char* NumOfPlayers = "NumOfPlayers";  // 0 two players, 1 four
  static constexpr const char* IsXLLinkedToFacebook = "IsXLLinkedToFacebook";  // existence only
  static constexpr const char* IsLinkedToFacebook = "IsLinkedToFacebook";      // existence only
  // Left by the earlier data layout; only the migration reads them.
  static constexpr const char* currentxp = "currentxp";
  static constexpr const char* numberofplayedgames = "numberofplayedgames";

  // The game's own keys beside the local copy of the player record ("playFabData"), written
  // and read by its sync (PlayFabDataManager) only:
  // int: saved changes of the record that the backend has not confirmed; above 0 the local
  // record wins the login merge. 0 when absent.
  static constexpr const char* playFabDataUnsyncedChanges = "playFabDataUnsyncedChanges";
  // text: a display name typed while offline, sent at the next login; empty when none.
  static constexpr const char* playFabPendingDisplayName = "playFabPendingDisplayName";
  // int: 1 while an avatar chosen here has not reached the backend's profile, else 0.
  static constexpr const char* playFabPendingAvatar = "playFabPendingAvatar";
  // text: the last local copy that could not be read, kept for a look; never read back.
  static constexpr const char* playFabDataUnreadable = "playFabDataUnreadable";
  // text: fingerprints (16 hex digits each, space-separated, oldest first, at most 64) of the
  // records the backend accepted from this device; a remote record equal to an earlier one
  // is an old copy and does not replace the local record.
  static constexpr const char* playFabDataUploaded = "playFabDataUploaded";
  // text: ids (space-separated, oldest first, at most 64) of the rewards of the pending
  // rewards ledger that were credited, marked in the same save as their coins.
  static constexpr const char* creditedRewards = "creditedRewards";
};

// The texts some keys hold.
struct PrefsValues {
  static constexpr const char* True = "true";
  static constexpr const char* False = "false";
  static constexpr const char* Opened = "opened";
  static constexpr const char* NotOpened = "notopened";
  static constexpr const char* Selected = "selected";
  static constexpr const char* NotSelected = "notselected";
};
