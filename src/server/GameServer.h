#pragma once
// The backend over HTTP + JSON: POST /Client/<operation> with the request type's JSON,
// answered with the result type's JSON, or with a BackendError's JSON and its status.
// Every call but the login carries the session ticket in the X-Authorization header.
// GET /MobileGames/time.php answers the current UTC time as ISO 8601 text.

#include <memory>
#include <string>

#include "server/GameService.h"
#include "server/RateLimiter.h"

namespace httplib {
class Server;
}

namespace server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  int workers = 8;
  double callsPerSecondPerAddress = 100, burstPerAddress = 200;
  double callsPerSecondPerTicket = 20, burstPerTicket = 40;
  size_t maxBody = 256 * 1024;  // user data of 64 KB may grow when escaped
  bool logEveryCall = false;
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

 private:
  void Routes();
  template <class Req, class R>
  void Route(engine::backend::BackendOp op,
             engine::backend::Outcome<R> (GameService::*serve)(const std::string&, const Req&));

  ServerOptions options_;
  GameService service_;
  RateLimiter perAddress_, perTicket_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = -1;
};

}  // namespace server
