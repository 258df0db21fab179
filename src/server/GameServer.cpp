#include "server/GameServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>

#include "platform/backend/wire_json.h"
#include "server/BodyChecks.h"
#include "server/Crypto.h"
#include "server/Log.h"

namespace server {

using namespace engine::backend;
using nlohmann::json;

namespace {

void Answer(httplib::Response& res, const BackendError& e) {
  res.status = e.HttpCode > 0 ? e.HttpCode : 500;
  res.set_content(json(e).dump(), "application/json");
}

template <class R>
void Answer(httplib::Response& res, const Outcome<R>& outcome) {
  if (const auto* e = std::get_if<BackendError>(&outcome)) return Answer(res, *e);
  res.status = 200;
  res.set_content(json(std::get<R>(outcome)).dump(), "application/json");
}

// The request type from the body; an error answer when it is not the right JSON.
template <class Req>
std::optional<Req> Parse(const httplib::Request& req, httplib::Response& res) {
  try {
    const json body = json::parse(req.body);
    if (!body.is_object()) throw std::invalid_argument("not an object");
    if (auto fault = BodyFault(body)) {
      Answer(res, InvalidParams(*fault));
      return std::nullopt;
    }
    return body.get<Req>();
  } catch (const std::exception&) {
    Answer(res, InvalidParams("the body is not a JSON object of the request's fields"));
    return std::nullopt;
  }
}

BackendError TooMany() { return BackendError{429, "TooManyRequests", "slow down"}; }

// An IP address in its one canonical text, or empty when `text` is none.
std::string CanonicalAddress(const std::string& text) {
  unsigned char raw[sizeof(in6_addr)];
  char out[INET6_ADDRSTRLEN];
  if (inet_pton(AF_INET, text.c_str(), raw) == 1 && inet_ntop(AF_INET, raw, out, sizeof out)) return out;
  if (inet_pton(AF_INET6, text.c_str(), raw) == 1 && inet_ntop(AF_INET6, raw, out, sizeof out)) return out;
  return {};
}

std::string Country(const httplib::Request& req) {
  const std::string c = req.get_header_value("X-Country-Code");
  if (c.size() == 2 && std::isupper(static_cast<unsigned char>(c[0])) && std::isupper(static_cast<unsigned char>(c[1])))
    return c;
  return {};
}

const char* StatusText(int status) {
  switch (status) {
    case 404: return "no such operation";
    case 405: return "method not allowed";
    case 413: return "the request body is too large";
    case 414: return "the request line is too long";
    default: return "the request could not be served";
  }
}

// The HTTP library listens with a backlog of 5: a burst of players connecting at once would
// have their connections dropped and retried a second later. Listening again on the same
// socket raises the backlog; the library does not hand out its socket, so find it by port.
void WidenBacklog(int port) {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return;
  while (const dirent* e = readdir(fds)) {
    const int fd = std::atoi(e->d_name);
    int listening = 0;
    socklen_t len = sizeof listening;
    if (fd <= 2 || getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) != 0 || !listening) continue;
    sockaddr_storage addr{};
    socklen_t alen = sizeof addr;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &alen) != 0) continue;
    const int bound = addr.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port)
                      : addr.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                                                   : -1;
    if (bound == port) ::listen(fd, SOMAXCONN);
  }
  closedir(fds);
}

}  // namespace

GameServer::GameServer(Storage& storage, ServerOptions options)
    : options_(std::move(options)),
      service_(storage, options_.service),
      perAddress_(options_.callsPerSecondPerAddress, options_.burstPerAddress),
      perTicket_(options_.callsPerSecondPerTicket, options_.burstPerTicket),
      files_(options_.webRoot),
      http_(std::make_unique<httplib::Server>()) {
  ok_ = files_.ok();
  for (auto& proxy : options_.trustedProxies) {
    proxy = CanonicalAddress(proxy);
    ok_ = ok_ && !proxy.empty();
  }
  auto& s = *http_;
  const size_t workers = static_cast<size_t>(std::max(1, options_.workers));
  s.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  // Without it keep-alive calls wait on Nagle's algorithm and run 200 times slower.
  s.set_tcp_nodelay(true);
  s.set_payload_max_length(options_.maxBody);
  s.set_read_timeout(5);
  s.set_write_timeout(5);
  s.set_keep_alive_timeout(2);
  s.set_keep_alive_max_count(1000);
  s.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    // Our own answers carry their JSON already; fill in those the HTTP layer made.
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    Answer(res, BackendError{res.status, res.status == 413 ? "InvalidParams" : "InvalidRequest", StatusText(res.status)});
    return httplib::Server::HandlerResponse::Handled;
  }));
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Answer(res, BackendError{500, "InternalServerError", "the call failed"});
  });
  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    // Never the headers or the body: they carry tickets and device ids.
    if (options_.logEveryCall || res.status >= 400) {
      const std::string client = Client(req);
      LogFor(client, Escaped(client, 64) + " " + Escaped(req.method, 16) + " " + Escaped(req.path, 128) + " " +
                         std::to_string(res.status));
    }
  });
  Routes();
}

