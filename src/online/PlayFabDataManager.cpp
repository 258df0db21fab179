#include "online/PlayFabDataManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <limits>

#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "state/PrefsManager.h"

using namespace engine;
using namespace engine::backend;

namespace {

// Summed in 64 bits and held at the limits, since int overflow is undefined: 2147483000 + 1000
// gives 2147483647 instead of a wrapped value.
int SaturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

bool IsBlank(const std::string& s) {
  for (unsigned char c : s)
    if (!(c == ' ' || (c >= '\t' && c <= '\r'))) return false;
  return true;
}

// The avatar URL carries the avatar index as decimal text.
int AvatarFromUrl(const std::string& url) {
  if (url.empty()) return 0;
  int value = 0;
  auto [end, ec] = std::from_chars(url.data(), url.data() + url.size(), value);
  // The whole text must be a number: "12" gives 12, but "12a" stops at the a and gives 0.
  if (ec != std::errc() || end != url.data() + url.size()) {
    Debug::LogWarning("PlayFabDataManager: avatar URL '" + url + "' is not an avatar index; 0 is used");
    return 0;
  }
  return value;
}

PlayerProfileViewConstraints LeaderboardProfile() {
  PlayerProfileViewConstraints c;
  c.ShowAvatarUrl = true;
  c.ShowDisplayName = true;
  c.ShowStatistics = true;
  return c;
}

KeyValueStore& Store() { return KeyValueStore::Current(); }

}  // namespace

// ---- start-up ----

void PlayFabDataManager::Awake() {
  // The first manager stays; a second one that comes with another scene removes its whole object
  // and must not touch the record.
  if (Current && Current.get() != this) {
    Object::Destroy(&gameObject());
    return;
  }
  Current = this;
  // DontDestroyOnLoad works on root objects, so a parented manager leaves its lifetime to the
  // parent.
  if (!gameObject().transform().parent()) Object::DontDestroyOnLoad(&gameObject());

  if (PrefsManager::PlayFabData().empty()) {
    playFabData = PlayFabData{};
    // A fresh record is no progress of its own: an existing account's record may replace it.
    WriteLocal(0);
  } else {
    DeSeralizePlayFabDataFromPrefsManager();
  }
  // After the record is in place, because the arenas take it in.
  InitArenas();
  RestartNetworkCheck(0);
}

void PlayFabDataManager::InitArenas() {
  if (ArenasManager* arenas = ArenasManager::Current.get())
    arenas->Init();
  else
    Debug::LogWarning("PlayFabDataManager: no arenas manager to take in the record");
}

// ---- the local copy ----

int PlayFabDataManager::UnsyncedChanges() { return std::max(0, Store().GetInt(kUnsyncedChangesKey, 0)); }

// Replaces the record in memory and also returns it. Changes held only in memory are lost, so a
// change must be written before this runs.
PlayFabData PlayFabDataManager::DeSeralizePlayFabDataFromPrefsManager() {
  const std::string text = PrefsManager::PlayFabData();
  if (text.empty()) {
    playFabData = PlayFabData{};
    return playFabData;
  }
  if (auto record = PlayFabData::FromJsonText(text)) {
    playFabData = std::move(*record);
    return playFabData;
  }
  // Keep the unreadable text for a look later; the defaults belong to no account, so a
  // stored record of the account replaces them at the next login.
  Debug::LogError("PlayFabDataManager: the local player record is unreadable; kept under \"" +
                  std::string(kBadLocalCopyKey) + "\" and defaults are used");
  Store().SetString(kBadLocalCopyKey, text);
  playFabData = PlayFabData{};
  WriteLocal(0);
  return playFabData;
}

// Leaves the count as it is, for writes that add no change the backend must get.
void PlayFabDataManager::SeralizePlayFabDataToPrefsManager() { WriteLocal(UnsyncedChanges()); }

void PlayFabDataManager::WriteLocal(int unsyncedChanges) {
  // The count goes first: the record's setter flushes both in one commit.
  Store().SetInt(kUnsyncedChangesKey, std::max(0, unsyncedChanges));
  PrefsManager::PlayFabData(playFabData.ToJsonText());
}

void PlayFabDataManager::SaveLocalChange() {
  // The serial lives in memory and marks changes made during a request; the stored count survives
  // a restart and tells the next login that something was not uploaded.
  ++changeSerial_;
  WriteLocal(UnsyncedChanges() + 1);
}

