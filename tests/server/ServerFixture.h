#pragma once
// Servers for tests, on loopback ports chosen free at run time: one inside the test process
// over a storage of the test's choice, or the real dominoes-server program in a child
// process that a test may kill. Plus a PostgreSQL cluster of its own for a test.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/GameServer.h"
#include "server/Storage.h"
#include "support/EngineFixture.h"

namespace server_tests {

class TempDir {
 public:
  explicit TempDir(const std::string& tag);
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A GameServer on a thread of its own.
class InProcessServer {
 public:
  InProcessServer(server::Storage& storage, server::ServerOptions options = Quiet());
  ~InProcessServer();
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  static server::ServerOptions Quiet();

 private:
  server::GameServer server_;
  int port_;
  std::thread thread_;
};

// build/bin/dominoes-server serving DIR; Start() waits for its "listening on" line.
class ServerProcess {
 public:
  explicit ServerProcess(std::string dataDir) : dataDir_(std::move(dataDir)) {}
  ~ServerProcess() { Kill(); }
  // port 0: any free port (the first start picks one; later starts reuse it).
  bool Start(int port = 0);
  void Kill();  // SIGKILL, no goodbye
  int Terminate();  // SIGTERM; the exit status, or -1 when it did not exit by itself
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::string dataDir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A throw-away PostgreSQL cluster in a temporary folder, reached over its own socket there.
// Empty url() when PostgreSQL is not installed or will not start (the reason in skipReason()).
class PostgresCluster {
 public:
  // fsync off for tests; on for measuring (commits still do not wait for the disk, like
  // SQLite's synchronous=NORMAL).
  explicit PostgresCluster(bool fsync = false);
  ~PostgresCluster();
  const std::string& url() const { return url_; }
  const std::string& skipReason() const { return skip_; }

 private:
  TempDir dir_{"pg"};
  std::string bin_, url_, skip_, runAs_;
  bool started_ = false;
};

// A board worth reading: `players` players with names and streaks, as a live game would have.
void SeedBoard(server::Storage& store, int players);
// Options for measuring load from loopback: no call limits, and room for every connection.
server::ServerOptions Unlimited();

// Steps frames, letting real time pass, until pred() holds or `seconds` of real time pass.
bool WaitFor(testing_support::EngineHarness& harness, const std::function<bool()>& pred, double seconds = 10);

}  // namespace server_tests