GameServer::~GameServer() = default;

std::string GameServer::Client(const httplib::Request& req) const {
  const auto& trusted = options_.trustedProxies;
  if (trusted.empty() || std::find(trusted.begin(), trusted.end(), CanonicalAddress(req.remote_addr)) == trusted.end())
    return req.remote_addr;
  // The proxy appends the address it saw: the last entry, whatever the caller put before it.
  const std::string forwarded = req.get_header_value("X-Forwarded-For");
  const size_t comma = forwarded.rfind(',');
  std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
  last.erase(0, last.find_first_not_of(" \t"));
  last.erase(last.find_last_not_of(" \t") + 1);
  const std::string address = CanonicalAddress(last);
  return address.empty() ? req.remote_addr : address;
}

bool GameServer::Admit(const httplib::Request& req, httplib::Response& res) {
  // Here, after the body has been read, so that the next call on the connection is whole.
  if (perAddress_.Allow("a:" + Client(req))) return true;
  Answer(res, TooMany());
  return false;
}

void GameServer::Maintain() {
  std::unique_lock lock(maintenanceMutex_);
  while (!maintenanceWake_.wait_for(lock, std::chrono::seconds(30), [&] { return stopping_; })) {
    lock.unlock();
    service_.DropExpiredSessions();
    FlushLogSummaries();
    lock.lock();
  }
}

template <class Req, class R>
void GameServer::Route(BackendOp op, Outcome<R> (GameService::*serve)(const std::string&, const Req&)) {
  http_->Post(WirePath(op), [this, serve](const httplib::Request& req, httplib::Response& res) {
    if (!Admit(req, res)) return;
    const std::string ticket = req.get_header_value(kTicketHeader);
    auto caller = service_.Authenticate(ticket);
    if (const auto* e = std::get_if<BackendError>(&caller)) return Answer(res, *e);
    if (!perTicket_.Allow(Sha256Hex(ticket))) return Answer(res, TooMany());
    auto request = Parse<Req>(req, res);
    if (!request) return;
    Answer(res, (service_.*serve)(std::get<std::string>(caller), *request));
  });
}

void GameServer::Routes() {
  http_->Post(WirePath(BackendOp::Login), [this](const httplib::Request& req, httplib::Response& res) {
    if (!Admit(req, res)) return;
    auto request = Parse<LoginWithAndroidDeviceIDRequest>(req, res);
    if (!request) return;
    auto answer = service_.Login(*request, Country(req));
    if (const auto* e = std::get_if<BackendError>(&answer)) return Answer(res, *e);
    const auto& a = std::get<GameService::LoginAnswer>(answer);
    json body = a.result;
    body[kTicketMember] = a.ticket;
    res.set_content(body.dump(), "application/json");
  });
  Route(BackendOp::GetPlayerProfile, &GameService::GetPlayerProfile);
  Route(BackendOp::GetUserData, &GameService::GetUserData);
  Route(BackendOp::UpdateUserData, &GameService::UpdateUserData);
  Route(BackendOp::UpdatePlayerStatistics, &GameService::UpdatePlayerStatistics);
  Route(BackendOp::UpdateUserTitleDisplayName, &GameService::UpdateUserTitleDisplayName);
  Route(BackendOp::UpdateAvatarUrl, &GameService::UpdateAvatarUrl);
  Route(BackendOp::GetLeaderboard, &GameService::GetLeaderboard);
  Route(BackendOp::GetLeaderboardAroundPlayer, &GameService::GetLeaderboardAroundPlayer);
  http_->Get(kTimePath, [this](const httplib::Request& req, httplib::Response& res) {
    if (!Admit(req, res)) return;
    res.set_header("Cache-Control", "no-store");
    res.set_content(NowIso8601(), "text/plain");
  });
  if (!files_.enabled()) return;
  http_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    if (!Admit(req, res)) return;
    auto file = files_.Find(req.path);
    if (!file) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Cache-Control", "no-cache");
    res.set_header("Content-Type", file->contentType);
    res.body = std::move(file->body);
  });
}

int GameServer::Bind() {
  port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                             : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port_ > 0) WidenBacklog(port_);
  return port_;
}

bool GameServer::Serve() {
  // Expired sessions and ended log floods are dealt with here, never on a player's call.
  std::thread maintenance([this] { Maintain(); });
  const bool served = http_->listen_after_bind();
  {
    std::lock_guard lock(maintenanceMutex_);
    stopping_ = true;
  }
  maintenanceWake_.notify_all();
  maintenance.join();
  return served;
}

void GameServer::Stop() { http_->stop(); }

bool GameServer::running() const { return http_->is_running(); }

}  // namespace server
