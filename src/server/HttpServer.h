#pragma once
// The server's HTTP layer, event-driven on Boost.Asio and Boost.Beast: a few threads wait on
// every socket at once, so an idle or slow connection costs a socket and its buffers, never
// a thread. Handlers run on a pool of their own, so a slow store call never holds up the
// reading of other players' calls. A request's head and body must arrive within
// `requestSeconds` of its first byte (a slow sender cannot hold a connection open by
// dribbling); a keep-alive connection idle for `idleSeconds` is closed; connections are
// capped per address and in all, and past a cap a new connection is closed at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::http {

struct Request {
  std::string method;
  std::string path;  // percent-decoded, without the query
  std::string remote;  // the socket's address
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  // The first header of that name (any case), or empty.
  std::string Header(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct Settings {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  int ioThreads = 2;
  int workers = 8;
  size_t maxBody = 256 * 1024;
  size_t maxHead = 16 * 1024;
  int requestSeconds = 10;
  int idleSeconds = 30;
  int maxConnections = 20000;
  int maxConnectionsPerAddress = 256;
  std::vector<std::string> uncappedAddresses;  // trusted proxies carry many players
};

using Handler = std::function<Response(const Request&)>;
// The answer to a request the HTTP layer refuses itself (400, 413, 431).
using Refusal = std::function<Response(int status)>;
// Called with every answer, for the log.
using Logger = std::function<void(const Request&, const Response&)>;

class HttpServer {
 public:
  HttpServer(Settings settings, Handler handler, Refusal refusal, Logger logger);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and listens; the port, or -1 when it cannot.
  int Bind();
  // Serves until Stop(); calls already handed to a handler are finished first.
  bool Serve();
  // From any thread.
  void Stop();
  bool running() const;
  int connections() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace server::http
