// dominoes-server: the game's backend as a network service.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>

#include "server/GameServer.h"
#include "server/Log.h"

int main(int argc, char** argv) {
  server::ServerOptions options;
  std::string dataDir = ".";
  std::string db;
  int connections = 16;
  CLI::App cli("The dominoes game's backend: accounts, player records, statistics and leaderboards over HTTP.",
               "dominoes-server");
  cli.add_option("--port", options.port, "port to listen on (0: any free port, printed at start)")
      ->check(CLI::Range(0, 65535));
  cli.add_option("--host", options.host, "address to listen on (default 127.0.0.1; 0.0.0.0 for every interface)");
  cli.add_option("--data-dir", dataDir, "folder of the SQLite store server.db (made if missing)");
  cli.add_option("--db", db, "postgres://USER@HOST/DB to keep everything in PostgreSQL instead");
  cli.add_option("--workers", options.workers, "threads serving calls (open connections hold none)")
      ->check(CLI::Range(1, 1024));
  cli.add_option("--max-connections", options.maxConnections, "open connections in all")->check(CLI::Range(1, 1000000));
  cli.add_option("--max-connections-per-address", options.maxConnectionsPerAddress,
                 "open connections from one address (a trusted proxy has no cap)")
      ->check(CLI::Range(1, 1000000));
  cli.add_option("--db-connections", connections, "connections to the store")->check(CLI::Range(1, 256));
  cli.add_option("--country", options.service.countryCode, "country reported for logins that name none");
  cli.add_option("--rate-per-address", options.callsPerSecondPerAddress,
                 "calls a second allowed from one address (0: no limit)");
  cli.add_option("--rate-per-ticket", options.callsPerSecondPerTicket,
                 "calls a second allowed for one session (0: no limit)");
  cli.add_option("--trusted-proxy", options.trustedProxies,
                 "IP address of a load balancer whose X-Forwarded-For names the caller (repeatable)");
  cli.add_option("--web-root", options.webRoot,
                 "folder of the game's web build, served beside the API so its page can reach it")
      ->check(CLI::ExistingDirectory);
  cli.add_flag("--verbose", options.logEveryCall, "log every call, not only refused ones");
  CLI11_PARSE(cli, argc, argv);
  options.burstPerAddress = options.callsPerSecondPerAddress * 2;
  options.burstPerTicket = options.callsPerSecondPerTicket * 2;

  // Signals go to one waiting thread, never into the middle of a call.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  std::string where = db;
  if (where.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    where = (std::filesystem::path(dataDir) / "server.db").string();
  }
  auto storage = server::OpenStorage(where, std::min(connections, options.workers));
  if (!storage) {
    server::Log("the store cannot be opened; stopping");
    return 1;
  }
  server::GameServer srv(*storage, options);
  if (!srv.ok()) {
    server::Log("a --trusted-proxy is not an IP address, or the --web-root is not a folder; stopping");
    return 1;
  }
  const int port = srv.Bind();
  if (port < 0) {
    server::Log("cannot listen on " + server::Escaped(options.host) + ":" + std::to_string(options.port));
    return 1;
  }
  std::printf("listening on http://%s:%d\n", options.host.c_str(), port);
  std::fflush(stdout);
  server::Log("serving from " + (db.empty() ? server::Escaped(where) : std::string("PostgreSQL")) +
              (options.webRoot.empty() ? "" : ", with the files of " + server::Escaped(options.webRoot)));

  std::thread waiter([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    server::Log("stopping: finishing the calls in flight");
    srv.Stop();
  });
  const bool served = srv.Serve();
  if (!served) {
    // Wake the waiter so it can be joined.
    kill(getpid(), SIGTERM);
  }
  waiter.join();
  server::Log("stopped");
  return served ? 0 : 1;
}
