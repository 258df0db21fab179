#include "server/GameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <thread>

#include "platform/backend/wire_json.h"
#include "server/BodyChecks.h"
#include "server/Crypto.h"
#include "server/Log.h"

namespace server {

using namespace engine::backend;
using nlohmann::json;

namespace {

http::Response Answer(const BackendError& e) {
  return http::Response{e.HttpCode > 0 ? e.HttpCode : 500, "application/json", json(e).dump(), {}};
}

template <class R>
http::Response Answer(const Outcome<R>& outcome) {
  if (const auto* e = std::get_if<BackendError>(&outcome)) return Answer(*e);
  return http::Response{200, "application/json", json(std::get<R>(outcome)).dump(), {}};
}

// The request type from the body, or the answer that refuses it.
template <class Req>
std::variant<Req, http::Response> Parse(const http::Request& req) {
  try {
    const json body = json::parse(req.body);
    if (!body.is_object()) throw std::invalid_argument("not an object");
    if (auto fault = BodyFault(body)) return Answer(InvalidParams(*fault));
    return body.get<Req>();
  } catch (const std::exception&) {
    return Answer(InvalidParams("the body is not a JSON object of the request's fields"));
  }
}

std::string Country(const http::Request& req) {
  const std::string c = req.Header("X-Country-Code");
  if (c.size() == 2 && std::isupper(static_cast<unsigned char>(c[0])) && std::isupper(static_cast<unsigned char>(c[1])))
    return c;
  return {};
}

BackendError TooMany() { return BackendError{429, "TooManyRequests", "slow down"}; }

http::Response Refused(int status) {
  switch (status) {
    case 404: return Answer(BackendError{404, "InvalidRequest", "no such operation"});
    case 405: return Answer(BackendError{405, "InvalidRequest", "method not allowed"});
    case 413: return Answer(BackendError{413, "InvalidParams", "the request body is too large"});
    case 431: return Answer(BackendError{431, "InvalidRequest", "the request head is too large"});
    default: return Answer(BackendError{status, "InvalidRequest", "the request could not be read"});
  }
}

// An IP address in its one canonical text, or empty when `text` is none.
std::string CanonicalAddress(const std::string& text) {
  unsigned char raw[sizeof(in6_addr)];
  char out[INET6_ADDRSTRLEN];
  if (inet_pton(AF_INET, text.c_str(), raw) == 1 && inet_ntop(AF_INET, raw, out, sizeof out)) return out;
  if (inet_pton(AF_INET6, text.c_str(), raw) == 1 && inet_ntop(AF_INET6, raw, out, sizeof out)) return out;
  return {};
}

}  // namespace

GameServer::GameServer(Storage& storage, ServerOptions options)
    : options_(std::move(options)),
      service_(storage, options_.service),
      perAddress_(options_.callsPerSecondPerAddress, options_.burstPerAddress),
      perTicket_(options_.callsPerSecondPerTicket, options_.burstPerTicket),
      files_(options_.webRoot) {
  ok_ = files_.ok();
  for (auto& proxy : options_.trustedProxies) {
    proxy = CanonicalAddress(proxy);
    ok_ = ok_ && !proxy.empty();
  }
  Routes();
  http::Settings s;
  s.host = options_.host;
  s.port = options_.port;
  s.workers = std::max(1, options_.workers);
  s.maxBody = options_.maxBody;
  s.requestSeconds = options_.requestSeconds;
  s.idleSeconds = options_.idleSeconds;
  s.maxConnections = options_.maxConnections;
  s.maxConnectionsPerAddress = options_.maxConnectionsPerAddress;
  s.uncappedAddresses = options_.trustedProxies;
  http_ = std::make_unique<http::HttpServer>(
      s, [this](const http::Request& req) { return Handle(req); }, Refused,
      [this](const http::Request& req, const http::Response& res) {
        // Never the headers or the body: they carry tickets and device ids.
        if (!options_.logEveryCall && res.status < 400) return;
        const std::string client = Client(req);
        LogFor(client, Escaped(client, 64) + " " + Escaped(req.method, 16) + " " + Escaped(req.path, 128) + " " +
                           std::to_string(res.status));
      });
}

GameServer::~GameServer() = default;

std::string GameServer::Client(const http::Request& req) const {
  const auto& trusted = options_.trustedProxies;
  if (trusted.empty() || std::find(trusted.begin(), trusted.end(), CanonicalAddress(req.remote)) == trusted.end())
    return req.remote;
  // The proxy appends the address it saw: the last entry, whatever the caller put before it.
  const std::string forwarded = req.Header("X-Forwarded-For");
  const size_t comma = forwarded.rfind(',');
  std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
  last.erase(0, last.find_first_not_of(" \t"));
  last.erase(last.find_last_not_of(" \t") + 1);
  const std::string address = CanonicalAddress(last);
  return address.empty() ? req.remote : address;
}

http::Response GameServer::Handle(const http::Request& req) {
  // The body has been read whole by now, so the next call on the connection is whole too.
  if (!perAddress_.Allow("a:" + Client(req))) return Answer(TooMany());
  if (req.method == "GET") {
    if (req.path == kTimePath) return http::Response{200, "text/plain", NowIso8601(), {{"Cache-Control", "no-store"}}};
    return files_.enabled() ? File(req) : Refused(404);
  }
  if (req.method != "POST") return Refused(405);
  const auto route = posts_.find(req.path);
  return route == posts_.end() ? Refused(404) : route->second(req);
}

template <class Req, class R>
void GameServer::Route(BackendOp op, Outcome<R> (GameService::*serve)(const std::string&, const Req&),
                       bool changesBoards) {
  posts_[WirePath(op)] = [this, serve, changesBoards](const http::Request& req) {
    http::Response res = Serve(req, serve);
    // A post, a name or an avatar of this server's players shows on its boards at once.
    if (changesBoards && res.status == 200) boards_.Clear();
    return res;
  };
}

void GameServer::Routes() {
  posts_[WirePath(BackendOp::Login)] = [this](const http::Request& req) { return Login(req); };
  Route(BackendOp::GetPlayerProfile, &GameService::GetPlayerProfile);
  Route(BackendOp::GetUserData, &GameService::GetUserData);
  Route(BackendOp::UpdateUserData, &GameService::UpdateUserData);
  Route(BackendOp::UpdatePlayerStatistics, &GameService::UpdatePlayerStatistics, true);
  Route(BackendOp::UpdateUserTitleDisplayName, &GameService::UpdateUserTitleDisplayName, true);
  Route(BackendOp::UpdateAvatarUrl, &GameService::UpdateAvatarUrl, true);
  posts_[WirePath(BackendOp::GetLeaderboard)] = [this](const http::Request& req) { return Board(req); };
  Route(BackendOp::GetLeaderboardAroundPlayer, &GameService::GetLeaderboardAroundPlayer);
}

std::variant<std::string, http::Response> GameServer::Caller(const http::Request& req) {
  const std::string ticket = req.Header(kTicketHeader);
  auto caller = service_.Authenticate(ticket);
  if (const auto* e = std::get_if<BackendError>(&caller)) return Answer(*e);
  if (!perTicket_.Allow(Sha256Hex(ticket))) return Answer(TooMany());
  return std::get<std::string>(caller);
}

template <class Req, class R>
http::Response GameServer::Serve(const http::Request& req,
                                 Outcome<R> (GameService::*serve)(const std::string&, const Req&)) {
  auto caller = Caller(req);
  if (auto* refused = std::get_if<http::Response>(&caller)) return std::move(*refused);
  auto request = Parse<Req>(req);
  if (auto* refused = std::get_if<http::Response>(&request)) return std::move(*refused);
  return Answer((service_.*serve)(std::get<std::string>(caller), std::get<Req>(request)));
}

http::Response GameServer::Board(const http::Request& req) {
  // A page of a board is the same for every caller, and the game reads the top ten at every
  // visit of the menu: a page read within the last second is answered as it was.
  auto caller = Caller(req);
  if (auto* refused = std::get_if<http::Response>(&caller)) return std::move(*refused);
  if (auto kept = boards_.Find(req.body)) return http::Response{200, "application/json", std::move(*kept), {}};
  auto request = Parse<GetLeaderboardRequest>(req);
  if (auto* refused = std::get_if<http::Response>(&request)) return std::move(*refused);
  http::Response res = Answer(service_.GetLeaderboard(std::get<std::string>(caller), std::get<GetLeaderboardRequest>(request)));
  if (res.status == 200) boards_.Keep(req.body, res.body);
  return res;
}

http::Response GameServer::Login(const http::Request& req) {
  auto request = Parse<LoginWithAndroidDeviceIDRequest>(req);
  if (auto* refused = std::get_if<http::Response>(&request)) return std::move(*refused);
  auto answer = service_.Login(std::get<LoginWithAndroidDeviceIDRequest>(request), Country(req));
  if (const auto* e = std::get_if<BackendError>(&answer)) return Answer(*e);
  const auto& a = std::get<GameService::LoginAnswer>(answer);
  json body = a.result;
  body[kTicketMember] = a.ticket;
  return http::Response{200, "application/json", body.dump(), {}};
}

http::Response GameServer::File(const http::Request& req) {
  auto file = files_.Find(req.path);
  if (!file) return http::Response{404, "text/plain", "not found", {}};
  return http::Response{200, file->contentType, std::move(file->body),
                        {{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-cache"}}};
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

int GameServer::Bind() {
  port_ = http_->Bind();
  return port_;
}

bool GameServer::Serve() {
  // Expired sessions and ended log floods are dealt with here, never on a player's call.
  std::thread maintenance([this] { Maintain(); });
  const bool served = http_->Serve();
  {
    std::lock_guard lock(maintenanceMutex_);
    stopping_ = true;
  }
  maintenanceWake_.notify_all();
  maintenance.join();
  return served;
}

void GameServer::Stop() { http_->Stop(); }

bool GameServer::running() const { return http_->running(); }

}  // namespace server
