// A whole session as a player plays it, in a window (SDL's offscreen video and the software
// renderer, so every machine draws the same way): the tour in session_tour.txt, a brand-new
// player from the splash through a first game played to its end, the win and result screens,
// the menu and its tutorial, the store, the fortune wheel and the arena road to the next game.
// The game logs every frame (--frame-log); the tour's "# screen: NAME" lines tell which
// screen a frame belongs to. For each window size and screen: the median, 90th and 99th
// percentile and longest frame (the frame's work: update, drawing and presenting, not the
// wait for the next frame), the screen's peak resident memory and, where the tour marks it
// idle, the share of a core the process used. The whole session adds its peak memory as the
// kernel counted it. Each session runs once: it takes as long as a player would.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTour = fs::path(DOMINOES_SOURCE_DIR) / "bench" / "session_tour.txt";

struct Frame {
  double began = 0, work = 0, cpu = 0;  // seconds
  double residentMb = 0;
  int line = 0;
};

// The tour's screens in order of first appearance, and the line each marker stands on.
struct Tour {
  std::vector<std::string> screens;
  std::vector<std::pair<int, std::string>> markers;  // line, screen
  std::string ScreenOf(int line) const {
    std::string screen = markers.empty() ? "start" : markers.front().second;
    for (const auto& [at, name] : markers)
      if (at <= line) screen = name;
    return screen;
  }
};

Tour ReadTour() {
  Tour tour;
  std::ifstream in(kTour);
  std::string text;
  const std::string marker = "# screen: ";
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.rfind(marker, 0) != 0) continue;
    const std::string name = text.substr(marker.size());
    tour.markers.emplace_back(line, name);
    if (std::find(tour.screens.begin(), tour.screens.end(), name) == tour.screens.end()) tour.screens.push_back(name);
  }
  return tour;
}

bool Idle(const std::string& screen) {
  const std::string word = " idle";
  return screen.size() > word.size() && screen.compare(screen.size() - word.size(), word.size(), word) == 0;
}

struct ScreenFigures {
  double median = 0, p90 = 0, p99 = 0, longest = 0;  // milliseconds
  double frames = 0, peakMb = 0;
  double cpuShare = -1;  // idle screens: percent of a core
};

struct Session {
  std::string error;  // empty when the session ran to its end
  double peakMb = 0;  // the whole process, as the kernel counted it
  std::map<std::string, ScreenFigures> screens;
  ScreenFigures whole;
};

double Percentile(std::vector<double> sorted, double share) {
  if (sorted.empty()) return 0;
  const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

ScreenFigures Figures(const std::vector<const Frame*>& frames, bool idle) {
  ScreenFigures f;
  std::vector<double> work;
  for (const Frame* frame : frames) {
    work.push_back(frame->work * 1000);
    f.peakMb = std::max(f.peakMb, frame->residentMb);
  }
  std::sort(work.begin(), work.end());
  f.frames = static_cast<double>(work.size());
  f.median = Percentile(work, 0.5);
  f.p90 = Percentile(work, 0.9);
  f.p99 = Percentile(work, 0.99);
  f.longest = work.empty() ? 0 : work.back();
  if (idle && frames.size() > 1) {
    const Frame& a = *frames.front();
    const Frame& b = *frames.back();
    const double wall = b.began + b.work - a.began;
    if (wall > 0) f.cpuShare = 100 * (b.cpu - a.cpu) / wall;
  }
  return f;
}

std::vector<Frame> ReadFrames(const fs::path& path) {
  std::vector<Frame> frames;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream row(text);
    long long began = 0, work = 0, cpu = 0, residentKb = 0;
    Frame f;
    if (!(row >> began >> work >> cpu >> residentKb >> f.line)) continue;
    f.began = static_cast<double>(began) / 1e9;
    f.work = static_cast<double>(work) / 1e9;
    f.cpu = static_cast<double>(cpu) / 1e9;
    f.residentMb = static_cast<double>(residentKb) / 1024;
    frames.push_back(f);
  }
  return frames;
}

Session RunSession(const std::string& size) {
  Session session;
  char pattern[] = "/tmp/dominoes-session-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  const fs::path log = dir / "frames.txt";
  const fs::path errors = dir / "errors.txt";
  const bench::GameExit exit = bench::RunGameProcess(
      {"--seed", "2", "--data-dir", (dir / "data").string(), "--script", kTour.string(), "--frame-log", log.string(),
       "--window-size", size, "--screenshots", (dir / "shots").string()},
      true, {}, errors.string());
  if (!exit.started) {
    session.error = "cannot start the game";
  } else if (!exit.ok) {
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    session.error = "the session did not run to its end (status " + std::to_string(exit.status) +
                    "): " + all.substr(all.size() > 400 ? all.size() - 400 : 0);
  }
  session.peakMb = exit.peakMegabytes;
  const std::vector<Frame> frames = ReadFrames(log);
  if (session.error.empty() && frames.empty()) session.error = "the game logged no frames";

  const Tour tour = ReadTour();
  std::map<std::string, std::vector<const Frame*>> byScreen;
  std::vector<const Frame*> all;
  for (const Frame& f : frames) {
    byScreen[tour.ScreenOf(f.line)].push_back(&f);
    all.push_back(&f);
  }
  for (const auto& [screen, list] : byScreen) session.screens[screen] = Figures(list, Idle(screen));
  session.whole = Figures(all, false);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return session;
}

// One session per window size, run by the first of its benchmarks.
const Session& SessionAt(const std::string& size) {
  static std::map<std::string, Session> sessions;
  auto it = sessions.find(size);
  if (it == sessions.end()) it = sessions.emplace(size, RunSession(size)).first;
  return it->second;
}

void Report(benchmark::State& state, const ScreenFigures& f) {
  for (auto _ : state) state.SetIterationTime(f.median / 1000);
  state.counters["p50_ms"] = f.median;
  state.counters["p90_ms"] = f.p90;
  state.counters["p99_ms"] = f.p99;
  state.counters["max_ms"] = f.longest;
  state.counters["frames"] = f.frames;
  state.counters["peak_MB"] = f.peakMb;
  if (f.cpuShare >= 0) state.counters["cpu_pct"] = f.cpuShare;
}

void Screen(benchmark::State& state, std::string size, std::string screen) {
  const Session& s = SessionAt(size);
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  const auto it = s.screens.find(screen);
  if (it == s.screens.end()) {
    state.SkipWithError(("the session never reached the screen " + screen).c_str());
    return;
  }
  Report(state, it->second);
}

void Whole(benchmark::State& state, std::string size) {
  const Session& s = SessionAt(size);
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  Report(state, s.whole);
  state.counters["peak_MB"] = s.peakMb;
}

}  // namespace

int main(int argc, char** argv) {
  const Tour tour = ReadTour();
  if (tour.screens.empty()) {
    std::fprintf(stderr, "bench_session: no screens in %s\n", kTour.c_str());
    return 1;
  }
  for (const std::string size : {"414x736", "1242x2208"}) {
    for (const std::string& screen : tour.screens) {
      std::string name = "Session/" + size + "/" + screen;
      std::replace(name.begin(), name.end(), ' ', '_');
      benchmark::RegisterBenchmark(name.c_str(), Screen, size, screen)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
    benchmark::RegisterBenchmark(("Session/" + size + "/whole").c_str(), Whole, size)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