// ---- connectivity ----

void PlayFabDataManager::RestartNetworkCheck(float firstRunAfter) {
  // Cancelled first, so that there is a single repeating check however often this is called.
  CancelInvoke(kCheckMethod);
  InvokeRepeating(kCheckMethod, Bind(this, &PlayFabDataManager::NetworkCheck), firstRunAfter, 1.0f);
}

// Ticks once a second until a login starts, which stops it; error handlers start it again. Logged
// in, a tick only watches for a lost network.
void PlayFabDataManager::NetworkCheck() {
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    isConnectedToPlayFab = false;
    isLoggedInToPlayFab = false;
    // When the network comes back the login goes at once.
    retryDelay_ = 0;
    retryAt_ = 0;
    return;
  }
  if (!isLoggedInToPlayFab && !loginInFlight_ && Time::unscaledTime() < retryAt_) return;
  if (!isLoggedInToPlayFab) {
    CancelInvoke(kCheckMethod);
    // A check restarted by a late error must not start a second login.
    if (!loginInFlight_) Login();
  }
}

void PlayFabDataManager::Login() {
  loginInFlight_ = true;
  LoginWithAndroidDeviceIDRequest request;
  request.AndroidDeviceId = Application::deviceUniqueIdentifier();
  request.CreateAccount = true;
  Backend::Client().LoginWithAndroidDeviceID(
      request, Bind(this, [](PlayFabDataManager& m, const LoginResult& r) { m.OnLoginSuccess(r); }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) { m.OnLoginError(e); }));
}

void PlayFabDataManager::OnLoginError(const BackendError& error) {
  loginInFlight_ = false;
  // Before the check is restarted below, whose first run would otherwise log in again at once.
  BackOff();
  Debug::LogWarning("PlayFabDataManager: login failed: " + error.GenerateErrorReport() + "; trying again in " +
                    std::to_string(static_cast<int>(retryDelay_)) + " s");
  isConnectedToPlayFab = false;
  isLoggedInToPlayFab = false;
  DeSeralizePlayFabDataFromPrefsManager();
  RestartNetworkCheck(0);
}

void PlayFabDataManager::BackOff() {
  // The first wait is 1 s and each further failure doubles it, to 2, 4 and on, until
  // kLongestRetryDelay caps it; SyncSucceeded and a lost network start over.
  retryDelay_ = retryDelay_ <= 0 ? 1.0f : std::min(kLongestRetryDelay, retryDelay_ * 2);
  retryAt_ = Time::unscaledTime() + retryDelay_;
}

void PlayFabDataManager::SyncSucceeded() {
  retryDelay_ = 0;
  retryAt_ = 0;
}

void PlayFabDataManager::OnLoginSuccess(const LoginResult& result) {
  loginInFlight_ = false;
  GetPlayerProfileRequest profile;
  profile.ProfileConstraints.ShowDisplayName = true;
  profile.ProfileConstraints.ShowAvatarUrl = true;
  profile.ProfileConstraints.ShowLocations = true;
  Backend::Client().GetPlayerProfile(
      profile, Bind(this, [](PlayFabDataManager& m, const GetPlayerProfileResult& r) { m.OnProfile(r); }),
      [](const BackendError& e) {
        Debug::LogWarning("PlayFabDataManager: profile not read: " + e.GenerateErrorReport());
      });
  isConnectedToPlayFab = true;
  isLoggedInToPlayFab = true;
  newAccount_ = result.NewlyCreated;
  // Read before the new id overwrites it below: the merge compares the copy's old account with the
  // session's to tell whether the local record belongs to this login.
  localCopyAccount_ = playFabData.PlayfabID;
  sessionAccount_ = result.PlayFabId;
  playFabData.PlayfabID = result.PlayFabId;
  playFabData.DataDate = GetTimeInString();
  SyncPlayFabData();
}

