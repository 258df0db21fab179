// What connections cost the game server, side by side with a bare endpoint of the same HTTP
// layer (one fixed answer, no store): 10,000 idle keep-alive connections (the server's
// memory before and after, and a probe's calls meanwhile), 1,000 slow senders that stop in
// the middle of a request (the probe again), and cheap calls (time, top ten) from 64 clients
// at once against the bare endpoint's rate. The connections are held by a child process so
// that neither side runs out of descriptors and the memory read is the server's. Loopback
// only; every loop is bounded. WORKERS=N runs the game server with N workers (default 8).

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "../tests/server/ServerFixture.h"
#include "platform/backend/wire_json.h"
#include "server/HttpServer.h"

using namespace engine::backend;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kIdle = 10000;
constexpr int kSlow = 1000;
constexpr int kProbes = 200;
constexpr int kClients = 64;
constexpr int kCallsPerClient = 200;
constexpr int kRounds = 5;  // the three taken in turns; the median and the best of each

long RssKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A child that opens `count` connections, each either after one whole call (idle) or in the
// middle of its request (slow); says how many it holds, and holds them until told to stop.
struct Holder {
  pid_t pid = -1;
  int toChild = -1, fromChild = -1;
  int held = 0;
};

Holder Hold(int port, int count, bool slow) {
  int down[2], up[2];
  if (pipe(down) != 0 || pipe(up) != 0) std::exit(1);
  Holder h;
  h.pid = fork();
  if (h.pid == 0) {
    close(down[1]);
    close(up[0]);
    std::vector<int> fds;
    const std::string call = "GET /MobileGames/time.php HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string part = "POST /Client/GetLeaderboard HTTP/1.1\r\nHost: x\r\nContent-Length: 40\r\n";
    for (int i = 0; i < count; ++i) {
      const int fd = Connect(port);
      if (fd < 0) break;
      const std::string& s = slow ? part : call;
      if (write(fd, s.data(), s.size()) != static_cast<ssize_t>(s.size())) break;
      if (!slow) {
        char buf[1024];
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0 || read(fd, buf, sizeof buf) <= 0) break;
      }
      fds.push_back(fd);
    }
    const int n = static_cast<int>(fds.size());
    if (write(up[1], &n, sizeof n) != sizeof n) _exit(1);
    char c;
    if (read(down[0], &c, 1) < 0) _exit(1);
    _exit(0);
  }
  close(down[0]);
  close(up[1]);
  h.toChild = down[1];
  h.fromChild = up[0];
  if (read(h.fromChild, &h.held, sizeof h.held) != sizeof h.held) h.held = -1;
  return h;
}

void Release(Holder& h) {
  const char c = 'x';
  if (write(h.toChild, &c, 1) != 1) {}
  waitpid(h.pid, nullptr, 0);
  close(h.toChild);
  close(h.fromChild);
}

struct Latency {
  double p50, p99, worst;
  int failed;
};

Latency Probe(int port, const std::string& path) {
  httplib::Client c("127.0.0.1", port);
  c.set_tcp_nodelay(true);
  c.set_read_timeout(5, 0);
  std::vector<double> ms;
  int failed = 0;
  for (int i = 0; i < kProbes; ++i) {
    const auto t0 = Clock::now();
    auto res = c.Get(path.c_str());
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (!res || res->status != 200) ++failed;
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), failed};
}

double Rate(int port, const std::string& path, const std::string& body, const std::string& ticket) {
  const auto t0 = Clock::now();
  std::vector<std::thread> threads;
  std::atomic<int> failed{0};
  for (int c = 0; c < kClients; ++c)
    threads.emplace_back([&] {
      httplib::Client http("127.0.0.1", port);
      http.set_tcp_nodelay(true);
      http.set_keep_alive(true);
      const httplib::Headers h{{kTicketHeader, ticket}};
      for (int i = 0; i < kCallsPerClient; ++i) {
        auto res = body.empty() ? http.Get(path.c_str()) : http.Post(path.c_str(), h, body, "application/json");
        if (!res || res->status != 200) ++failed;
      }
    });
  for (auto& t : threads) t.join();
  if (failed) std::fprintf(stderr, "%s: %d calls failed\n", path.c_str(), failed.load());
  return kClients * kCallsPerClient / std::chrono::duration<double>(Clock::now() - t0).count();
}

void Row(const char* what, const Latency& l) {
  std::printf("  %-44s p50 %7.3f ms  p99 %7.3f ms  worst %7.2f ms  failed %d\n", what, l.p50, l.p99, l.worst,
              l.failed);
}

