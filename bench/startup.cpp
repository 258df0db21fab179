// Cold start of the game as a player starts it: a fresh process on a fresh data folder, timed
// from its spawn to the end of its first frame (a probe preloaded into it notes the moment),
// to its first screenshot, and to its exit. Headless and in a window (SDL's offscreen video
// when there is no display); the window runs also report the process's peak memory.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

fs::path BinDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Run {
  bool ok = false;
  double firstFrame = 0, firstShot = 0, exit = 0;  // seconds from the spawn
  double peakMegabytes = 0;
};

Run RunGame(bool window, const std::string& script) {
  Run run;
  char pattern[] = "/tmp/dominoes-start-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  const fs::path scriptPath = dir / "script.txt", probe = dir / "probe.txt", data = dir / "data";
  std::ofstream(scriptPath) << script;
  const std::string game = (BinDir() / "dominoes").string();
  std::vector<std::string> args = {game, "--data-dir", data.string(), "--script", scriptPath.string(),
                                   "--screenshots", (dir / "shots").string()};
  if (!window) args.push_back("--headless");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back("LD_PRELOAD=" + (BinDir() / "first_frame_probe.so").string());
  env.push_back("DOMINOES_PROBE_OUT=" + probe.string());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  const long long start = Now();
  pid_t pid = 0;
  if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.exit = static_cast<double>(Now() - start) / 1e9;
      run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream notes(probe);
  std::string what;
  long long at = 0;
  while (notes >> what >> at) {
    const double seconds = static_cast<double>(at - start) / 1e9;
    if (what == "frame") run.firstFrame = seconds;
    if (what == "shot") run.firstShot = seconds;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return run;
}

// Manual time: what the benchmark names; the counters carry the other figures (averages).
void Measure(benchmark::State& state, bool window, const std::string& script, double Run::*timed) {
  double exit = 0, peak = 0, frame = 0;
  for (auto _ : state) {
    const Run r = RunGame(window, script);
    if (!r.ok || r.*timed <= 0) {
      state.SkipWithError("the game did not run to its end");
      return;
    }
    state.SetIterationTime(r.*timed);
    exit += r.exit;
    peak += r.peakMegabytes;
    frame += r.firstFrame;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_frame_s"] = frame / n;
  state.counters["exit_s"] = exit / n;
  state.counters["peak_MB"] = peak / n;
}

void BM_ColdStartHeadless(benchmark::State& state) { Measure(state, false, "frames 2\nquit\n", &Run::firstFrame); }
void BM_ColdStartFirstShot(benchmark::State& state) { Measure(state, false, "shot first\nquit\n", &Run::firstShot); }
void BM_ColdStartWindow(benchmark::State& state) { Measure(state, true, "frames 2\nquit\n", &Run::firstFrame); }
// Two seconds of a window, for its memory.
void BM_WindowTwoSeconds(benchmark::State& state) { Measure(state, true, "frames 120\nquit\n", &Run::exit); }

}  // namespace

BENCHMARK(BM_ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartFirstShot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowTwoSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
