// Load on a local dominoes-server: logins, record uploads and leaderboard reads a second with
// 1, 8 and 64 clients at once, each on its own keep-alive connection, and the latency of a
// call at the median and the 99th percentile. SQLite and PostgreSQL (a cluster of its own in
// a temporary folder, when PostgreSQL is installed). Bounded: a fixed number of calls each.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "../tests/server/ServerFixture.h"
#include "online/PlayFabData.h"
#include "platform/backend/wire_json.h"

using namespace engine::backend;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// A total shared out among the clients, not a count for each: see the division in Load.
constexpr int kCallsPerRun = 4000;
constexpr int kSeededPlayers = 2000;

// The server is built on a reference to the store, so the store is declared first and destroyed
// last. Load's threads pick their ticket by client number.
struct Site {
  std::unique_ptr<server::Storage> store;
  std::unique_ptr<server_tests::InProcessServer> server;
  std::vector<std::string> tickets;  // one per client
};

std::unique_ptr<Site> Open(const std::string& where) {
  auto site = std::make_unique<Site>();
  site->store = server::OpenStorage(where, 16);
  if (!site->store) return nullptr;
  server_tests::SeedBoard(*site->store, kSeededPlayers);
  site->server = std::make_unique<server_tests::InProcessServer>(*site->store, server_tests::Unlimited());
  httplib::Client c(site->server->url());
  c.set_tcp_nodelay(true);
  for (int i = 0; i < 64; ++i) {
    auto res = c.Post(WirePath(BackendOp::Login).c_str(),
                      json{{"AndroidDeviceId", "bench-" + std::to_string(i)}, {"CreateAccount", true}}.dump(),
                      "application/json");
    if (!res || res->status != 200) return nullptr;
    site->tickets.push_back(json::parse(res->body)[kTicketMember]);
  }
  return site;
}

// Time: the time endpoint, no store at all: what HTTP alone costs.
enum class Op { Login, Upload, Leaderboard, Time };

std::string Body(Op op, int client, const std::string& record) {
  switch (op) {
    // Devices of their own: a login ends the oldest sessions of its player, and the other
    // calls use the tickets of the "bench-" devices.
    case Op::Login: return json{{"AndroidDeviceId", "bench-login-" + std::to_string(client)}, {"CreateAccount", true}}.dump();
    case Op::Upload: return json{{"Data", {{"GameData", record}}}}.dump();
    case Op::Time: return {};
    case Op::Leaderboard:
      return json{{"StatisticName", "TheUlvarors"},
                  {"StartPosition", 0},
                  {"MaxResultsCount", 10},
                  {"ProfileConstraints", {{"ShowDisplayName", true}, {"ShowAvatarUrl", true}, {"ShowStatistics", true}}}}
          .dump();
  }
  return {};
}

// One iteration is a whole run: each client thread makes its share of the calls one after another,
// and the figures are worked out after all threads have joined.
void Load(benchmark::State& state, Site* site, Op op, int clients) {
  // Time also falls through to GetLeaderboard here, but that value goes unused, as its calls are a
  // GET on kTimePath.
  const BackendOp wire = op == Op::Login ? BackendOp::Login : op == Op::Upload ? BackendOp::UpdateUserData
                                                                               : BackendOp::GetLeaderboard;
  // The record the game uploads, at its real size.
  const std::string record = PlayFabData{}.ToJsonText();
  for (auto _ : state) {
    // Sized before the threads start and never resized after, so each thread can write to its own
    // inner vector without a lock. The failure count is shared, hence atomic.
    std::vector<std::vector<double>> latencies(clients);
    std::atomic<int> failures{0};
    // 4000 calls make 4000, 500 or 62 for each of 1, 8 or 64 clients. The division rounds down, so
    // 64 clients make 3968 in all.
    const int each = std::max(1, kCallsPerRun / clients);
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
      threads.emplace_back([&, c] {
        httplib::Client http(site->server->url());
        http.set_tcp_nodelay(true);
        http.set_keep_alive(true);
        const httplib::Headers headers{{kTicketHeader, site->tickets[c]}};
        const std::string body = Body(op, c, record);
        latencies[c].reserve(each);
        for (int i = 0; i < each; ++i) {
          // The client connects on its first request, so that call's latency includes opening the
          // connection.
          const auto t0 = Clock::now();
          auto res = op == Op::Time ? http.Get(kTimePath)
                                    : http.Post(WirePath(wire).c_str(), headers, body, "application/json");
          latencies[c].push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
          // A failed call keeps its latency and still counts in calls_per_s, so read those figures
          // together with "failed".
          if (!res || res->status != 200) ++failures;
        }
      });
    }
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Wall time from before the first thread starts to the last join, so thread start-up is
    // included.
    state.SetIterationTime(seconds);
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    state.counters["calls_per_s"] = static_cast<double>(all.size()) / seconds;
    // Picked by index from the sorted latencies: with 4000 calls, the median is entry 2000 and the
    // 99th percentile entry 3960.
    state.counters["p50_us"] = all[all.size() / 2];
    state.counters["p99_us"] = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    state.counters["failed"] = failures.load();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  server_tests::TempDir dir("bench");
  server_tests::PostgresCluster pg(true);
  // The registered benchmarks hold plain pointers to these sites, so they must live until the run
  // is over.
  std::vector<std::pair<std::string, std::unique_ptr<Site>>> sites;
  sites.emplace_back("sqlite", Open((dir.path() / "server.db").string()));
  // An empty address means there is no cluster to use, and the run goes on with SQLite alone.
  if (!pg.url().empty())
    sites.emplace_back("postgres", Open(pg.url()));
  else
    std::fprintf(stderr, "PostgreSQL skipped: %s\n", pg.skipReason().c_str());
  for (auto& [name, site] : sites) {
    if (!site) {
      std::fprintf(stderr, "%s: the server did not start\n", name.c_str());
      return 1;
    }
    // Twelve benchmarks for each store, with names such as "sqlite/login/clients:8". One iteration
    // is enough because Load makes its own fixed number of calls and reports its own time.
    for (auto [op, opName] : {std::pair{Op::Login, "login"}, std::pair{Op::Upload, "upload"},
                              std::pair{Op::Leaderboard, "leaderboard"}, std::pair{Op::Time, "time"}})
      for (int clients : {1, 8, 64})
        benchmark::RegisterBenchmark((name + "/" + opName + "/clients:" + std::to_string(clients)).c_str(), Load,
                                     site.get(), op, clients)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Stops the servers and closes their stores while the database cluster and the temporary folder
  // still exist.
  sites.clear();
  return 0;
}
