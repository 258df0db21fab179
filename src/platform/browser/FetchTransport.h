#pragma once
// The HTTP backend's and the web client's requests through the browser's fetch, to the
// page's own server. Requests go out one after another, each given up after a timeout;
// answers come back on the main thread, after the call that sent them.

#include <deque>
#include <memory>
#include <string>

#include "platform/backend/HttpTransport.h"
#include "platform/web.h"

namespace engine::browser {

class FetchTransport : public backend::HttpTransport {
 public:
  FetchTransport(std::string origin, int timeoutMs);
  ~FetchTransport() override;
  void Send(std::string method, std::string path, std::function<backend::HttpHeaders()> headers, std::string body,
            std::function<void(backend::HttpAnswer)> done) override;

  struct Request;
  // The fetch in flight has ended: the next request goes out.
  void AnswerArrived();

 private:
  void Next();
  std::string origin_;
  int timeoutMs_;
  std::deque<std::unique_ptr<Request>> waiting_;
  bool inFlight_ = false;
  std::shared_ptr<FetchTransport*> self_;  // what an answer arriving after us finds empty
};

// GETs of the time endpoint (and any other path) from the page's own server.
class FetchWeb : public web::WebClient {
 public:
  FetchWeb(std::string origin, int timeoutMs) : transport_(std::move(origin), timeoutMs) {}
  bool followReachability = true;
  void Get(const std::string& url, web::Answer answer) override;

 private:
  FetchTransport transport_;
};

}  // namespace engine::browser