// Measured in a process of its own, so that the memory read is this server's alone.
void Connections(const char* name, int port, const std::string& probePath) {
  std::printf("\n%s\n", name);
  Row("probe alone", Probe(port, probePath));
  const long before = RssKb();
  Holder idle = Hold(port, kIdle, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const long after = RssKb();
  std::printf("  %d idle keep-alive connections held: +%.1f MB of server memory (%.2f KB each)\n", idle.held,
              (after - before) / 1024.0, idle.held > 0 ? static_cast<double>(after - before) / idle.held : 0.0);
  Row("probe beside the idle connections", Probe(port, probePath));
  Release(idle);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the server closes its side
  Holder slow = Hold(port, kSlow, true);
  std::printf("  %d slow senders holding half a request\n", slow.held);
  Row("probe beside the slow senders", Probe(port, probePath));
  Release(slow);
}

std::unique_ptr<server::http::HttpServer> Bare() {
  server::http::Settings s;
  s.maxConnectionsPerAddress = 20000;  // every caller here is 127.0.0.1
  return std::make_unique<server::http::HttpServer>(
      s, [](const server::http::Request&) { return server::http::Response{200, "text/plain", "ok", {}}; },
      [](int status) { return server::http::Response{status, "text/plain", "refused", {}}; }, nullptr);
}


struct Game {
  std::unique_ptr<server::Storage> store;
  std::unique_ptr<server_tests::InProcessServer> server;
};

Game StartGame(const server_tests::TempDir& dir) {
  Game g;
  g.store = server::OpenStorage((dir.path() / "server.db").string(), 8);
  if (!g.store) std::exit(1);
  server_tests::SeedBoard(*g.store, 2000);
  server::ServerOptions o = server_tests::Unlimited();
  o.workers = std::getenv("WORKERS") ? std::atoi(std::getenv("WORKERS")) : o.workers;
  g.server = std::make_unique<server_tests::InProcessServer>(*g.store, o);
  return g;
}

// Runs `body` in a child process (threads and all start there) and waits for it.
template <class F>
void InChild(F body) {
  std::fflush(stdout);
  if (pid_t pid = fork(); pid == 0) {
    body();
    std::fflush(stdout);
    _exit(0);
  } else {
    waitpid(pid, nullptr, 0);
  }
}

}  // namespace

int main() {
  std::printf("server memory and a probe's calls, each server in a process of its own\n");
  InChild([] {
    auto bare = Bare();
    const int port = bare->Bind();
    std::thread serve([&] { bare->Serve(); });
    Connections("bare endpoint", port, "/anything");
    bare->Stop();
    serve.join();
  });
  InChild([] {
    server_tests::TempDir dir("connections");
    Game game = StartGame(dir);
    Connections("game server (its time endpoint as the probe)", game.server->port(), kTimePath);
  });

  server_tests::TempDir dir("connections");
  Game game = StartGame(dir);
  httplib::Client c(game.server->url());
  auto login = c.Post(WirePath(BackendOp::Login).c_str(), R"({"AndroidDeviceId":"bench","CreateAccount":true})",
                      "application/json");
  if (!login || login->status != 200) return 1;
  const std::string ticket = json::parse(login->body)[kTicketMember];
  const std::string topTen = json{{"StatisticName", "TheUlvarors"},
                                  {"MaxResultsCount", 10},
                                  {"ProfileConstraints", {{"ShowDisplayName", true}, {"ShowAvatarUrl", true}}}}
                                 .dump();
  auto bare = Bare();
  const int barePort = bare->Bind();
  std::thread bareThread([&] { bare->Serve(); });
  std::printf("\ncalls a second from %d keep-alive clients (%d calls each, %d rounds)\n", kClients,
              kCallsPerClient, kRounds);
  // The bare endpoint also takes the top ten's own request (a POST with its body and ticket),
  // which tells the HTTP layer's share of that call from the server's.
  std::vector<double> bares, barePosts, times, tops;
  for (int round = 0; round < kRounds; ++round) {
    bares.push_back(Rate(barePort, "/anything", "", ""));
    barePosts.push_back(Rate(barePort, WirePath(BackendOp::GetLeaderboard), topTen, ticket));
    times.push_back(Rate(game.server->port(), kTimePath, "", ""));
    tops.push_back(Rate(game.server->port(), WirePath(BackendOp::GetLeaderboard), topTen, ticket));
  }
  for (auto* v : {&bares, &barePosts, &times, &tops}) std::sort(v->begin(), v->end());
  const auto show = [&](const char* what, const std::vector<double>& v) {
    std::printf("  %-24s median %9.0f (%3.0f%% of bare)   best %9.0f (%3.0f%% of bare)\n", what, v[v.size() / 2],
                100 * v[v.size() / 2] / bares[bares.size() / 2], v.back(), 100 * v.back() / bares.back());
  };
  show("bare endpoint", bares);
  show("bare, top ten's request", barePosts);
  show("time", times);
  show("top ten", tops);
  std::printf("  top ten against the bare endpoint given its request: median %3.0f%%   best %3.0f%%\n",
              100 * tops[tops.size() / 2] / barePosts[barePosts.size() / 2], 100 * tops.back() / barePosts.back());
  bare->Stop();
  bareThread.join();
  return 0;
}