void PlayFabDataManager::OnProfile(const GetPlayerProfileResult& result) {
  const PlayerProfileModel& p = result.PlayerProfile;
  const std::string pendingName = Store().GetString(kPendingNameKey);
  const bool pendingAvatar = Store().GetInt(kPendingAvatarKey, 0) != 0;
  // An avatar chosen while offline is newer than the profile's: keep it and send it.
  if (!pendingAvatar) playFabData.AvatarIndex = AvatarFromUrl(p.AvatarUrl);
  if (!p.Locations.empty()) location = p.Locations.front();
  if (location) OnCountryReceived.Invoke(location->CountryCode);

  if (!pendingName.empty()) {
    // A name typed while offline is newer than the profile's.
    PrefsManager::PlayerName(pendingName);
    UpdatePlayerName(pendingName);
  } else if (IsBlank(p.DisplayName) && newAccount_ && !IsBlank(PrefsManager::PlayerName())) {
    // A new account for a player who already has a name here (a lost device id): the name
    // stays theirs rather than a random one.
    playFabData.DataDate = GetTimeInString();
    UpdatePlayerName(PrefsManager::PlayerName());
  } else if (IsBlank(p.DisplayName)) {
    const std::string name = "Player" + std::to_string(Random::SideRange(0, 999));
    playFabData.DataDate = GetTimeInString();
    PrefsManager::PlayerName(name);
    UpdatePlayerName(PrefsManager::PlayerName());
  } else {
    PrefsManager::PlayerName(p.DisplayName);
    SeralizePlayFabDataToPrefsManager();
  }
  if (pendingAvatar) UpdatePlayerAvatar(playFabData.AvatarIndex);
  GetLeaderboard();
  GetPlayerLeaderboard();
}

// ---- the login merge ----

void PlayFabDataManager::SyncPlayFabData() {
  // Remembered at sending time, so that MergeRemote notices changes made while the answer was
  // under way.
  serialAtSync_ = changeSerial_;
  GetUserDataRequest request;
  request.PlayFabId = playFabData.PlayfabID;
  Backend::Client().GetUserData(
      request, Bind(this, [](PlayFabDataManager& m, const GetUserDataResult& r) { m.MergeRemote(r, true); }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) {
        Debug::LogWarning("PlayFabDataManager: player data not read: " + e.GenerateErrorReport());
        m.RestartNetworkCheck(5);
      }));
}

// Fingerprints in the order of acceptance, oldest first; empty pieces from stray spaces are
// skipped.
std::vector<std::string> PlayFabDataManager::AcceptedUploads() {
  std::vector<std::string> out;
  const std::string text = Store().GetString(kUploadedKey);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// DataDate is part of the text, so uploads of equal progress made at different times can still
// differ. A change to the JSON form changes the results, and stored fingerprints no longer match.
std::string PlayFabDataManager::Fingerprint(const PlayFabData& record) {
  // FNV-1a over the record's JSON form: equal records, equal fingerprints.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : record.ToJsonText()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  static const char* hex = "0123456789abcdef";
  std::string out(16, '0');
  // Fills the digits from the right, four bits each, so small values keep their leading zeros:
  // 0x1f ends in 1f after fourteen zeros.
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = hex[h & 0xF];
  return out;
}

void PlayFabDataManager::RememberUpload(const std::string& fingerprint) {
  std::vector<std::string> kept = AcceptedUploads();
  // A repeated fingerprint moves to the end, as the last entry must be the latest accepted: A B C
  // with A again becomes B C A.
  std::erase(kept, fingerprint);
  kept.push_back(fingerprint);
  if (kept.size() > kUploadsKept) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kUploadsKept));
  std::string text;
  for (const std::string& f : kept) text += (text.empty() ? "" : " ") + f;
  Store().SetString(kUploadedKey, text);
}

bool PlayFabDataManager::RemoteIsAnOlderUpload(const PlayFabData& remote) const {
  const bool sameAccount = !localCopyAccount_.empty() && localCopyAccount_ == sessionAccount_;
  if (!sameAccount) return false;
  const std::vector<std::string> kept = AcceptedUploads();
  if (kept.empty()) return false;
  // With A B C kept, a remote C is where both copies stood and B is an older one; an unknown D is
  // not judged old and may replace the local record.
  const std::string fp = Fingerprint(remote);
  // The last one accepted is where the two copies stood; any earlier one is a step back.
  return fp != kept.back() && std::find(kept.begin(), kept.end() - 1, fp) != kept.end() - 1;
}

bool PlayFabDataManager::LocalCopyIsNewer() const {
  // Only this device writes the account's record, so a local copy of the same account that
  // holds unconfirmed changes is the newer one. A copy of no account (a first run, a
  // reinstall) loses to the account's stored record.
  const bool sameAccount = !localCopyAccount_.empty() && localCopyAccount_ == sessionAccount_;
  // The count covers changes left over from earlier runs. The serial covers one made during the
  // request, even if its upload was confirmed meanwhile and the count is back at 0, as the answer
  // may predate it.
  return sameAccount && (UnsyncedChanges() > 0 || changeSerial_ != serialAtSync_);
}

