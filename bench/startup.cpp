// Cold start of the game as a player starts it: a fresh process on a fresh data folder, timed
// from its spawn to the end of its first frame (a probe preloaded into it notes the moment),
// to its first screenshot, and to its exit. Headless and in a window on SDL's offscreen video
// (set here, so a desktop and a bare machine measure the same thing); the window runs also
// time the splash screen's first showing, what a player sees first, and report the
// process's peak memory. Every run counts the shared libraries mapped by its first frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  bool ok = false;
  double firstFrame = 0, firstShot = 0, shown = 0, exit = 0;  // seconds from the spawn
  double peakMegabytes = 0;
  double libraries = 0;  // shared objects mapped by the end of the first frame
};

Run RunGame(bool window, const std::string& script) {
  Run run;
  char pattern[] = "/tmp/dominoes-start-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  const fs::path scriptPath = dir / "script.txt", probe = dir / "probe.txt", data = dir / "data";
  std::ofstream(scriptPath) << script;
  const bench::GameExit exit = bench::RunGameProcess(
      {"--data-dir", data.string(), "--script", scriptPath.string(), "--screenshots", (dir / "shots").string()}, window,
      {"LD_PRELOAD=" + (bench::BinDir() / "first_frame_probe.so").string(), "DOMINOES_PROBE_OUT=" + probe.string()});
  const long long start = exit.startedNs;
  run.ok = exit.ok;
  run.exit = exit.seconds;
  run.peakMegabytes = exit.peakMegabytes;
  std::ifstream notes(probe);
  std::string what;
  long long at = 0;
  while (notes >> what >> at) {
    const double seconds = static_cast<double>(at - start) / 1e9;
    if (what == "frame") run.firstFrame = seconds;
    if (what == "shot") run.firstShot = seconds;
    if (what == "shown") run.shown = seconds;
    if (what == "libraries") run.libraries = static_cast<double>(at);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return run;
}

// Manual time: what the benchmark names; the counters carry the other figures (averages).
void Measure(benchmark::State& state, bool window, const std::string& script, double Run::*timed) {
  double exit = 0, peak = 0, frame = 0, shown = 0, libraries = 0;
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
    shown += r.shown;
    libraries += r.libraries;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_frame_s"] = frame / n;
  state.counters["exit_s"] = exit / n;
  state.counters["peak_MB"] = peak / n;
  // Runs too short to show the splash have no such figure.
  if (shown > 0) state.counters["splash_shown_s"] = shown / n;
  if (libraries > 0) state.counters["libraries"] = libraries / n;
}

void BM_ColdStartHeadless(benchmark::State& state) { Measure(state, false, "frames 2\nquit\n", &Run::firstFrame); }
void BM_ColdStartFirstShot(benchmark::State& state) { Measure(state, false, "shot first\nquit\n", &Run::firstShot); }
void BM_ColdStartWindow(benchmark::State& state) { Measure(state, true, "frames 2\nquit\n", &Run::firstFrame); }
// Until the splash screen is on the window, lit.
void BM_SplashShownWindow(benchmark::State& state) { Measure(state, true, "wait 1\nquit\n", &Run::shown); }
// Two seconds of a window, for its memory.
void BM_WindowTwoSeconds(benchmark::State& state) { Measure(state, true, "frames 120\nquit\n", &Run::exit); }

}  // namespace

BENCHMARK(BM_ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartFirstShot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SplashShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowTwoSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
