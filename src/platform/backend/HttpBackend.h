#pragma once
// The backend client that talks HTTP + JSON to a dominoes-server (see src/server/). Calls
// are sent one after another, in order, through a transport (by default sockets on a thread
// of the client's own; a browser's fetch in the page), and their answers are posted to the
// main thread, so callers see them as they see the embedded backend's: later, on the main
// thread, never inside the call.
//
// A server that cannot be reached, answers too slowly or answers something unreadable is a
// "ConnectionError" (HttpCode 0, or the status of an unreadable error answer).

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/backend.h"
#include "platform/backend/HttpTransport.h"

namespace engine::backend {

class HttpBackend : public BackendClient {
 public:
  struct Settings {
    std::string url;          // "http://host:port"
    std::string countryCode;  // sent with the login as the player's location
    int connectTimeoutMs = 3000;
    int readTimeoutMs = 5000;
  };
  // How an answer reaches the main thread; by default Application::PostToMainThread.
  using Post = std::function<void(std::function<void()>)>;

  // Over the game's own sockets.
  explicit HttpBackend(Settings settings, Post post = {});
  // Over another transport (the browser's); the timeouts are the transport's business.
  HttpBackend(Settings settings, std::unique_ptr<HttpTransport> transport, Post post = {});
  ~HttpBackend() override;
  HttpBackend(const HttpBackend&) = delete;
  HttpBackend& operator=(const HttpBackend&) = delete;

  const Settings& settings() const { return settings_; }
  // The player of the last successful login; empty before one.
  std::string sessionPlayer() const;
  // Whether calls honour the device's reachability (on by default).
  bool followReachability = true;

  // A GET of a path on the same server, answered with the body as text (the time endpoint).
  void GetText(const std::string& path, Success<std::string> onSuccess, Failure onError);

  void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request, Success<LoginResult> onSuccess,
                                Failure onError) override;
  void GetPlayerProfile(const GetPlayerProfileRequest& request, Success<GetPlayerProfileResult> onSuccess,
                        Failure onError) override;
  void GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                   Failure onError) override;
  void UpdateUserData(const UpdateUserDataRequest& request, Success<UpdateUserDataResult> onSuccess,
                      Failure onError) override;
  void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                              Success<UpdatePlayerStatisticsResult> onSuccess, Failure onError) override;
  void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                  Success<UpdateUserTitleDisplayNameResult> onSuccess, Failure onError) override;
  void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Success<UpdateAvatarUrlResult> onSuccess,
                       Failure onError) override;
  void GetLeaderboard(const GetLeaderboardRequest& request, Success<GetLeaderboardResult> onSuccess,
                      Failure onError) override;
  void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                  Success<GetLeaderboardAroundPlayerResult> onSuccess, Failure onError) override;

 private:
  static bool UsableUrl(const std::string& url);
  static std::string Trimmed(std::string url);  // without trailing slashes
  template <class Req, class R>
  void Call(BackendOp op, const Req& request, Success<R> onSuccess, Failure onError);
  template <class R>
  void Deliver(std::variant<R, BackendError> outcome, Success<R> onSuccess, Failure onError);
  std::optional<BackendError> Refuse(bool needsSession) const;

  Settings settings_;
  Post post_;
  mutable std::mutex mutex_;
  std::string ticket_;
  std::string session_;
  std::unique_ptr<HttpTransport> transport_;  // last: its answers reach the members above
};

}  // namespace engine::backend