// The checks run from missing to unreadable to out of range to older; only a remote record that
// passes them replaces the local one. In the other cases the local record stays and, apart from a
// missing entry outside login, is uploaded.
void PlayFabDataManager::MergeRemote(const GetUserDataResult& result, bool atLogin) {
  auto it = result.Data.find(playfabDataKey);
  if (it == result.Data.end()) {
    if (atLogin) {
      UploadPlayFabData();  // the first save of a new account
    } else {
      SeralizePlayFabDataToPrefsManager();
    }
    return;
  }
  std::vector<std::string> outOfRange;
  std::optional<PlayFabData> remote = PlayFabData::FromJsonText(it->second.Value, &outOfRange);
  if (!remote) {
    Debug::LogError("PlayFabDataManager: the stored \"" + playfabDataKey +
                    "\" is unreadable; the local record is kept and uploaded over it");
    UploadPlayFabData();
    return;
  }
  // The values in `remote` are already clamped, yet one bad number is enough to refuse the whole
  // record.
  if (!outOfRange.empty()) {
    std::string names;
    for (const std::string& n : outOfRange) names += (names.empty() ? "" : ", ") + n;
    Debug::LogError("PlayFabDataManager: the stored \"" + playfabDataKey + "\" holds values out of range (" + names +
                    "); it is refused, and the local record is kept and uploaded over it");
    UploadPlayFabData();
    return;
  }
  if (LocalCopyIsNewer()) {
    Debug::LogDebug("PlayFabDataManager: the local record holds changes the backend has not seen; it is uploaded");
    UploadPlayFabData();
    return;
  }
  if (RemoteIsAnOlderUpload(*remote)) {
    Debug::LogWarning("PlayFabDataManager: the stored \"" + playfabDataKey +
                      "\" is an older copy than this device last saved there; the local record is kept and uploaded");
    UploadPlayFabData();
    return;
  }
  SyncSucceeded();
  playFabData = std::move(*remote);
  // A record without an id would count as another account's at the next login and lose its
  // unsynced changes.
  if (playFabData.PlayfabID.empty()) playFabData.PlayfabID = sessionAccount_;
  Store().SetInt(kPendingAvatarKey, 0);
  WriteLocal(0);
  // The arenas were set up from the local copy in Awake, so they must take in the record that
  // replaced it.
  if (atLogin) InitArenas();
}

void PlayFabDataManager::DownloadPlayFabData() {
  if (!isConnectedToPlayFab) {
    DeSeralizePlayFabDataFromPrefsManager();
    return;
  }
  serialAtSync_ = changeSerial_;
  GetUserDataRequest request;
  request.PlayFabId = playFabData.PlayfabID;
  Backend::Client().GetUserData(
      request, Bind(this, [](PlayFabDataManager& m, const GetUserDataResult& r) { m.MergeRemote(r, false); }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) {
        Debug::LogWarning("PlayFabDataManager: player data not read: " + e.GenerateErrorReport());
        m.RestartNetworkCheck(0);
      }));
}

// ---- saving ----

void PlayFabDataManager::UploadPlayFabData() {
  if (!isConnectedToPlayFab) {
    SaveLocalChange();
    return;
  }
  playFabData.DataDate = GetTimeInString();
  // The local copy always holds the latest record, so a failed upload or a quit before the
  // answer loses nothing.
  SaveLocalChange();
  // Read after SaveLocalChange, so it includes this upload's own step. With 2 waiting, 3 are sent;
  // a change made before the answer makes it 4, and the answer leaves 1.
  const int sentChanges = UnsyncedChanges();
  const std::string sent = Fingerprint(playFabData);
  UpdateUserDataRequest request;
  request.Data[playfabDataKey] = playFabData.ToJsonText();
  Backend::Client().UpdateUserData(
      request,
      Bind(this,
           [sentChanges, sent](PlayFabDataManager& m, const UpdateUserDataResult&) {
             m.SyncSucceeded();
             m.RememberUpload(sent);
             // Writes the record as it is now, not as it was sent, so later changes stay and
             // remain counted.
             m.WriteLocal(UnsyncedChanges() - sentChanges);
             m.DeSeralizePlayFabDataFromPrefsManager();
           }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) {
        // The flags are cleared below, so the way back is a new login after this wait, and the
        // merge then uploads the unsynced record.
        m.BackOff();
        Debug::LogWarning("PlayFabDataManager: player data not saved remotely: " + e.GenerateErrorReport());
        m.isConnectedToPlayFab = false;
        m.isLoggedInToPlayFab = false;
        m.RestartNetworkCheck(0);
      }));
}

