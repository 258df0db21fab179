#pragma once
// The backend's operations for many players at once: the login hands out a session ticket,
// and every later call names its player by that ticket. Checks every field against the
// limits below before it reaches the store. Safe to call from many threads.

#include <atomic>
#include <string>

#include "platform/backend.h"
#include "server/TimedCache.h"
#include "server/Storage.h"

namespace server {

namespace wire = engine::backend;

struct Limits {
  static constexpr size_t kDeviceId = 128;
  static constexpr int kDisplayName = wire::BackendService::kMaxDisplayName;  // characters
  static constexpr size_t kDataKey = 64;
  static constexpr size_t kDataKeys = 16;            // per request
  static constexpr size_t kDataValue = 64 * 1024;    // bytes
  static constexpr Storage::DataQuota kDataPerPlayer{32, 256 * 1024};
  static constexpr int kSessionsPerPlayer = 4;       // a new login ends the oldest
  static constexpr size_t kStatisticName = 64;
  static constexpr size_t kStatistics = 10;          // per request
  static constexpr size_t kAvatarUrl = 2048;
  static constexpr int kResults = 100;
  static constexpr int kStartPosition = 1000000;
};

class GameService {
 public:
  // The Position of a player without a value for the statistic asked: they have no place on
  // its board (a client that adds one to it shows 0, never a place that is not theirs).
  static constexpr int kNoPosition = -1;
  struct Settings {
    long long sessionSeconds = 24 * 3600;
    std::string countryCode;  // reported for logins that name none
  };
  GameService(Storage& storage, Settings settings);

  struct LoginAnswer {
    wire::LoginResult result;
    std::string ticket;  // give to the player only; kept here as its hash
  };
  wire::Outcome<LoginAnswer> Login(const wire::LoginWithAndroidDeviceIDRequest& request,
                                   const std::string& countryCode);
  // The player whose live session the ticket opens.
  wire::Outcome<std::string> Authenticate(const std::string& ticket);

  // `caller` is the player of a live session, so their account exists: sessions refer to
  // accounts, and accounts are never removed.
  wire::Outcome<wire::GetPlayerProfileResult> GetPlayerProfile(const std::string& caller,
                                                               const wire::GetPlayerProfileRequest& request);
  wire::Outcome<wire::GetUserDataResult> GetUserData(const std::string& caller, const wire::GetUserDataRequest& request);
  wire::Outcome<wire::UpdateUserDataResult> UpdateUserData(const std::string& caller,
                                                           const wire::UpdateUserDataRequest& request);
  wire::Outcome<wire::UpdatePlayerStatisticsResult> UpdatePlayerStatistics(
      const std::string& caller, const wire::UpdatePlayerStatisticsRequest& request);
  wire::Outcome<wire::UpdateUserTitleDisplayNameResult> UpdateUserTitleDisplayName(
      const std::string& caller, const wire::UpdateUserTitleDisplayNameRequest& request);
  wire::Outcome<wire::UpdateAvatarUrlResult> UpdateAvatarUrl(const std::string& caller,
                                                             const wire::UpdateAvatarUrlRequest& request);
  wire::Outcome<wire::GetLeaderboardResult> GetLeaderboard(const std::string& caller,
                                                           const wire::GetLeaderboardRequest& request);
  wire::Outcome<wire::GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(
      const std::string& caller, const wire::GetLeaderboardAroundPlayerRequest& request);

  // Forgets sessions past their time; the server calls it now and then.
  void DropExpiredSessions();

 private:
  wire::PlayerLeaderboardEntry Entry(const RankedRow& row, int position, const wire::PlayerProfileViewConstraints& show);
  // `known`: the player's statistics when already read.
  wire::PlayerProfileModel Profile(const AccountRow& account, const wire::PlayerProfileViewConstraints& show,
                                   const std::vector<wire::StatisticModel>* known = nullptr);
  long long NextSerial();

  Storage& storage_;
  Settings settings_;
  std::atomic<long long> lastSerial_{0};
  TimedCache sessions_{std::chrono::seconds(5)};  // ticket hash -> player
};

// Error answers the client knows.
wire::BackendError InvalidParams(std::string message);
wire::BackendError StoreFailed();

}  // namespace server
