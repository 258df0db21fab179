#include "ServerFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#ifndef DOMINOES_SERVER_BIN
// execl does not search PATH, so this fallback name is looked up in the working directory.
#define DOMINOES_SERVER_BIN "dominoes-server"
#endif

namespace fs = std::filesystem;

namespace server_tests {

// The random number keeps test runs going on at the same time out of each other's folders.
TempDir::TempDir(const std::string& tag)
    : path_(fs::temp_directory_path() / ("dominoes-server-" + tag + "-" + std::to_string(std::random_device{}()))) {
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  fs::remove_all(path_, ec);
}

server::ServerOptions InProcessServer::Quiet() {
  server::ServerOptions o;
  o.workers = 4;
  return o;
}

InProcessServer::InProcessServer(server::Storage& storage, server::ServerOptions options)
    : server_(storage, std::move(options)), port_(server_.Bind()) {
  // Bind() has already run in the initializer list, so the port is known before the thread starts;
  // the loop below then holds the test back until the server reports that it is running.
  thread_ = std::thread([this] { server_.Serve(); });
  while (!server_.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

InProcessServer::~InProcessServer() {
  // Stop() must come before join(), which waits for Serve() to return.
  server_.Stop();
  thread_.join();
}

bool ServerProcess::Start(int port) {
  // With port 0 the stored port_ is kept: 0 before the first start, afterwards the number read
  // from the server's line.
  if (port) port_ = port;
  int out[2];
  if (pipe(out) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const std::string p = std::to_string(port_);
    execl(DOMINOES_SERVER_BIN, DOMINOES_SERVER_BIN, "--port", p.c_str(), "--data-dir", dataDir_.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process, and the closed pipe makes the parent's fgets return null, so Start()
    // returns false.
    _exit(127);
  }
  // While the parent still held a write end, fgets would never see the end of the pipe if the
  // child died without printing.
  close(out[1]);
  FILE* in = fdopen(out[0], "r");
  char line[256] = {0};
  const bool got = std::fgets(line, sizeof line, in) != nullptr;
  std::fclose(in);
  int parsed = 0;
  if (!got || std::sscanf(line, "listening on http://127.0.0.1:%d", &parsed) != 1) return false;
  port_ = parsed;
  return true;
}

void ServerProcess::Kill() {
  // kill() with pid -1 would signal every process this user may signal, so a server that is not
  // running must stop here.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Waiting reaps the child, so no zombie process is left behind.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int ServerProcess::Terminate() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::string FindPostgresBin() {
  for (const char* dir : {"/usr/lib/postgresql/17/bin", "/usr/lib/postgresql/16/bin", "/usr/lib/postgresql/15/bin",
                          "/usr/lib/postgresql/14/bin", "/usr/local/bin", "/usr/bin"})
    if (fs::exists(fs::path(dir) / "initdb") && fs::exists(fs::path(dir) / "pg_ctl")) return dir;
  return {};
}

int Run(const std::string& command) {
  const int rc = std::system(command.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

PostgresCluster::PostgresCluster(bool fsync) {
  bin_ = FindPostgresBin();
  if (bin_.empty()) {
    skip_ = "PostgreSQL is not installed (no initdb/pg_ctl)";
    return;
  }
  // PostgreSQL refuses to run as root: the cluster then belongs to the postgres user.
  if (geteuid() == 0) {
    if (Run("id -u postgres >/dev/null 2>&1") != 0) {
      skip_ = "running as root and there is no postgres user";
      return;
    }
    runAs_ = "runuser -u postgres -- ";
    // The folder was made by root, and initdb running as postgres has to create the data directory
    // in it.
    Run("chown postgres " + dir_.str());
  }
  const std::string data = dir_.str() + "/data";
  const std::string quiet = " >" + dir_.str() + "/setup.log 2>&1";
  if (Run(runAs_ + bin_ + "/initdb -A trust -U postgres --no-sync -D " + data + quiet) != 0) {
    skip_ = "initdb failed (see " + dir_.str() + "/setup.log)";
    return;
  }
  // Only a socket in the folder: no TCP port to collide with anything.
  const std::string opts = "-c listen_addresses='' -k " + dir_.str() + " -c synchronous_commit=off -c max_connections=200" +
                           (fsync ? "" : " -c fsync=off");
  // -w makes pg_ctl wait, here up to 30 seconds, until the server accepts connections, so url_ is
  // set only for a cluster that can be used.
  if (Run(runAs_ + bin_ + "/pg_ctl -w -t 30 -D " + data + " -o \"" + opts + "\" -l " + dir_.str() + "/pg.log start" +
          quiet) != 0) {
    skip_ = "the PostgreSQL server did not start";
    return;
  }
  started_ = true;
  url_ = "postgresql:///postgres?host=" + dir_.str() + "&user=postgres";
}

PostgresCluster::~PostgresCluster() {
  // Immediate mode skips the orderly shutdown, which is fine for data about to be deleted. dir_ is
  // destroyed after this body, so the folder goes once the server has stopped.
  if (started_) Run(runAs_ + bin_ + "/pg_ctl -w -m immediate -D " + dir_.str() + "/data stop >/dev/null 2>&1");
}

void SeedBoard(server::Storage& store, int players) {
  for (int i = 0; i < players; ++i) {
    const std::string id = "SEED" + std::to_string(i);
    store.Login("seed-device-" + std::to_string(i), id, true, "JO", "t");
    store.SetDisplayName(id, "Player" + std::to_string(i));
    store.PutStatistics(id, {engine::backend::StatisticUpdate{"TheUlvarors", i % 97, {}}}, i);
  }
}

server::ServerOptions Unlimited() {
  server::ServerOptions o;
  o.callsPerSecondPerAddress = 0;
  o.callsPerSecondPerTicket = 0;
  o.maxConnectionsPerAddress = 20000;  // every caller is 127.0.0.1
  return o;
}

bool WaitFor(testing_support::EngineHarness& harness, const std::function<bool()>& pred, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the first frame, so one that already holds returns true without
  // stepping the engine.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until) return false;
    harness.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace server_tests
