/*
 * Answers requests inside the process and holds the installed client, falling back to one that
 * fails every request. Both clients here build their response at once but deliver it through
 * NextFrame, so a caller's answer never runs inside its own Get.
 */
#include "platform/web.h"

#include "platform/engine/time.h"

namespace engine::web {

const char* ToString(Result result) {
  switch (result) {
    case Result::Success: return "Success";
    case Result::ConnectionError: return "ConnectionError";
    case Result::ProtocolError: return "ProtocolError";
  }
  return "Unknown";
}

namespace {

void NextFrame(Answer answer, Response response) {
  if (!answer) return;
  Application::RunAfterFrames(1, [answer = std::move(answer), response = std::move(response)] { answer(response); });
}

class UnavailableWeb : public WebClient {
 public:
  void Get(const std::string&, Answer answer) override {
    NextFrame(std::move(answer), {Result::ConnectionError, 0, {}, "no web client is installed"});
  }
};

UnavailableWeb& Unavailable() {
  static UnavailableWeb none;
  return none;
}

// A function-local static, so the pointer is ready even when first used during static
// initialisation elsewhere.
WebClient*& Installed() {
  static WebClient* client = nullptr;
  return client;
}

}  // namespace

WebClient& Web::Client() { return Installed() ? *Installed() : Unavailable(); }

WebClient* Web::SetClient(WebClient* client) {
  WebClient* old = Installed();
  Installed() = client;
  return old;
}

std::string PathOf(const std::string& url) {
  const auto scheme = url.find("://");
  const auto start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (start == std::string::npos) return "/";
  // Cuts at the query or fragment, whichever comes first: with a path starting at 17 and '?' at
  // 25, 8 characters are kept.
  const auto end = url.find_first_of("?#", start);
  return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void LocalWeb::Serve(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }

void LocalWeb::Get(const std::string& url, Answer answer) {
  // Recorded before any check, so failed requests are listed too.
  requested.push_back(url);
  Response response;
  if (followReachability && Application::internetReachability() == NetworkReachability::NotReachable) {
    response = {Result::ConnectionError, 0, {}, "the network is not reachable"};
  } else if (auto h = handlers_.find(PathOf(url)); h == handlers_.end()) {
    response = {Result::ProtocolError, 404, {}, "HTTP/1.1 404 Not Found"};
  } else {
    // The handler runs now, a frame before delivery, so the body shows the state at the time of
    // the request, and it runs even when answer is empty.
    response = {Result::Success, 200, h->second(), {}};
  }
  NextFrame(std::move(answer), std::move(response));
}

float Backoff::Next() {
  const float wait = next_;
  // After 32 the doubled 64 exceeds the limit, so 60 is stored and stays.
  next_ = next_ * 2 > kLongest ? kLongest : next_ * 2;
  return wait;
}

}  // namespace engine::web
