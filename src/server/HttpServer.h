#pragma once
// The server's HTTP layer, event-driven on Boost.Asio and Boost.Beast: `workers` threads each
// run a loop that waits on its share of the sockets at once, so an idle or slow connection
// costs a socket and its buffers, never a thread. A call is served on its connection's loop
// (no hand-over between threads); while it waits for the store, the other loops go on with
// everyone else's connections. A request's head and body must arrive within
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
  int workers = 8;  // threads, each with its loop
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
