/*
 * Turns each backend call into an HTTP request made by one worker thread. Call and GetText run
 * Refuse on the caller's thread, then queue a Job; Work takes jobs in order and runs them on a
 * single client, and each job sends its request, interprets the answer and passes it to Deliver,
 * which posts the callbacks. A successful login stores ticket_ and session_, and later calls send
 * the ticket. The mutex guards the queue, the stop flag, inFlight_ and these two strings, and it
 * is never held during network traffic.
 */
#include "platform/backend/HttpBackend.h"

#include <httplib.h>

#include "platform/backend/wire_json.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"

namespace engine::backend {

using nlohmann::json;

namespace {

BackendError ConnectionError(int status, std::string message) {
  return BackendError{status, "ConnectionError", std::move(message)};
}

// Using rfind with position 0 is a prefix test. Only the scheme is checked, in lower case; a wrong
// host shows up later as a failed call.
bool UsableUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// What an answer means: the result, the server's error, or a connection error when it
// cannot be read.
template <class R>
std::variant<R, BackendError> Read(const httplib::Result& res, json* body = nullptr) {
  // No HTTP answer arrived at all, so there is no status to report and the code is 0.
  if (!res) return ConnectionError(0, "the server did not answer: " + httplib::to_string(res.error()));
  try {
    json j = json::parse(res->body);
    if (!j.is_object()) throw std::invalid_argument("not an object");
    if (res->status == 200) {
      R r = j.get<R>();
      // The raw JSON is handed out only once R has been read from it, so body stays untouched on
      // every failure. Login uses it to find the ticket, which is taken from the JSON and not from
      // R.
      if (body) *body = std::move(j);
      return r;
    }
    BackendError e = j.get<BackendError>();
    // An error object without a code is treated as unreadable. The throw lands in the catch below,
    // as parse and conversion failures do: a 502 with an HTML page becomes a ConnectionError with
    // code 502.
    if (e.Error.empty()) throw std::invalid_argument("no error code");
    // The status of the HTTP answer wins over any code in the body.
    e.HttpCode = res->status;
    return e;
  } catch (const std::exception&) {
    return ConnectionError(res->status, "the server's answer could not be read");
  }
}

}  // namespace

HttpBackend::HttpBackend(Settings settings, Post post)
    : settings_(std::move(settings)),
      post_(post ? std::move(post) : Post([](std::function<void()> fn) { Application::PostToMainThread(std::move(fn)); })) {
  while (!settings_.url.empty() && settings_.url.back() == '/') settings_.url.pop_back();
  if (!UsableUrl(settings_.url))
    Debug::LogError("Backend: \"" + settings_.url + "\" is not an http:// or https:// address; every call will fail");
  // Started last, because Work reads settings_.url without a lock and needs the trimmed value.
  worker_ = std::thread([this] { Work(); });
}

HttpBackend::~HttpBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Calls still waiting are dropped, and neither of their callbacks runs.
    jobs_.clear();
    // A call in flight gives up now rather than at its timeout.
    if (inFlight_) inFlight_->stop();
  }
  wake_.notify_all();
  // The worker uses this object's members until it returns, so they must outlive it. The lock is
  // released before this point, since the worker needs it to finish.
  worker_.join();
}

std::string HttpBackend::sessionPlayer() const {
  std::lock_guard lock(mutex_);
  return session_;
}

void HttpBackend::Work() {
  // The client needs some address even when the configured one is unusable. Refuse turns down
  // every call in that case, so no job ever reaches the placeholder.
  httplib::Client client(UsableUrl(settings_.url) ? settings_.url : std::string("http://invalid.invalid"));
  client.set_tcp_nodelay(true);
  client.set_keep_alive(true);
  // Timeouts are given as seconds plus microseconds: 2500 ms becomes 2 s and 500000 us.
  client.set_connection_timeout(settings_.connectTimeoutMs / 1000, (settings_.connectTimeoutMs % 1000) * 1000);
  client.set_read_timeout(settings_.readTimeoutMs / 1000, (settings_.readTimeoutMs % 1000) * 1000);
  client.set_write_timeout(settings_.readTimeoutMs / 1000, (settings_.readTimeoutMs % 1000) * 1000);
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      // Stopping is checked before the queue, so no further job starts once the destructor has set
      // the flag.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Set under the same lock that removes the job, so the destructor finds a call either in the
      // queue or in flight, never in between.
      inFlight_ = &client;
    }
    // Runs unlocked: callers can keep queueing meanwhile, and login and ticket handling inside the
    // job take the same non-recursive mutex.
    job(client);
    std::lock_guard lock(mutex_);
    // Cleared under the lock so that the destructor cannot stop a client that has already gone out
    // of scope.
    inFlight_ = nullptr;
  }
}

void HttpBackend::Enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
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
  // Serialised before queueing, so the request need not outlive this call.
  std::string body = json(request).dump();
  Enqueue([this, op, login, body = std::move(body), onSuccess = std::move(onSuccess),
           onError = std::move(onError)](httplib::Client& client) mutable {
    httplib::Headers headers;
    {
      std::lock_guard lock(mutex_);
      // Read when the job runs, not when it was queued, so a login completed in between supplies
      // the newer ticket.
      if (!login) headers.emplace(kTicketHeader, ticket_);
    }
    if (login && !settings_.countryCode.empty()) headers.emplace("X-Country-Code", settings_.countryCode);
    const httplib::Result res = client.Post(WirePath(op).c_str(), headers, body, "application/json");
    json answer;
    std::variant<R, BackendError> outcome = Read<R>(res, login ? &answer : nullptr);
    if (login && std::holds_alternative<R>(outcome)) {
      const auto ticket = answer.find(kTicketMember);
      // A 200 login without a non-empty string ticket is turned into an error, because later calls
      // would have nothing to send. Any earlier ticket_ and session_ are kept.
      if (ticket == answer.end() || !ticket->is_string() || ticket->get<std::string>().empty()) {
        outcome = ConnectionError(200, "the login answer carries no session");
      } else {
        std::lock_guard lock(mutex_);
        ticket_ = ticket->get<std::string>();
        // This lambda is compiled for every R, and other result types need not have a PlayFabId,
        // hence the compile-time test. Ticket and player change under one lock.
        if constexpr (std::is_same_v<R, LoginResult>) session_ = std::get<R>(outcome).PlayFabId;
      }
    }
    Deliver<R>(std::move(outcome), std::move(onSuccess), std::move(onError));
  });
}

// Needs no login and sends no ticket. Only status 200 counts as success, and its body is passed on
// unparsed; another status, such as 404, gives a "ProtocolError" carrying that status.
void HttpBackend::GetText(const std::string& path, Success<std::string> onSuccess, Failure onError) {
  if (auto e = Refuse(false)) return Deliver<std::string>(*e, std::move(onSuccess), std::move(onError));
  Enqueue([this, path, onSuccess = std::move(onSuccess), onError = std::move(onError)](httplib::Client& client) mutable {
    const httplib::Result res = client.Get(path.c_str());
    std::variant<std::string, BackendError> outcome = std::string();
    if (!res)
      outcome = ConnectionError(0, "the server did not answer: " + httplib::to_string(res.error()));
    else if (res->status != 200)
      outcome = BackendError{res->status, "ProtocolError", "the server answered " + std::to_string(res->status)};
    else
      outcome = res->body;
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
