#pragma once
// Holds the player record for the whole run and keeps its two copies in step: the local one
// in the key-value store ("playFabData") and the remote one in the backend's user data
// ("GameData"). Logs in with the device id as soon as the network is reachable.
//
// Everything runs on the main thread; backend answers arrive on later frames, in any order,
// and each acts on the record as it is when the answer arrives. Reach the record only as
// PlayFabDataManager::Current->playFabData at the moment of use: it is replaced whenever it
// is re-read.
//
// Local progress is never thrown away by a login: beside the local copy we count the saved
// changes the backend has not confirmed (kUnsyncedChangesKey). When that count is above 0,
// or the record changed while the login's read was on its way, and the local copy belongs to
// the same account, the local record wins the login merge and is uploaded. We also keep the
// fingerprints of the records the backend accepted (kUploadedKey): a remote record that is
// one of the earlier ones, not the last, is an old copy (a backend restored from a backup)
// and loses too. A remote record with numbers out of range is refused.
//
// A login that fails is tried again after 1 s, then 2, 4 ... up to 60 s, until a sync goes
// through or the network comes back.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "online/PlayFabData.h"
#include "online/PlayfabPlayer.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "state/PrefsKeys.h"

class PlayFabDataManager : public engine::Component {
 public:
  using PlayfabPlayer = ::PlayfabPlayer;

  inline static engine::Ref<PlayFabDataManager> Current;
  PlayFabData playFabData;
  std::string playfabDataKey = "GameData";
  std::string UlvaroStreakStatisticName = "TheUlvarors";
  inline static engine::Event<> OnLeaderboardReceived;
  inline static engine::Event<> OnPlayerLeaderboardReceived;
  inline static engine::Event<int> OnAvatarChanged;
  // The login's profile reported the player's country (two letters; empty when unknown).
  inline static engine::Event<const std::string&> OnCountryReceived;
  std::vector<PlayfabPlayer> topPlayers;
  PlayfabPlayer myPlayer;
  bool isConnectedToPlayFab = false;
  bool isLoggedInToPlayFab = false;
  std::optional<engine::backend::LocationModel> location;

  // Keys of ours beside the local copy; their meaning is given with PrefsKeys.
  static constexpr const char* kUnsyncedChangesKey = PrefsKeys::playFabDataUnsyncedChanges;
  static constexpr const char* kPendingNameKey = PrefsKeys::playFabPendingDisplayName;
  static constexpr const char* kPendingAvatarKey = PrefsKeys::playFabPendingAvatar;
  static constexpr const char* kBadLocalCopyKey = PrefsKeys::playFabDataUnreadable;
  static constexpr const char* kUploadedKey = PrefsKeys::playFabDataUploaded;
  static constexpr const char* kCheckMethod = "NetworkCheck";

  void Awake() override;

  // Saving and the mirrored values.
  void UploadPlayFabData();
  void UpdateArenasData() { UploadPlayFabData(); }
  // Saves the whole record, with whatever else the caller changed in it, and uploads it
  // once (after the statistic's answer): callers need no save of their own.
  void UpdatePlayerCoins(int delta);
  void UpdatePlayerHearts(int delta);
  // Both in one save: a purchase and what it bought never go apart.
  void UpdatePlayerCoinsAndHearts(int coinsDelta, int heartsDelta);
  void UpdatePlayerStreak(int value);
  void UpdatePlayerScore(int value);
  void UpdatePlayerName(const std::string& name);
  void UpdatePlayerAvatar(int index);

  // Leaderboard of "TheUlvarors".
  void GetLeaderboard();
  void GetLeaderboardData() { GetLeaderboard(); }
  void GetPlayerLeaderboard();

  // The local copy.
  PlayFabData DeSeralizePlayFabDataFromPrefsManager();
  void SeralizePlayFabDataToPrefsManager();
  // Re-reads the remote copy when connected, else the local one.
  void DownloadPlayFabData();
  void GetAllUserData() { DownloadPlayFabData(); }

  // Connectivity and login.
  void NetworkCheck();
  void Login();

  // Local date and time as unpadded decimal fields: 7 March 2024 09:05:02 -> "202437952".
  static std::string GetTimeInString();
  static std::string GetTimeInString(const std::tm& local);

  // Saved changes the backend has not confirmed yet.
  static int UnsyncedChanges();
  // The wait before the next login try after a failed one; 0 when none failed.
  float retryDelay() const { return retryDelay_; }
  static constexpr float kLongestRetryDelay = 60;
  // Fingerprints of the records the backend accepted, oldest first, at most kUploadsKept.
  static std::vector<std::string> AcceptedUploads();
  static std::string Fingerprint(const PlayFabData& record);
  static constexpr std::size_t kUploadsKept = 64;

 private:
  void OnLoginSuccess(const engine::backend::LoginResult& result);
  void OnLoginError(const engine::backend::BackendError& error);
  void OnProfile(const engine::backend::GetPlayerProfileResult& result);
  void SyncPlayFabData();
  void MergeRemote(const engine::backend::GetUserDataResult& result, bool atLogin);
  bool LocalCopyIsNewer() const;
  void PostStatistic(const std::string& name, int value);
  // Writes the record locally as a change the backend has not seen.
  void SaveLocalChange();
  void WriteLocal(int unsyncedChanges);
  void RestartNetworkCheck(float firstRunAfter);
  // A login or upload failed: the next login waits longer.
  void BackOff();
  void SyncSucceeded();
  void RememberUpload(const std::string& fingerprint);
  bool RemoteIsAnOlderUpload(const PlayFabData& remote) const;
  void InitArenas();
  static PlayfabPlayer FromEntry(const engine::backend::PlayerLeaderboardEntry& entry);

  // Account of the local copy before this run's login set the id.
  std::string localCopyAccount_;
  std::string sessionAccount_;
  // Bumped by every saved change; tells whether the record moved under the login's read.
  unsigned long long changeSerial_ = 0;
  unsigned long long serialAtSync_ = 0;
  bool loginInFlight_ = false;
  bool newAccount_ = false;
  float retryDelay_ = 0;
  double retryAt_ = 0;  // unscaled time before which no login is tried
};
