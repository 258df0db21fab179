#include "server/GameService.h"

#include <algorithm>
#include <chrono>

#include "server/Crypto.h"
#include "server/Log.h"
#include "server/StatisticBounds.h"
#include "server/TextRules.h"

namespace server {

using namespace engine::backend;

BackendError InvalidParams(std::string message) { return BackendError{400, "InvalidParams", std::move(message)}; }
BackendError StoreFailed() { return BackendError{503, "ServiceUnavailable", "the store did not answer"}; }

namespace {

BackendError NotAuthenticated() { return BackendError{401, "NotAuthenticated", "log in first"}; }
BackendError NotAuthorized() { return BackendError{403, "NotAuthorized", "that belongs to another player"}; }
BackendError NotFound() { return BackendError{404, "AccountNotFound", "no such player"}; }

// Wall-clock time rather than a steady clock, because session expiries are stored and must mean
// the same after a restart. Login, Authenticate and DropExpiredSessions all have to use this one
// unit.
long long NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Text of 1 to `max` bytes, strict UTF-8 without control characters.
bool PlainText(const std::string& s, size_t max) { return !s.empty() && s.size() <= max && PlainTextLength(s); }

std::optional<BackendError> CheckStatisticName(const std::string& name) {
  if (!PlainText(name, Limits::kStatisticName)) return InvalidParams("StatisticName must be 1 to 64 characters of text");
  if (!FindStatistic(name)) return InvalidParams("no statistic is called " + name);
  return std::nullopt;
}

std::optional<BackendError> CheckStatistic(const StatisticUpdate& s) {
  if (auto e = CheckStatisticName(s.StatisticName)) return e;
  const StatisticBounds& b = *FindStatistic(s.StatisticName);
  if (s.Value < b.min || s.Value > b.max)
    return InvalidParams(s.StatisticName + " must be from " + std::to_string(b.min) + " to " + std::to_string(b.max));
  return std::nullopt;
}

std::optional<BackendError> CheckCount(int count) {
  if (count < 1 || count > Limits::kResults) return InvalidParams("MaxResultsCount must be from 1 to 100");
  return std::nullopt;
}

std::string NewPlayerId() {
  std::string hex = RandomHex(8);
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
  return hex;
}

}  // namespace

GameService::GameService(Storage& storage, Settings settings) : storage_(storage), settings_(std::move(settings)) {}

long long GameService::NextSerial() {
  // Microseconds keep the order of posts across servers sharing one database; within this
  // one, never twice the same.
  using namespace std::chrono;
  long long now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  long long last = lastSerial_.load();
  while (true) {
    // With last at 1000 and a clock reading of 990, the next serial is 1001, so a clock set back
    // does not repeat or lower serials in this process.
    const long long next = std::max(now, last + 1);
    // A failed exchange, whether lost to another thread or spurious, loads the current value into
    // last, so the next round starts from it.
    if (lastSerial_.compare_exchange_weak(last, next)) return next;
  }
}

Outcome<GameService::LoginAnswer> GameService::Login(const LoginWithAndroidDeviceIDRequest& request,
                                                      const std::string& countryCode) {
  if (!PlainText(request.AndroidDeviceId, Limits::kDeviceId))
    return InvalidParams("AndroidDeviceId must be 1 to 128 characters of text");
  const std::string country = countryCode.empty() ? settings_.countryCode : countryCode;
  // The device id opens the account, so it is kept only as a hash, like the tickets.
  auto row = storage_.Login(Sha256Hex("device:" + request.AndroidDeviceId), NewPlayerId(), request.CreateAccount,
                            country, NowIso8601());
  if (!row) return StoreFailed();
  if (!*row) return BackendError{400, "AccountNotFound", "no account for this device"};
  const std::string ticket = RandomHex(32);
  if (ticket.empty()) return StoreFailed();
  if (!storage_.AddSession(Sha256Hex(ticket), (*row)->id, NowSeconds() + settings_.sessionSeconds, NextSerial(),
                           Limits::kSessionsPerPlayer))
    return StoreFailed();
  return LoginAnswer{LoginResult{(*row)->id, (*row)->created}, ticket};
}

Outcome<std::string> GameService::Authenticate(const std::string& ticket) {
  // Tickets are 64 hex digits; anything else is not worth a look-up.
  if (ticket.size() != 64 ||
      !std::all_of(ticket.begin(), ticket.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return NotAuthenticated();
  const std::string hash = Sha256Hex(ticket);
  if (auto known = sessions_.Find(hash)) return *known;
  auto player = storage_.SessionPlayer(hash, NowSeconds());
  if (!player) return StoreFailed();
  if (player->empty()) return NotAuthenticated();
  sessions_.Keep(hash, *player);
  return *player;
}

void GameService::DropExpiredSessions() { storage_.DropExpiredSessions(NowSeconds()); }

// Fills only the parts that show asks for, besides the id. Statistics come from known when it is
// given, which saves a store read per player; if the read here fails, they stay empty and the rest
// of the profile is still answered.
PlayerProfileModel GameService::Profile(const AccountRow& account, const PlayerProfileViewConstraints& show,
                                        const std::vector<StatisticModel>* known) {
  PlayerProfileModel p;
  p.PlayerId = account.id;
  if (show.ShowDisplayName) p.DisplayName = account.displayName;
  if (show.ShowAvatarUrl) p.AvatarUrl = account.avatarUrl;
  if (show.ShowLocations) p.Locations.push_back(LocationModel{account.countryCode, {}, {}});
  if (show.ShowStatistics) {
    if (known)
      p.Statistics = *known;
    else if (auto stats = storage_.Statistics(account.id))
      p.Statistics = std::move(*stats);
  }
  return p;
}

Outcome<GetPlayerProfileResult> GameService::GetPlayerProfile(const std::string& caller,
                                                              const GetPlayerProfileRequest& request) {
  // Profiles are public: the leaderboard shows names and avatars of everyone.
  const std::string& who = request.PlayFabId.empty() ? caller : request.PlayFabId;
  if (who.size() > 64) return InvalidParams("PlayFabId is too long");
  auto account = storage_.Account(who);
  if (!account) return StoreFailed();
  if (!*account) return NotFound();
  return GetPlayerProfileResult{Profile(**account, request.ProfileConstraints)};
}

Outcome<GetUserDataResult> GameService::GetUserData(const std::string& caller, const GetUserDataRequest& request) {
  // User data is the player's whole record: only its owner reads it.
  if (!request.PlayFabId.empty() && request.PlayFabId != caller) return NotAuthorized();
  // Each stored key is searched for linearly in Keys, so this bound of 32 also limits the work per
  // record.
  if (request.Keys.size() > Limits::kDataKeys * 2) return InvalidParams("too many Keys");
  auto data = storage_.UserData(caller);
  if (!data) return StoreFailed();
  GetUserDataResult out;
  // No Keys means all data. A requested key that is not stored is left out of the answer rather
  // than reported as an error.
  for (auto& [key, record] : *data)
    if (request.Keys.empty() || std::find(request.Keys.begin(), request.Keys.end(), key) != request.Keys.end())
      out.Data[key] = std::move(record);
  return out;
}

Outcome<UpdateUserDataResult> GameService::UpdateUserData(const std::string& caller,
                                                          const UpdateUserDataRequest& request) {
  if (request.Data.empty()) return InvalidParams("no Data given");
  if (request.Data.size() > Limits::kDataKeys) return InvalidParams("at most 16 keys at once");
  for (const auto& [key, value] : request.Data) {
    if (!PlainText(key, Limits::kDataKey)) return InvalidParams("user data keys must be 1 to 64 characters of text");
    if (value.size() > Limits::kDataValue) return InvalidParams("a user data value is larger than 64 KB");
    // Kept whole or not at all: a database would cut the text at a NUL.
    if (value.find('\0') != std::string::npos || !IsUtf8(value))
      return InvalidParams("a user data value is not UTF-8 text without NUL characters");
  }
  switch (storage_.PutUserData(caller, request.Data, NowIso8601(), Limits::kDataPerPlayer)) {
    case Storage::PutResult::Stored: break;
    case Storage::PutResult::OverQuota:
      return BackendError{400, "DataQuotaExceeded", "a player keeps at most 32 keys and 256 KB of user data"};
    case Storage::PutResult::Failed: return StoreFailed();
  }
  return UpdateUserDataResult{};
}

Outcome<UpdatePlayerStatisticsResult> GameService::UpdatePlayerStatistics(
    const std::string& caller, const UpdatePlayerStatisticsRequest& request) {
  if (request.Statistics.empty()) return InvalidParams("no statistics given");
  if (request.Statistics.size() > Limits::kStatistics) return InvalidParams("at most 10 statistics at once");
  for (const auto& s : request.Statistics)
    if (auto e = CheckStatistic(s)) return *e;
  // The new value replaces the old one.
  if (!storage_.PutStatistics(caller, request.Statistics, NextSerial())) return StoreFailed();
  return UpdatePlayerStatisticsResult{};
}

Outcome<UpdateUserTitleDisplayNameResult> GameService::UpdateUserTitleDisplayName(
    const std::string& caller, const UpdateUserTitleDisplayNameRequest& request) {
  if (auto fault = DisplayNameFault(request.DisplayName, Limits::kDisplayName)) return InvalidParams(*fault);
  if (!storage_.SetDisplayName(caller, request.DisplayName)) return StoreFailed();
  return UpdateUserTitleDisplayNameResult{request.DisplayName};
}

Outcome<UpdateAvatarUrlResult> GameService::UpdateAvatarUrl(const std::string& caller,
                                                            const UpdateAvatarUrlRequest& request) {
  if (request.ImageUrl.size() > Limits::kAvatarUrl || !PlainTextLength(request.ImageUrl))
    return InvalidParams("the avatar URL is too long or not plain text");
  if (!storage_.SetAvatarUrl(caller, request.ImageUrl)) return StoreFailed();
  return UpdateAvatarUrlResult{};
}

PlayerLeaderboardEntry GameService::Entry(const RankedRow& row, int position,
                                          const PlayerProfileViewConstraints& show) {
  PlayerLeaderboardEntry e;
  e.Position = position;
  e.DisplayName = row.account.displayName;
  e.StatValue = row.value;
  e.PlayFabId = row.account.id;
  // Hands over the statistics that came with the row, so building a page makes no store call per
  // player.
  e.Profile = Profile(row.account, show, &row.statistics);
  return e;
}

Outcome<GetLeaderboardResult> GameService::GetLeaderboard(const std::string&, const GetLeaderboardRequest& request) {
  if (auto e = CheckStatisticName(request.StatisticName)) return *e;
  if (request.StartPosition < 0 || request.StartPosition > Limits::kStartPosition)
    return InvalidParams("StartPosition must be from 0 to 1000000");
  if (auto e = CheckCount(request.MaxResultsCount)) return *e;
  auto rows = storage_.Ranking(request.StatisticName, request.StartPosition, request.MaxResultsCount,
                               request.ProfileConstraints.ShowStatistics);
  if (!rows) return StoreFailed();
  GetLeaderboardResult out;
  // Positions count from 0: with StartPosition 20, the third row has i = 2 and gets position 22. A
  // start beyond the last player gives an empty list, not an error.
  for (size_t i = 0; i < rows->size(); ++i)
    out.Leaderboard.push_back(
        Entry((*rows)[i], request.StartPosition + static_cast<int>(i), request.ProfileConstraints));
  return out;
}

Outcome<GetLeaderboardAroundPlayerResult> GameService::GetLeaderboardAroundPlayer(
    const std::string& caller, const GetLeaderboardAroundPlayerRequest& request) {
  const std::string& who = request.PlayFabId.empty() ? caller : request.PlayFabId;
  if (who.size() > 64) return InvalidParams("PlayFabId is too long");
  if (auto e = CheckStatisticName(request.StatisticName)) return *e;
  if (auto e = CheckCount(request.MaxResultsCount)) return *e;
  auto account = storage_.Account(who);
  if (!account) return StoreFailed();
  if (!*account) return NotFound();
  auto standing = storage_.Standing(request.StatisticName, who);
  if (!standing) return StoreFailed();
  GetLeaderboardAroundPlayerResult out;
  if (!standing->posted) {
    // No value, no place on the board: the player's own entry alone, at kNoPosition.
    auto stats = storage_.Statistics(who);
    if (!stats) return StoreFailed();
    out.Leaderboard.push_back(Entry(RankedRow{**account, 0, std::move(*stats)}, kNoPosition, request.ProfileConstraints));
    return out;
  }
  const long long n = request.MaxResultsCount;
  const long long start = std::clamp(standing->ahead - (n - 1) / 2, 0LL, std::max(0LL, standing->total - n));
  const long long listed = std::min(standing->total, start + n) - start;
  auto rows = storage_.Ranking(request.StatisticName, start, listed, request.ProfileConstraints.ShowStatistics);
  if (!rows) return StoreFailed();
  for (size_t i = 0; i < rows->size(); ++i)
    out.Leaderboard.push_back(Entry((*rows)[i], static_cast<int>(start + i), request.ProfileConstraints));
  return out;
}

}  // namespace server
