// The HTTP backend over the game's own sockets (cpp-httplib), from one worker thread.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/backend/HttpBackend.h"

namespace engine::backend {

namespace {

class SocketTransport : public HttpTransport {
 public:
  SocketTransport(std::string url, int connectTimeoutMs, int readTimeoutMs)
      : url_(std::move(url)), connectMs_(connectTimeoutMs), readMs_(readTimeoutMs), worker_([this] { Work(); }) {}

  ~SocketTransport() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();
      // A call in flight gives up now rather than at its timeout.
      if (inFlight_) inFlight_->stop();
    }
    wake_.notify_all();
    worker_.join();
  }

  void Send(std::string method, std::string path, std::function<HttpHeaders()> headers, std::string body,
            std::function<void(HttpAnswer)> done) override {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({std::move(method), std::move(path), std::move(headers), std::move(body), std::move(done)});
    }
    wake_.notify_one();
  }

 private:
  struct Job {
    std::string method, path;
    std::function<HttpHeaders()> headers;
    std::string body;
    std::function<void(HttpAnswer)> done;
  };

  void Work() {
    httplib::Client client(url_);
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);
    client.set_connection_timeout(connectMs_ / 1000, (connectMs_ % 1000) * 1000);
    client.set_read_timeout(readMs_ / 1000, (readMs_ % 1000) * 1000);
    client.set_write_timeout(readMs_ / 1000, (readMs_ % 1000) * 1000);
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        inFlight_ = &client;
      }
      const HttpHeaders wanted = job.headers ? job.headers() : HttpHeaders{};
      httplib::Headers headers(wanted.begin(), wanted.end());
      const httplib::Result res = job.method == "POST"
                                      ? client.Post(job.path.c_str(), headers, job.body, "application/json")
                                      : client.Get(job.path.c_str(), headers);
      HttpAnswer answer;
      if (res) {
        answer.status = res->status;
        answer.body = res->body;
      } else {
        answer.error = httplib::to_string(res.error());
      }
      job.done(std::move(answer));
      std::lock_guard lock(mutex_);
      inFlight_ = nullptr;
    }
  }

  std::string url_;
  int connectMs_, readMs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  httplib::Client* inFlight_ = nullptr;  // the worker's client, for stopping a slow call
  std::thread worker_;
};

}  // namespace

HttpBackend::HttpBackend(Settings settings, Post post)
    : HttpBackend(settings,
                  std::make_unique<SocketTransport>(UsableUrl(settings.url) ? Trimmed(settings.url)
                                                                            : std::string("http://invalid.invalid"),
                                                    settings.connectTimeoutMs, settings.readTimeoutMs),
                  std::move(post)) {}

}  // namespace engine::backend
