/*
 * Serves backend calls inside the process by passing them to a BackendService held as a member.
 * Each call first goes through Refuse, then runs the service synchronously on the calling thread,
 * and hands the Outcome to Answer, which gives the callbacks to deliver_ to run later. The only
 * state shared between calls here is session_, set by a successful login and needed by the other
 * calls, so a login has to come first.
 */
#include <filesystem>

#include "platform/backend.h"
#include "platform/engine/time.h"

namespace engine::backend {

namespace {

// Builds the service settings from a directory: "saves" gives "saves/backend.db", and an empty
// dataDir falls back to the current directory.
BackendService::Settings InDataDir(const std::string& dataDir, std::string countryCode) {
  BackendService::Settings s;
  s.path = (std::filesystem::path(dataDir.empty() ? std::string(".") : dataDir) / "backend.db").string();
  s.countryCode = std::move(countryCode);
  std::error_code ec;
  // A "device-id" file in the directory marks an earlier run. An empty dataDir never counts as
  // one, even though its path resolves to ".". Passing ec keeps a failed lookup from throwing; it
  // then reads as false.
  s.existedBefore = !dataDir.empty() && std::filesystem::exists(std::filesystem::path(dataDir) / "device-id", ec);
  return s;
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::string& dataDir, std::string countryCode, Deliver deliver)
    : EmbeddedBackend(InDataDir(dataDir, std::move(countryCode)), std::move(deliver)) {}

// Both constructors end here. An empty deliver is replaced, so Answer can call deliver_ without
// testing it.
EmbeddedBackend::EmbeddedBackend(BackendService::Settings settings, Deliver deliver)
    : service_(std::move(settings)), deliver_(deliver ? std::move(deliver) : NextFrameDelivery()) {}

template <class R>
void EmbeddedBackend::Answer(Outcome<R> outcome, Success<R> onSuccess, Failure onError) {
  // Served now, answered later: callers never see their callback run inside the call.
  deliver_(1, [outcome = std::move(outcome), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
    if (const R* r = std::get_if<R>(&outcome)) {
      if (onSuccess) onSuccess(*r);
    } else if (onError) {
      onError(std::get<BackendError>(outcome));
    }
  });
}

// Returns the error that stops a call, or nullopt to let it go on. Reachability is tested first,
// so a device that is offline and not logged in gets code 0, not 401. Setting followReachability
// to false skips that test.
std::optional<BackendError> EmbeddedBackend::Refuse(bool needsSession) const {
  if (followReachability && Application::internetReachability() == NetworkReachability::NotReachable)
    return BackendError{0, "ConnectionError", "the network is not reachable"};
  if (needsSession && session_.empty()) return BackendError{401, "NotAuthenticated", "no player is logged in"};
  return std::nullopt;
}

void EmbeddedBackend::LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                               Success<LoginResult> onSuccess, Failure onError) {
  // Answer needs its type spelled out here because *e is a plain BackendError, from which R cannot
  // be deduced.
  if (auto e = Refuse(false)) return Answer<LoginResult>(*e, std::move(onSuccess), std::move(onError));
  Outcome<LoginResult> outcome = service_.Login(request);
  // Must happen before outcome is moved from below. The session starts inside this call, so a
  // request made right after it passes Refuse even though the login callback has not run yet. A
  // failed login leaves the previous session_ in place.
  if (const auto* r = std::get_if<LoginResult>(&outcome)) session_ = r->PlayFabId;
  Answer(std::move(outcome), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::GetPlayerProfile(const GetPlayerProfileRequest& request,
                                       Success<GetPlayerProfileResult> onSuccess, Failure onError) {
  if (auto e = Refuse(true)) return Answer<GetPlayerProfileResult>(*e, std::move(onSuccess), std::move(onError));
  // An empty PlayFabId means the logged-in player. Refuse(true) has already ensured that session_
  // is not empty, so who always names somebody.
  const std::string& who = request.PlayFabId.empty() ? session_ : request.PlayFabId;
  Answer(service_.GetPlayerProfile(who, request.ProfileConstraints), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                                  Failure onError) {
  if (auto e = Refuse(true)) return Answer<GetUserDataResult>(*e, std::move(onSuccess), std::move(onError));
  const std::string& who = request.PlayFabId.empty() ? session_ : request.PlayFabId;
  Answer(service_.GetUserData(who, request.Keys), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::UpdateUserData(const UpdateUserDataRequest& request, Success<UpdateUserDataResult> onSuccess,
                                     Failure onError) {
  if (auto e = Refuse(true)) return Answer<UpdateUserDataResult>(*e, std::move(onSuccess), std::move(onError));
  // The update methods pass session_ as the target, so a player can change only their own data
  // through this class.
  Answer(service_.UpdateUserData(session_, request.Data), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                             Success<UpdatePlayerStatisticsResult> onSuccess, Failure onError) {
  if (auto e = Refuse(true))
    return Answer<UpdatePlayerStatisticsResult>(*e, std::move(onSuccess), std::move(onError));
  Answer(service_.UpdatePlayerStatistics(session_, request.Statistics), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                                 Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                                 Failure onError) {
  if (auto e = Refuse(true))
    return Answer<UpdateUserTitleDisplayNameResult>(*e, std::move(onSuccess), std::move(onError));
  Answer(service_.UpdateDisplayName(session_, request.DisplayName), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Success<UpdateAvatarUrlResult> onSuccess,
                                      Failure onError) {
  if (auto e = Refuse(true)) return Answer<UpdateAvatarUrlResult>(*e, std::move(onSuccess), std::move(onError));
  Answer(service_.UpdateAvatarUrl(session_, request.ImageUrl), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::GetLeaderboard(const GetLeaderboardRequest& request, Success<GetLeaderboardResult> onSuccess,
                                     Failure onError) {
  if (auto e = Refuse(true)) return Answer<GetLeaderboardResult>(*e, std::move(onSuccess), std::move(onError));
  // A session is required to get this far, but the service receives only the request, not who is
  // asking.
  Answer(service_.GetLeaderboard(request), std::move(onSuccess), std::move(onError));
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                                 Success<GetLeaderboardAroundPlayerResult> onSuccess,
                                                 Failure onError) {
  if (auto e = Refuse(true))
    return Answer<GetLeaderboardAroundPlayerResult>(*e, std::move(onSuccess), std::move(onError));
  // The player to centre on is resolved here and passed beside the request, whose own PlayFabId
  // may still be empty.
  const std::string& who = request.PlayFabId.empty() ? session_ : request.PlayFabId;
  Answer(service_.GetLeaderboardAroundPlayer(who, request), std::move(onSuccess), std::move(onError));
}

}  // namespace engine::backend
