#pragma once
// The online game backend client: login with a device id, player profile, user data,
// statistics, leaderboards, display name and avatar URL.
//
// Every call takes a success and an error callback. Neither ever runs inside the call: the
// answer is delivered later, on the main thread (by default on the next frame, through
// Application::RunAfterFrames). Clients remember the player of the last successful login
// (the session); every call but the login acts for that player.
//
// Implementations:
//  - EmbeddedBackend: the default, a backend service inside the game with its own SQLite
//    file, so accounts survive restarts;
//  - TestBackend: scripted answers, delays, held answers released in any order, errors per
//    operation, and a record of every request sent.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine::backend {

// ---- wire types ----

struct BackendError {
  int HttpCode = 0;
  std::string Error;         // short code: "NotAuthenticated", "InvalidParams", ...
  std::string ErrorMessage;  // for people
  std::string GenerateErrorReport() const;
};

struct PlayerProfileViewConstraints {
  bool ShowDisplayName = false;
  bool ShowAvatarUrl = false;
  bool ShowLocations = false;
  bool ShowStatistics = false;
};

struct LocationModel {
  std::string CountryCode;  // two letters, or empty when unknown
  std::string ContinentCode;
  std::string City;
};

struct StatisticModel {
  std::string Name;
  int Value = 0;
};

struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;  // empty when none was ever set
  std::string AvatarUrl;    // empty when none was ever set
  std::vector<LocationModel> Locations;
  std::vector<StatisticModel> Statistics;
};

struct LoginWithAndroidDeviceIDRequest {
  std::string AndroidDeviceId;
  bool CreateAccount = false;
};
struct LoginResult {
  std::string PlayFabId;
  bool NewlyCreated = false;
};

struct GetPlayerProfileRequest {
  std::string PlayFabId;  // empty: the logged-in player
  PlayerProfileViewConstraints ProfileConstraints;
};
struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

struct UserDataRecord {
  std::string Value;
  std::string LastUpdated;  // UTC, ISO 8601
};
struct GetUserDataRequest {
  std::string PlayFabId;          // empty: the logged-in player
  std::vector<std::string> Keys;  // empty: all keys
};
struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
};

struct UpdateUserDataRequest {
  std::map<std::string, std::string> Data;
};
struct UpdateUserDataResult {};

struct StatisticUpdate {
  std::string StatisticName;
  int Value = 0;
  std::optional<std::uint32_t> Version;
};
struct UpdatePlayerStatisticsRequest {
  std::vector<StatisticUpdate> Statistics;
};
struct UpdatePlayerStatisticsResult {};

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};
struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};

struct UpdateAvatarUrlRequest {
  std::string ImageUrl;
};
struct UpdateAvatarUrlResult {};

struct PlayerLeaderboardEntry {
  // A player who never posted the statistic has no place on its board.
  static constexpr int kNoPosition = -1;
  int Position = 0;  // 0-based, or kNoPosition
  std::string DisplayName;
  int StatValue = 0;
  std::string PlayFabId;
  PlayerProfileModel Profile;  // filled as the request's constraints ask
};

struct GetLeaderboardRequest {
  std::string StatisticName;
  int StartPosition = 0;
  int MaxResultsCount = 10;
  PlayerProfileViewConstraints ProfileConstraints;
};
struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
};

struct GetLeaderboardAroundPlayerRequest {
  std::string StatisticName;
  int MaxResultsCount = 10;
  std::string PlayFabId;  // empty: the logged-in player
  PlayerProfileViewConstraints ProfileConstraints;
};
struct GetLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
};

// The operations, for scripting and for the record of requests.
enum class BackendOp {
  Login,
  GetPlayerProfile,
  GetUserData,
  UpdateUserData,
  UpdatePlayerStatistics,
  UpdateUserTitleDisplayName,
  UpdateAvatarUrl,
  GetLeaderboard,
  GetLeaderboardAroundPlayer,
};
const char* BackendOpName(BackendOp op);

template <class R>
using Success = std::function<void(const R&)>;
using Failure = std::function<void(const BackendError&)>;

// A result or an error, as a service computes it.
template <class R>
using Outcome = std::variant<R, BackendError>;

// ---- the client ----

class BackendClient {
 public:
  virtual ~BackendClient() = default;

  virtual void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                        Success<LoginResult> onSuccess, Failure onError) = 0;
  virtual void GetPlayerProfile(const GetPlayerProfileRequest& request,
                                Success<GetPlayerProfileResult> onSuccess, Failure onError) = 0;
  virtual void GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                           Failure onError) = 0;
  virtual void UpdateUserData(const UpdateUserDataRequest& request,
                              Success<UpdateUserDataResult> onSuccess, Failure onError) = 0;
  virtual void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                      Success<UpdatePlayerStatisticsResult> onSuccess,
                                      Failure onError) = 0;
  virtual void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                          Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                          Failure onError) = 0;
  virtual void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request,
                               Success<UpdateAvatarUrlResult> onSuccess, Failure onError) = 0;
  virtual void GetLeaderboard(const GetLeaderboardRequest& request,
                              Success<GetLeaderboardResult> onSuccess, Failure onError) = 0;
  virtual void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                          Success<GetLeaderboardAroundPlayerResult> onSuccess,
                                          Failure onError) = 0;
};

