#pragma once
// One web GET request, answered with the body as text.
//
// An answer never arrives inside the call: it is delivered later, on the main thread.
// Clients:
//  - LocalWeb: the default. Answers in this process from handlers registered by path (the
//    host of the address is not looked at), so a game runs with no network at all. While the
//    device reports no network reachability every request fails with a connection error, as
//    a remote host would.
//  - HttpWeb: a real HTTP GET from a thread of its own; it can send every request to one
//    host (a development server standing in for the real one), keeping the path.
// Tests install a LocalWeb whose handlers say what they like.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Client;
}

namespace engine::web {

enum class Result { Success, ConnectionError, ProtocolError };
const char* ToString(Result result);

struct Response {
  Result result = Result::Success;
  int responseCode = 0;  // the HTTP status; 0 when no server answered
  std::string text;      // the body as received
  std::string error;     // what went wrong; empty on success
};
using Answer = std::function<void(const Response&)>;

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual void Get(const std::string& url, Answer answer) = 0;
};

// The client the game talks to. With none installed every request fails with a connection
// error, on the next frame.
class Web {
 public:
  static WebClient& Client();
  // Not owned; nullptr uninstalls. Returns the one it replaces.
  static WebClient* SetClient(WebClient* client);
};

// The path of an address: "https://host:8080/a/b.php?x=1" gives "/a/b.php"; "/" when none.
std::string PathOf(const std::string& url);

class LocalWeb : public WebClient {
 public:
  // Makes the body of a 200 answer; called once per request, on the main thread.
  using Handler = std::function<std::string()>;
  void Serve(const std::string& path, Handler handler);
  // Whether requests honour the device's reachability (on by default).
  bool followReachability = true;
  // Every address asked for, in order.
  std::vector<std::string> requested;

  // An unknown path is answered 404.
  void Get(const std::string& url, Answer answer) override;

 private:
  std::map<std::string, Handler> handlers_;
};

class HttpWeb : public WebClient {
 public:
  struct Settings {
    std::string host;  // "http://host:port": every request goes there; empty: to the address's own host
    int connectTimeoutMs = 3000;
    int readTimeoutMs = 5000;
  };
  // How an answer reaches the main thread; by default Application::PostToMainThread.
  using Post = std::function<void(std::function<void()>)>;

  explicit HttpWeb(Settings settings, Post post = {});
  ~HttpWeb() override;  // a request in flight is dropped; its answer is never delivered
  HttpWeb(const HttpWeb&) = delete;
  HttpWeb& operator=(const HttpWeb&) = delete;

  bool followReachability = true;
  void Get(const std::string& url, Answer answer) override;

 private:
  struct Request {
    std::string url;
    Answer answer;
  };
  Response Fetch(const std::string& url);
  void Work();
  Settings settings_;
  Post post_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> queue_;
  bool stopping_ = false;
  httplib::Client* inFlight_ = nullptr;
  std::thread worker_;
};

// Waits before repeating a request whose answer could not be used: 1 s, then 2, 4 ... up
// to 60 s, until Reset.
class Backoff {
 public:
  static constexpr float kFirst = 1, kLongest = 60;
  float Next();
  void Reset() { next_ = kFirst; }
  float upcoming() const { return next_; }

 private:
  float next_ = kFirst;
};

}  // namespace engine::web
