#include "platform/browser/FetchTransport.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/engine/time.h"

namespace engine::browser {

struct FetchTransport::Request {
  std::string method, path;
  std::function<backend::HttpHeaders()> headers;
  std::string body;
  std::function<void(backend::HttpAnswer)> done;
  std::weak_ptr<FetchTransport*> owner;
};

namespace {

// Starts one fetch; the page calls dominoes_fetch_done with the request's address.
EM_JS(void, dominoes_fetch, (void* request, const char* method, const char* url, const char* headers,
                             const char* body, int timeoutMs), {
  var init = { method: UTF8ToString(method), headers: JSON.parse(UTF8ToString(headers)), cache: "no-store" };
  if (init.method === "POST") init.body = UTF8ToString(body);
  var controller = typeof AbortController === "function" ? new AbortController() : null;
  if (controller) init.signal = controller.signal;
  var timer = setTimeout(function () { if (controller) controller.abort(); }, timeoutMs);
  function finish(status, text, error) {
    clearTimeout(timer);
    function copy(s) {
      var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    }
    Module._dominoes_fetch_done(request, status, copy(text), copy(error));
  }
  fetch(UTF8ToString(url), init)
    .then(function (r) { return r.text().then(function (t) { finish(r.status, t, ""); }); })
    .catch(function (e) { finish(0, "", String(e && e.message || e)); });
});

}  // namespace

FetchTransport::FetchTransport(std::string origin, int timeoutMs)
    : origin_(std::move(origin)), timeoutMs_(timeoutMs), self_(std::make_shared<FetchTransport*>(this)) {
  while (!origin_.empty() && origin_.back() == '/') origin_.pop_back();
}

FetchTransport::~FetchTransport() { *self_ = nullptr; }

void FetchTransport::Send(std::string method, std::string path, std::function<backend::HttpHeaders()> headers,
                          std::string body, std::function<void(backend::HttpAnswer)> done) {
  waiting_.push_back(std::make_unique<Request>(
      Request{std::move(method), std::move(path), std::move(headers), std::move(body), std::move(done), self_}));
  Next();
}

void FetchTransport::Next() {
  if (inFlight_ || waiting_.empty()) return;
  inFlight_ = true;
  Request* request = waiting_.front().release();
  waiting_.pop_front();
  nlohmann::json headers = nlohmann::json::object();
  if (request->headers)
    for (const auto& [name, value] : request->headers()) headers[name] = value;
  if (request->method == "POST") headers["Content-Type"] = "application/json";
  dominoes_fetch(request, request->method.c_str(), (origin_ + request->path).c_str(), headers.dump().c_str(),
                 request->body.c_str(), timeoutMs_);
}

void FetchTransport::AnswerArrived() {
  inFlight_ = false;
  Next();
}

void FetchWeb::Get(const std::string& url, web::Answer answer) {
  if (followReachability && Application::internetReachability() == NetworkReachability::NotReachable) {
    Application::PostToMainThread([answer = std::move(answer)] {
      if (answer) answer({web::Result::ConnectionError, 0, {}, "the network is not reachable"});
    });
    return;
  }
  transport_.Send("GET", web::PathOf(url), {}, {}, [answer = std::move(answer)](backend::HttpAnswer a) {
    web::Response r;
    r.responseCode = a.status;
    if (a.status == 0) {
      r.result = web::Result::ConnectionError;
      r.error = "no answer: " + a.error;
    } else if (a.status != 200) {
      r.result = web::Result::ProtocolError;
      r.error = "the server answered " + std::to_string(a.status);
    } else {
      r.text = std::move(a.body);
    }
    // Answers reach the game on the main thread's queue, as the other clients' do.
    Application::PostToMainThread([answer, r = std::move(r)] {
      if (answer) answer(r);
    });
  });
}

}  // namespace engine::browser

// A fetch has ended: its answer goes to its transport's caller, and the next request out.
extern "C" EMSCRIPTEN_KEEPALIVE void dominoes_fetch_done(void* request, int status, char* body, char* error) {
  std::unique_ptr<engine::browser::FetchTransport::Request> r(
      static_cast<engine::browser::FetchTransport::Request*>(request));
  engine::backend::HttpAnswer answer{status, body, error};
  std::free(body);
  std::free(error);
  // A transport gone before its answer took its callers with it: nobody is told.
  const auto owner = r->owner.lock();
  if (!owner || !*owner) return;
  if (r->done) r->done(std::move(answer));
  if (*owner) (*owner)->AnswerArrived();
}
