/*
 * Runs web GET requests one after another on a worker thread and passes each answer back through
 * post_. Get queues a request and wakes Work, which takes the oldest, lets Fetch do the blocking
 * exchange outside the lock, then posts the answer. The two threads share queue_, stopping_ and
 * inFlight_, touched only under mutex_. Destruction sets stopping_, empties the queue, interrupts
 * the running exchange and joins the worker.
 */
#include <httplib.h>

#include "platform/engine/time.h"
#include "platform/web.h"

namespace engine::web {

namespace {

// "http://host:port" and "/path?query" of an address.
std::pair<std::string, std::string> Split(const std::string& url) {
  const auto scheme = url.find("://");
  const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (slash == std::string::npos) return {url, "/"};
  return {url.substr(0, slash), url.substr(slash)};
}

}  // namespace

HttpWeb::HttpWeb(Settings settings, Post post)
    : settings_(std::move(settings)),
      post_(post ? std::move(post) : Post([](std::function<void()> fn) { Application::PostToMainThread(std::move(fn)); })) {
  while (!settings_.host.empty() && settings_.host.back() == '/') settings_.host.pop_back();
  // Started last, because Work reads settings_ and post_ without a lock.
  worker_ = std::thread([this] { Work(); });
}

HttpWeb::~HttpWeb() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    // A request in flight gives up now rather than at its timeout.
    if (inFlight_) inFlight_->stop();
  }
  wake_.notify_all();
  worker_.join();
}

void HttpWeb::Get(const std::string& url, Answer answer) {
  if (followReachability && Application::internetReachability() == NetworkReachability::NotReachable) {
    Application::RunAfterFrames(1, [answer = std::move(answer)] {
      if (answer) answer({Result::ConnectionError, 0, {}, "the network is not reachable"});
    });
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({url, std::move(answer)});
  }
  wake_.notify_one();
}

Response HttpWeb::Fetch(const std::string& url) {
  auto [base, path] = Split(url);
  if (!settings_.host.empty()) base = settings_.host;
  if (base.rfind("http://", 0) != 0 && base.rfind("https://", 0) != 0)
    return {Result::ConnectionError, 0, {}, "\"" + base + "\" is not an http:// or https:// address"};
  httplib::Client client(base);
  if (!client.is_valid()) return {Result::ConnectionError, 0, {}, "cannot reach " + base + " (no TLS support?)"};
  client.set_tcp_nodelay(true);
  client.set_connection_timeout(std::chrono::milliseconds(settings_.connectTimeoutMs));
  client.set_read_timeout(std::chrono::milliseconds(settings_.readTimeoutMs));
  {
    std::lock_guard lock(mutex_);
    // Checked under the same lock that publishes the client, so a destructor that ran first is
    // noticed before the exchange begins.
    if (stopping_) return {Result::ConnectionError, 0, {}, "stopped"};
    inFlight_ = &client;
  }
  const httplib::Result res = client.Get(path.c_str());
  {
    std::lock_guard lock(mutex_);
    // Cleared before client goes out of scope, so the destructor can't call stop() on a dead
    // object.
    inFlight_ = nullptr;
  }
  if (!res) return {Result::ConnectionError, 0, {}, "no answer: " + httplib::to_string(res.error())};
  if (res->status < 200 || res->status >= 300)
    return {Result::ProtocolError, res->status, res->body, "HTTP " + std::to_string(res->status)};
  return {Result::Success, res->status, res->body, {}};
}

void HttpWeb::Work() {
  while (true) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      request = std::move(queue_.front());
      queue_.pop_front();
    }
    Response response = Fetch(request.url);
    std::lock_guard lock(mutex_);
    // The lock is held through post_, so nothing is posted once stopping_ is set. A Post must
    // therefore queue its function: run on the spot, an answer calling Get would lock mutex_
    // twice.
    if (stopping_) return;
    post_([answer = std::move(request.answer), response = std::move(response)] {
      if (answer) answer(response);
    });
  }
}

}  // namespace engine::web
