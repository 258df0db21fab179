#include "platform/backend.h"

#include "platform/engine/time.h"

namespace engine::backend {

// Code 400 with "InvalidParams" and the text "no name" gives "InvalidParams (400): no name". Parts
// that are unset are left out, so a default error reads just "UnknownError".
std::string BackendError::GenerateErrorReport() const {
  std::string report = Error.empty() ? std::string("UnknownError") : Error;
  if (HttpCode != 0) report += " (" + std::to_string(HttpCode) + ")";
  if (!ErrorMessage.empty()) report += ": " + ErrorMessage;
  return report;
}

const char* BackendOpName(BackendOp op) {
  switch (op) {
    // The login's name is longer than its enumerator; the others match theirs.
    case BackendOp::Login: return "LoginWithAndroidDeviceID";
    case BackendOp::GetPlayerProfile: return "GetPlayerProfile";
    case BackendOp::GetUserData: return "GetUserData";
    case BackendOp::UpdateUserData: return "UpdateUserData";
    case BackendOp::UpdatePlayerStatistics: return "UpdatePlayerStatistics";
    case BackendOp::UpdateUserTitleDisplayName: return "UpdateUserTitleDisplayName";
    case BackendOp::UpdateAvatarUrl: return "UpdateAvatarUrl";
    case BackendOp::GetLeaderboard: return "GetLeaderboard";
    case BackendOp::GetLeaderboardAroundPlayer: return "GetLeaderboardAroundPlayer";
  }
  return "Unknown";
}

Deliver NextFrameDelivery() {
  return [](int frames, std::function<void()> fn) {
    // Zero or negative counts become 1, which keeps the promise that no callback runs inside the
    // call that asked for it.
    Application::RunAfterFrames(frames < 1 ? 1 : frames, std::move(fn));
  };
}

namespace {

// Stands in while no client is installed: every call fails, still on a later frame.
class UnavailableClient : public BackendClient {
 public:
  // Shared by all the overrides, which drop the success callback because it can never be used.
  // Without an error callback nothing is scheduled.
  static void Refuse(Failure onError) {
    if (!onError) return;
    NextFrameDelivery()(1, [onError] {
      onError(BackendError{503, "ServiceUnavailable", "no backend client is installed"});
    });
  }
  void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest&, Success<LoginResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void GetPlayerProfile(const GetPlayerProfileRequest&, Success<GetPlayerProfileResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void GetUserData(const GetUserDataRequest&, Success<GetUserDataResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void UpdateUserData(const UpdateUserDataRequest&, Success<UpdateUserDataResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest&, Success<UpdatePlayerStatisticsResult>,
                              Failure e) override {
    Refuse(std::move(e));
  }
  void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest&,
                                  Success<UpdateUserTitleDisplayNameResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void UpdateAvatarUrl(const UpdateAvatarUrlRequest&, Success<UpdateAvatarUrlResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void GetLeaderboard(const GetLeaderboardRequest&, Success<GetLeaderboardResult>, Failure e) override {
    Refuse(std::move(e));
  }
  void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest&,
                                  Success<GetLeaderboardAroundPlayerResult>, Failure e) override {
    Refuse(std::move(e));
  }
};

// Built on first use, so it is ready even for calls made during static initialisation.
UnavailableClient& Unavailable() {
  static UnavailableClient client;
  return client;
}

BackendClient* g_client = nullptr;

}  // namespace

// Looked up anew on each call; a reference kept by the caller does not follow a later SetClient.
BackendClient& Backend::Client() { return g_client ? *g_client : Unavailable(); }

// Returning the previous client lets a caller put its own in place for a while and restore the old
// one afterwards.
BackendClient* Backend::SetClient(BackendClient* client) {
  BackendClient* previous = g_client;
  g_client = client;
  return previous;
}

}  // namespace engine::backend
