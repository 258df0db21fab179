#include "platform/backend/HttpBackend.h"

#include "platform/backend/wire_json.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"

namespace engine::backend {

using nlohmann::json;

namespace {

BackendError ConnectionError(int status, std::string message) {
  return BackendError{status, "ConnectionError", std::move(message)};
}

// What an answer means: the result, the server's error, or a connection error when it
// cannot be read.
template <class R>
std::variant<R, BackendError> Read(const HttpAnswer& res, json* body = nullptr) {
  if (res.status == 0) return ConnectionError(0, "the server did not answer: " + res.error);
  try {
    json j = json::parse(res.body);
    if (!j.is_object()) throw std::invalid_argument("not an object");
    if (res.status == 200) {
      R r = j.get<R>();
      if (body) *body = std::move(j);
      return r;
    }
    BackendError e = j.get<BackendError>();
    if (e.Error.empty()) throw std::invalid_argument("no error code");
    e.HttpCode = res.status;
    return e;
  } catch (const std::exception&) {
    return ConnectionError(res.status, "the server's answer could not be read");
  }
}

}  // namespace

bool HttpBackend::UsableUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string HttpBackend::Trimmed(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

HttpBackend::HttpBackend(Settings settings, std::unique_ptr<HttpTransport> transport, Post post)
    : settings_(std::move(settings)),
      post_(post ? std::move(post) : Post([](std::function<void()> fn) { Application::PostToMainThread(std::move(fn)); })),
      transport_(std::move(transport)) {
  settings_.url = Trimmed(settings_.url);
  if (!UsableUrl(settings_.url))
    Debug::LogError("Backend: \"" + settings_.url + "\" is not an http:// or https:// address; every call will fail");
}

HttpBackend::~HttpBackend() { transport_.reset(); }

std::string HttpBackend::sessionPlayer() const {
  std::lock_guard lock(mutex_);
  return session_;
}

template <class R>
void HttpBackend::Deliver(std::variant<R, BackendError> outcome, Success<R> onSuccess, Failure onError) {
  // Reached from the caller's thread for refusals and from the worker for answers; both take the
  // same route. The closure does not capture this, so it can run after the backend is destroyed.
  post_([outcome = std::move(outcome), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
    if (const R* r = std::get_if<R>(&outcome)) {
      if (onSuccess) onSuccess(*r);
    } else if (onError) {
      onError(std::get<BackendError>(outcome));
    }
  });
}

std::optional<BackendError> HttpBackend::Refuse(bool needsSession) const {
  if (!UsableUrl(settings_.url)) return ConnectionError(0, "no usable server address");
  if (followReachability && Application::internetReachability() == NetworkReachability::NotReachable)
    return ConnectionError(0, "the network is not reachable");
  std::lock_guard lock(mutex_);
  // The ticket appears only when the worker has read the login answer. A call made while the login
  // is still queued is therefore refused with 401, so callers wait for the login's callback.
  if (needsSession && ticket_.empty()) return BackendError{401, "NotAuthenticated", "no player is logged in"};
  return std::nullopt;
}

template <class Req, class R>
void HttpBackend::Call(BackendOp op, const Req& request, Success<R> onSuccess, Failure onError) {
  const bool login = op == BackendOp::Login;
  if (auto e = Refuse(!login)) return Deliver<R>(*e, std::move(onSuccess), std::move(onError));
  auto headers = [this, login] {
    HttpHeaders h;
    if (login) {
      if (!settings_.countryCode.empty()) h.emplace_back("X-Country-Code", settings_.countryCode);
    } else {
      std::lock_guard lock(mutex_);
      h.emplace_back(kTicketHeader, ticket_);
    }
    return h;
  };
  transport_->Send("POST", WirePath(op), headers, json(request).dump(),
                   [this, login, onSuccess = std::move(onSuccess), onError = std::move(onError)](HttpAnswer res) mutable {
    json answer;
    std::variant<R, BackendError> outcome = Read<R>(res, login ? &answer : nullptr);
    if (login && std::holds_alternative<R>(outcome)) {
      const auto ticket = answer.find(kTicketMember);
      if (ticket == answer.end() || !ticket->is_string() || ticket->get<std::string>().empty()) {
        outcome = ConnectionError(200, "the login answer carries no session");
      } else {
        std::lock_guard lock(mutex_);
        ticket_ = ticket->get<std::string>();
        if constexpr (std::is_same_v<R, LoginResult>) session_ = std::get<R>(outcome).PlayFabId;
      }
    }
    Deliver<R>(std::move(outcome), std::move(onSuccess), std::move(onError));
  });
}

void HttpBackend::GetText(const std::string& path, Success<std::string> onSuccess, Failure onError) {
  if (auto e = Refuse(false)) return Deliver<std::string>(*e, std::move(onSuccess), std::move(onError));
  transport_->Send("GET", path, {}, {},
                   [this, onSuccess = std::move(onSuccess), onError = std::move(onError)](HttpAnswer res) mutable {
    std::variant<std::string, BackendError> outcome = std::string();
    if (res.status == 0)
      outcome = ConnectionError(0, "the server did not answer: " + res.error);
    else if (res.status != 200)
      outcome = BackendError{res.status, "ProtocolError", "the server answered " + std::to_string(res.status)};
    else
      outcome = std::move(res.body);
    Deliver<std::string>(std::move(outcome), std::move(onSuccess), std::move(onError));
  });
}

void HttpBackend::LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                           Success<LoginResult> onSuccess, Failure onError) {
  // The op selects the path and, being Login, lifts the session requirement in Call. The methods
  // below differ only in op and types, and all need a ticket.
  Call(BackendOp::Login, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::GetPlayerProfile(const GetPlayerProfileRequest& request, Success<GetPlayerProfileResult> onSuccess,
                                   Failure onError) {
  Call(BackendOp::GetPlayerProfile, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                              Failure onError) {
  Call(BackendOp::GetUserData, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::UpdateUserData(const UpdateUserDataRequest& request, Success<UpdateUserDataResult> onSuccess,
                                 Failure onError) {
  Call(BackendOp::UpdateUserData, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                         Success<UpdatePlayerStatisticsResult> onSuccess, Failure onError) {
  Call(BackendOp::UpdatePlayerStatistics, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                             Success<UpdateUserTitleDisplayNameResult> onSuccess, Failure onError) {
  Call(BackendOp::UpdateUserTitleDisplayName, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Success<UpdateAvatarUrlResult> onSuccess,
                                  Failure onError) {
  Call(BackendOp::UpdateAvatarUrl, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::GetLeaderboard(const GetLeaderboardRequest& request, Success<GetLeaderboardResult> onSuccess,
                                 Failure onError) {
  Call(BackendOp::GetLeaderboard, request, std::move(onSuccess), std::move(onError));
}
void HttpBackend::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                             Success<GetLeaderboardAroundPlayerResult> onSuccess, Failure onError) {
  // An empty PlayFabId is not replaced by session_ here, unlike in EmbeddedBackend; the request is
  // serialised as given.
  Call(BackendOp::GetLeaderboardAroundPlayer, request, std::move(onSuccess), std::move(onError));
}

}  // namespace engine::backend