// The caller has already changed the record. Online, this method sends the record itself only once
// the statistic is accepted.
void PlayFabDataManager::PostStatistic(const std::string& name, int value) {
  // Kept locally before anything is sent, so a quit before the answer loses nothing. Offline
  // the statistic is not posted later: it moves again with the next change made online.
  SaveLocalChange();
  if (!isConnectedToPlayFab) return;
  UpdatePlayerStatisticsRequest request;
  request.Statistics.push_back(StatisticUpdate{name, value, std::nullopt});
  Backend::Client().UpdatePlayerStatistics(
      request,
      Bind(this, [](PlayFabDataManager& m, const UpdatePlayerStatisticsResult&) { m.UploadPlayFabData(); }),
      [name](const BackendError& e) {
        // The change is in the local copy already and goes up with the next save.
        Debug::LogWarning("PlayFabDataManager: statistic " + name + " not posted: " + e.GenerateErrorReport());
      });
}

void PlayFabDataManager::UpdatePlayerCoins(int delta) {
  playFabData.PlayerCoins = SaturatingAdd(playFabData.PlayerCoins, delta);
  // The older count goes in the record's commit, not one of its own before it.
  Store().SetInt(PrefsKeys::CoinsCount, SaturatingAdd(PrefsManager::CoinsCount(), delta));
  PostStatistic("Coins", playFabData.PlayerCoins);
}

void PlayFabDataManager::UpdatePlayerStreak(int value) {
  playFabData.UlvaroStreaks = value;
  PostStatistic(UlvaroStreakStatisticName, playFabData.UlvaroStreaks);
}

void PlayFabDataManager::UpdatePlayerScore(int value) {
  playFabData.Score = value;
  PostStatistic("Score", playFabData.Score);
}

void PlayFabDataManager::UpdatePlayerHearts(int delta) {
  // No statistic is posted for hearts, so the record is uploaded directly; both branches count the
  // change.
  playFabData.PlayerHearts = SaturatingAdd(playFabData.PlayerHearts, delta);
  if (isConnectedToPlayFab)
    UploadPlayFabData();
  else
    SaveLocalChange();
}

void PlayFabDataManager::UpdatePlayerCoinsAndHearts(int coinsDelta, int heartsDelta) {
  // The coin update saves the whole record, the hearts with it, and uploads it once.
  playFabData.PlayerHearts = SaturatingAdd(playFabData.PlayerHearts, heartsDelta);
  UpdatePlayerCoins(coinsDelta);
}

void PlayFabDataManager::UpdatePlayerName(const std::string& name) {
  if (!isConnectedToPlayFab) {
    PrefsManager::PlayerName(name);
    // Sent with the next login, which would otherwise bring back the old name.
    Store().SetString(kPendingNameKey, name);
    // The name lives in the preferences, outside the record, so the count of unsynced changes is
    // not raised.
    SeralizePlayFabDataToPrefsManager();
    return;
  }
  UpdateUserTitleDisplayNameRequest request;
  request.DisplayName = name;
  Backend::Client().UpdateUserTitleDisplayName(
      request,
      Bind(this,
              [name](PlayFabDataManager& m, const UpdateUserTitleDisplayNameResult&) {
                // A different name typed offline since this request stays pending for the next
                // login.
                if (Store().GetString(kPendingNameKey) == name) Store().SetString(kPendingNameKey, "");
                PrefsManager::PlayerName(name);
                m.SeralizePlayFabDataToPrefsManager();
              }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) {
        Debug::LogWarning("PlayFabDataManager: display name not changed: " + e.GenerateErrorReport());
        m.RestartNetworkCheck(0);
      }));
}

