#pragma once
// The backend over HTTP + JSON: POST /Client/<operation> with the request type's JSON,
// answered with the result type's JSON, or with a BackendError's JSON and its status.
// Every call but the login carries the session ticket in the X-Authorization header.
// GET /MobileGames/time.php answers the current UTC time as ISO 8601 text. With a web
// root, every other GET is a file of that folder. A refused call is answered only once its
// body has been read, so the connection stays usable.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/GameService.h"
#include "server/RateLimiter.h"
#include "server/StaticFiles.h"

namespace httplib {
class Server;
struct Request;
struct Response;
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
  // Proxies (load balancers) whose X-Forwarded-For names the caller: the limits then count
  // the address it names, not the proxy's own.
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
  // The caller's address: the one a trusted proxy forwards, else the socket's.
  std::string Client(const httplib::Request& req) const;
  // False (with the answer made) when the caller's address has called too often.
  bool Admit(const httplib::Request& req, httplib::Response& res);
  void Maintain();
  template <class Req, class R>
  void Route(engine::backend::BackendOp op,
             engine::backend::Outcome<R> (GameService::*serve)(const std::string&, const Req&));

  ServerOptions options_;
  GameService service_;
  RateLimiter perAddress_, perTicket_;
  StaticFiles files_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = -1;
  bool ok_ = true;
  std::mutex maintenanceMutex_;
  std::condition_variable maintenanceWake_;
  bool stopping_ = false;
};

}  // namespace server
