#pragma once
// The backend over HTTP + JSON: POST /Client/<operation> with the request type's JSON,
// answered with the result type's JSON, or with a BackendError's JSON and its status.
// Every call but the login carries the session ticket in the X-Authorization header.
// GET /MobileGames/time.php answers the current UTC time as ISO 8601 text. With a web
// root, every other GET is a file of that folder.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/RateLimiter.h"
#include "server/StaticFiles.h"
#include "server/TimedCache.h"

namespace server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  int workers = 8;  // threads that read, serve and answer calls; connections cost none
  int maxConnections = 20000;
  int maxConnectionsPerAddress = 256;
  int requestSeconds = 10;  // for a request's head and body, from its first byte
  int idleSeconds = 30;     // a keep-alive connection with no request
  double callsPerSecondPerAddress = 100, burstPerAddress = 200;
  double callsPerSecondPerTicket = 20, burstPerTicket = 40;
  size_t maxBody = 256 * 1024;  // user data of 64 KB may grow when escaped
  bool logEveryCall = false;
  // Proxies (load balancers) whose X-Forwarded-For names the caller: the limits then count
  // the address it names, not the proxy's own, and the proxy's connections are not capped.
  std::vector<std::string> trustedProxies;
  std::string webRoot;  // a folder whose files are served to GETs; empty: none
  GameService::Settings service;
};

class GameServer {
 public:
  GameServer(Storage& storage, ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds the socket; returns the port, or -1 when it cannot.
  int Bind();
  // Serves until Stop(); calls in flight are finished before it returns.
  bool Serve();
  // From any thread.
  void Stop();
  int port() const { return port_; }
  bool running() const;
  // False when the web root given is not a folder or a trusted proxy is not an address.
  bool ok() const { return ok_; }

 private:
  void Routes();
  // `changesBoards`: a call that succeeds makes the boards' pages kept here stale.
  template <class Req, class R>
  void Route(engine::backend::BackendOp op,
             engine::backend::Outcome<R> (GameService::*serve)(const std::string&, const Req&),
             bool changesBoards = false);
  // The player of the call's ticket, or the answer that refuses it.
  std::variant<std::string, http::Response> Caller(const http::Request& req);
  http::Response Board(const http::Request& req);
  http::Response Handle(const http::Request& req);
  template <class Req, class R>
  http::Response Serve(const http::Request& req,
                       engine::backend::Outcome<R> (GameService::*serve)(const std::string&, const Req&));
  http::Response Login(const http::Request& req);
  http::Response File(const http::Request& req);
  // The caller's address: the one a trusted proxy forwards, else the socket's.
  std::string Client(const http::Request& req) const;
  void Maintain();

  ServerOptions options_;
  GameService service_;
  RateLimiter perAddress_, perTicket_;
  StaticFiles files_;
  std::unordered_map<std::string, std::function<http::Response(const http::Request&)>> posts_;  // by path
  TimedCache boards_{std::chrono::seconds(1), 1000};  // request body -> answer
  bool ok_ = true;
  std::unique_ptr<http::HttpServer> http_;
  int port_ = -1;
  std::mutex maintenanceMutex_;
  std::condition_variable maintenanceWake_;
  bool stopping_ = false;
};

}  // namespace server