// The client the game talks to. The program installs one at start-up; with none installed,
// every call fails (on the next frame) with "ServiceUnavailable".
class Backend {
 public:
  static BackendClient& Client();
  // Not owned; pass nullptr to uninstall. Returns the one it replaces.
  static BackendClient* SetClient(BackendClient* client);
};

// How answers reach the main thread. The default runs them at the start of the next frame.
using Deliver = std::function<void(int frames, std::function<void()>)>;
Deliver NextFrameDelivery();

// ---- the backend service: accounts, profiles, user data, statistics, leaderboards ----

// Synchronous and sessionless: every call names its player. Kept in one SQLite file (or in
// memory for ":memory:"). A file SQLite finds corrupt or not a database is set aside (with
// its -wal and -shm) and a fresh one started; any other failure to open it (a full disk, an
// I/O error) leaves it untouched and every call fails for the run. Both are logged.
class BackendService {
 public:
  struct Settings {
    std::string path = ":memory:";
    std::string countryCode;  // reported as the location of every login
    // The folder shows that the game kept data here before: an empty or missing file is
    // then logged as a loss rather than taken as a first run.
    bool existedBefore = false;
  };
  explicit BackendService(Settings settings);
  ~BackendService();
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  const Settings& settings() const { return settings_; }
  void SetCountryCode(std::string code) { settings_.countryCode = std::move(code); }
  bool healthy() const { return db_ != nullptr; }

  Outcome<LoginResult> Login(const LoginWithAndroidDeviceIDRequest& request);
  Outcome<GetPlayerProfileResult> GetPlayerProfile(const std::string& playerId,
                                                   const PlayerProfileViewConstraints& show);
  Outcome<GetUserDataResult> GetUserData(const std::string& playerId, const std::vector<std::string>& keys);
  Outcome<UpdateUserDataResult> UpdateUserData(const std::string& playerId,
                                               const std::map<std::string, std::string>& data);
  Outcome<UpdatePlayerStatisticsResult> UpdatePlayerStatistics(const std::string& playerId,
                                                               const std::vector<StatisticUpdate>& stats);
  Outcome<UpdateUserTitleDisplayNameResult> UpdateDisplayName(const std::string& playerId,
                                                              const std::string& name);
  Outcome<UpdateAvatarUrlResult> UpdateAvatarUrl(const std::string& playerId, const std::string& url);
  Outcome<GetLeaderboardResult> GetLeaderboard(const GetLeaderboardRequest& request);
  Outcome<GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(const std::string& playerId,
                                                                       const GetLeaderboardAroundPlayerRequest& request);

  // Longest display name accepted, in characters.
  static constexpr int kMaxDisplayName = 25;

 private:
  struct Ranked {
    std::string id;
    int value;
  };
  int Open();  // the SQLite code of the first failure, or SQLITE_OK
  int Exec(const char* sql);
  bool AccountExists(const std::string& playerId);
  std::vector<Ranked> Ranking(const std::string& statistic);
  PlayerLeaderboardEntry Entry(const Ranked& r, int position, const PlayerProfileViewConstraints& show);
  Settings settings_;
  ::sqlite3* db_ = nullptr;
  long long statSerial_ = 0;
};

// ---- the embedded backend (the default client) ----

// Answers from a BackendService in this process. Requests are served when they are made;
// their answers are delivered later. While the device reports no network reachability every
// call fails with "ConnectionError", as a remote service would.
class EmbeddedBackend : public BackendClient {
 public:
  // dataDir/backend.db; countryCode is the location reported for the player (`--country`).
  EmbeddedBackend(const std::string& dataDir, std::string countryCode, Deliver deliver = NextFrameDelivery());
  explicit EmbeddedBackend(BackendService::Settings settings, Deliver deliver = NextFrameDelivery());

  BackendService& service() { return service_; }
  const std::string& sessionPlayer() const { return session_; }
  // Whether calls honour the device's reachability (on by default).
  bool followReachability = true;

  void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                Success<LoginResult> onSuccess, Failure onError) override;
  void GetPlayerProfile(const GetPlayerProfileRequest& request,
                        Success<GetPlayerProfileResult> onSuccess, Failure onError) override;
  void GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                   Failure onError) override;
  void UpdateUserData(const UpdateUserDataRequest& request, Success<UpdateUserDataResult> onSuccess,
                      Failure onError) override;
  void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                              Success<UpdatePlayerStatisticsResult> onSuccess, Failure onError) override;
  void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                  Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                  Failure onError) override;
  void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Success<UpdateAvatarUrlResult> onSuccess,
                       Failure onError) override;
  void GetLeaderboard(const GetLeaderboardRequest& request, Success<GetLeaderboardResult> onSuccess,
                      Failure onError) override;
  void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                  Success<GetLeaderboardAroundPlayerResult> onSuccess,
                                  Failure onError) override;

 private:
  template <class R>
  void Answer(Outcome<R> outcome, Success<R> onSuccess, Failure onError);
  std::optional<BackendError> Refuse(bool needsSession) const;
  BackendService service_;
  Deliver deliver_;
  std::string session_;
};

