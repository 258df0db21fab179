#pragma once
// Runs the game of this build as a player starts it, for the benchmarks that time whole
// processes: the program beside the benchmark, its output thrown away (its errors kept in a
// file when asked), in a window on SDL's offscreen video unless headless.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline std::filesystem::path BinDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

struct GameExit {
  bool started = false;
  bool ok = false;            // exit status 0
  int status = -1;            // as wait4 gave it
  long long startedNs = 0;    // NowNs() at the spawn
  double seconds = 0;         // from the spawn to the exit
  double peakMegabytes = 0;   // the process's peak resident memory
};

// `args` follow the program's name; `env` adds to (or, for SDL_VIDEODRIVER, replaces) ours.
inline GameExit RunGameProcess(std::vector<std::string> args, bool window, std::vector<std::string> env,
                               const std::string& errorsFile = "") {
  GameExit exit;
  const std::string game = (BinDir() / "dominoes").string();
  args.insert(args.begin(), game);
  if (!window) args.push_back("--headless");
  else args.insert(args.end(), {"--renderer", "software"});
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0) env.emplace_back(*e);
  if (window) env.push_back("SDL_VIDEODRIVER=offscreen");
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorsFile.empty() ? "/dev/null" : errorsFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  exit.startedNs = NowNs();
  pid_t pid = 0;
  if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    exit.started = true;
    rusage usage{};
    if (wait4(pid, &exit.status, 0, &usage) == pid) {
      exit.seconds = static_cast<double>(NowNs() - exit.startedNs) / 1e9;
      exit.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
      exit.ok = WIFEXITED(exit.status) && WEXITSTATUS(exit.status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return exit;
}

}  // namespace bench