void PlayFabDataManager::UpdatePlayerAvatar(int index) {
  playFabData.AvatarIndex = index;
  // Kept locally (and marked to send) before anything is sent; the answer clears the mark.
  Store().SetInt(kPendingAvatarKey, 1);
  SaveLocalChange();
  if (!isConnectedToPlayFab) return;
  UpdateAvatarUrlRequest request;
  request.ImageUrl = std::to_string(index);
  Backend::Client().UpdateAvatarUrl(
      request,
      Bind(this,
              [index](PlayFabDataManager& m, const UpdateAvatarUrlResult&) {
                // Cleared only if the avatar is still the one sent; a newer choice keeps its mark.
                if (m.playFabData.AvatarIndex == index) Store().SetInt(kPendingAvatarKey, 0);
                m.UploadPlayFabData();
                OnAvatarChanged.Invoke(index);
                m.SeralizePlayFabDataToPrefsManager();
              }),
      [](const BackendError& e) {
        Debug::LogWarning("PlayFabDataManager: avatar not changed: " + e.GenerateErrorReport());
      });
}

// ---- leaderboards ----

PlayfabPlayer PlayFabDataManager::FromEntry(const PlayerLeaderboardEntry& entry) {
  PlayfabPlayer p;
  // Rank 0 is no place: the player has not posted the statistic.
  p.rank = entry.Position < 0 ? 0 : entry.Position + 1;
  p.name = entry.DisplayName;
  p.score = entry.StatValue;
  p._ID = entry.PlayFabId;
  return p;
}

void PlayFabDataManager::GetLeaderboard() {
  if (!isConnectedToPlayFab) return;
  topPlayers.clear();
  GetLeaderboardRequest request;
  request.StatisticName = UlvaroStreakStatisticName;
  request.StartPosition = 0;
  request.MaxResultsCount = 10;
  request.ProfileConstraints = LeaderboardProfile();
  Backend::Client().GetLeaderboard(
      request,
      Bind(this,
              [](PlayFabDataManager& m, const GetLeaderboardResult& r) {
                // Replaced, not appended to: two requests in flight must not list everyone twice.
                m.topPlayers.clear();
                for (const auto& entry : r.Leaderboard) m.topPlayers.push_back(FromEntry(entry));
                OnLeaderboardReceived.Invoke();
              }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) {
        Debug::LogError("PlayFabDataManager: leaderboard not read: " + e.GenerateErrorReport());
        m.RestartNetworkCheck(0);
      }));
}

void PlayFabDataManager::GetPlayerLeaderboard() {
  if (!isConnectedToPlayFab) return;
  GetLeaderboardAroundPlayerRequest request;
  request.StatisticName = UlvaroStreakStatisticName;
  request.MaxResultsCount = 1;
  request.ProfileConstraints = LeaderboardProfile();
  Backend::Client().GetLeaderboardAroundPlayer(
      request,
      Bind(this,
              [](PlayFabDataManager& m, const GetLeaderboardAroundPlayerResult& r) {
                // The player's own entry; none, or one placed nowhere, is no place yet.
                const auto own = std::find_if(r.Leaderboard.begin(), r.Leaderboard.end(),
                                              [&](const PlayerLeaderboardEntry& e) { return e.PlayFabId == m.playFabData.PlayfabID; });
                const PlayerLeaderboardEntry* entry =
                    own != r.Leaderboard.end() ? &*own : r.Leaderboard.size() == 1 ? &r.Leaderboard.front() : nullptr;
                m.myPlayer = entry ? FromEntry(*entry) : PlayfabPlayer{};
                m.playFabData.Rank = m.myPlayer.rank;
                OnPlayerLeaderboardReceived.Invoke();
              }),
      Bind(this, [](PlayFabDataManager& m, const BackendError& e) {
        Debug::LogWarning("PlayFabDataManager: own leaderboard entry not read: " + e.GenerateErrorReport());
        m.RestartNetworkCheck(0);
      }));
}

// ---- time stamp ----

std::string PlayFabDataManager::GetTimeInString() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return GetTimeInString(tm);
}

// tm counts years from 1900 and months from 0. The parts are not padded, so 5 January 2024,
// 07:03:09 gives "202415739"; such stamps cannot be sorted by time or reliably split back into
// parts.
std::string PlayFabDataManager::GetTimeInString(const std::tm& tm) {
  return std::to_string(tm.tm_year + 1900) + std::to_string(tm.tm_mon + 1) + std::to_string(tm.tm_mday) +
         std::to_string(tm.tm_hour) + std::to_string(tm.tm_min) + std::to_string(tm.tm_sec);
}