// ---- the test backend ----

// Serves from an in-memory BackendService unless told otherwise. Per operation it can fail the
// next calls, answer the next calls with a given result, delay answers by frames, or hold them
// until the test releases them in the order it likes. Every request is recorded. Reachability
// is ignored: tests decide the network's behaviour here.
class TestBackend : public BackendClient {
 public:
  explicit TestBackend(Deliver deliver = NextFrameDelivery());

  BackendService& service() { return service_; }
  const std::string& sessionPlayer() const { return session_; }

  // The next `times` calls of op fail with `error` (times < 0: every call from now on).
  void Fail(BackendOp op, BackendError error = {0, "ServiceUnavailable", "scripted failure"}, int times = 1);
  // The next call of the operation answering R gets `result` instead of the service's answer.
  template <class R>
  void Respond(R result);
  // Answers of op arrive this many frames after the request (default 1, at least 1).
  void SetDelay(BackendOp op, int frames);
  // Answers of op wait until released.
  void Hold(BackendOp op, bool hold = true);
  int HeldCount(BackendOp op) const;
  int HeldCount() const;
  // Delivers, right now, the oldest held answer of op (or the one at `index` among them);
  // returns false when there is none.
  bool Release(BackendOp op, int index = 0);
  // Delivers every held answer, newest first when `reversed`.
  void ReleaseAll(bool reversed = false);
  // Drops every scripted failure, response, delay and hold.
  void ClearScript();

  // What was sent, in order.
  std::vector<BackendOp> calls;
  std::vector<LoginWithAndroidDeviceIDRequest> loginRequests;
  std::vector<GetPlayerProfileRequest> profileRequests;
  std::vector<GetUserDataRequest> getUserDataRequests;
  std::vector<UpdateUserDataRequest> updateUserDataRequests;
  std::vector<UpdatePlayerStatisticsRequest> statisticsRequests;
  std::vector<UpdateUserTitleDisplayNameRequest> displayNameRequests;
  std::vector<UpdateAvatarUrlRequest> avatarRequests;
  std::vector<GetLeaderboardRequest> leaderboardRequests;
  std::vector<GetLeaderboardAroundPlayerRequest> aroundPlayerRequests;
  int CallCount(BackendOp op) const;

  void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                Success<LoginResult> onSuccess, Failure onError) override;
  void GetPlayerProfile(const GetPlayerProfileRequest& request,
                        Success<GetPlayerProfileResult> onSuccess, Failure onError) override;
  void GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                   Failure onError) override;
  void UpdateUserData(const UpdateUserDataRequest& request, Success<UpdateUserDataResult> onSuccess,
                      Failure onError) override;
  void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                              Success<UpdatePlayerStatisticsResult> onSuccess, Failure onError) override;
  void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                  Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                  Failure onError) override;
  void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Success<UpdateAvatarUrlResult> onSuccess,
                       Failure onError) override;
  void GetLeaderboard(const GetLeaderboardRequest& request, Success<GetLeaderboardResult> onSuccess,
                      Failure onError) override;
  void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                  Success<GetLeaderboardAroundPlayerResult> onSuccess,
                                  Failure onError) override;

 private:
  template <class R>
  struct Responses {
    std::deque<R> next;
  };
  struct Script {
    std::deque<BackendError> failures;
    std::optional<BackendError> failAlways;
    int delay = 1;
    bool hold = false;
  };
  struct HeldAnswer {
    BackendOp op;
    std::function<void()> deliver;
  };
  template <class R>
  Responses<R>& ResponsesFor();
  template <class R>
  void Answer(BackendOp op, const std::function<Outcome<R>()>& serve, Success<R> onSuccess, Failure onError);
  std::optional<BackendError> TakeFailure(BackendOp op);

  BackendService service_;
  Deliver deliver_;
  std::string session_;
  std::map<BackendOp, Script> scripts_;
  std::vector<HeldAnswer> held_;
  std::tuple<Responses<LoginResult>, Responses<GetPlayerProfileResult>, Responses<GetUserDataResult>,
             Responses<UpdateUserDataResult>, Responses<UpdatePlayerStatisticsResult>,
             Responses<UpdateUserTitleDisplayNameResult>, Responses<UpdateAvatarUrlResult>,
             Responses<GetLeaderboardResult>, Responses<GetLeaderboardAroundPlayerResult>>
      responses_;
};

template <class R>
TestBackend::Responses<R>& TestBackend::ResponsesFor() {
  return std::get<Responses<R>>(responses_);
}

template <class R>
void TestBackend::Respond(R result) {
  ResponsesFor<R>().next.push_back(std::move(result));
}

}  // namespace engine::backend
