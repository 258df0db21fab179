#pragma once
// How the HTTP backend's requests travel: sockets of the game's own (SocketTransport.cpp,
// one worker thread) or, in a browser page, the browser's fetch (platform/browser/). Requests
// go out one after another, in the order sent.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::backend {

struct HttpAnswer {
  int status = 0;     // 0: no answer came (error says why)
  std::string body;
  std::string error;
};
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;  // calls not yet answered are dropped
  // `method` is "GET" or "POST"; `headers` is asked as the request goes out (a session
  // ticket given by an earlier answer then rides along); `done` is called once, on any thread.
  virtual void Send(std::string method, std::string path, std::function<HttpHeaders()> headers, std::string body,
                    std::function<void(HttpAnswer)> done) = 0;
};

}  // namespace engine::backend
