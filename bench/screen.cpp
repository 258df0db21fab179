// Frames of the game screen as a player sees it: the first game of a new player (seed 7),
// played by the demo script to the shuffle and to mid-game (at the boneyard), then left to
// run on by itself, one game frame per drawn frame (the stepping is not timed). Drawn in
// software at the reference size (what a screenshot costs) and in a window of the default
// size (414 x 736) on SDL's software renderer. The screen's first frame rasterises its
// pictures: it is timed on its own, and each run of frames starts warm.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/AssetsLocation.h"
#include "app/BackendChoice.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "platform/engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "kit/Scenes.h"
#include "scenes/SceneTable.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 60.f;

std::string ReadDemoScript() {
  std::ifstream in(std::string(DOMINOES_SOURCE_DIR) + "/scripts/demo/first_moves.txt");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records which shot the script has reached instead of writing pictures.
class Host : public app::ScriptHost {
 public:
  std::string reached;
  bool SaveShot(const std::string& name) override {
    reached = name;
    return true;
  }
  void SetClockScale(float) override {}
  bool HasFrame() const override { return true; }
};

struct Game {
  std::filesystem::path dataDir;
  app::Options options;
  std::optional<app::StartupServices> services;
  std::optional<sdl::SdlSystem> sdlSystem;
  std::unique_ptr<EngineCore> core;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::SdlRenderer> renderer;
  Host host;
  std::optional<app::ScriptRunner> script;
  DrawList list;

  Game() {
    Debug::SetEcho(false);
    char pattern[] = "/tmp/dominoes-bench-XXXXXX";
    dataDir = mkdtemp(pattern);
    options.dataDir = dataDir.string();
    options.seed = 7;
    services.emplace(options, app::DesktopClients());
    // A window on SDL's software renderer, as on a machine without a GPU.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlSystem.emplace(true);
    sdl::SdlSystem::InstallImageSizer();
    EngineConfig config;
    config.dataDir = options.dataDir;
    config.assetsDir = app::AssetsDir();
    config.seed = options.seed;
    core = std::make_unique<EngineCore>(config);
    Resources::SetRoot(config.assetsDir);
    services->ConnectEngine();
    const Vector2 reference = Screen::referenceSize();
    window = sdl::SdlWindow::Open(reference, 1.f / 3.f, "bench");
    renderer = std::make_unique<sdl::SdlRenderer>(window.get(), reference);
    scenes::RegisterGameScenes();
    services->LoadFirstScene(scenes::FirstScene());
    app::ParsedScript parsed = app::ParseScript(ReadDemoScript());
    script.emplace(std::move(parsed.commands), host, reference);
  }
  ~Game() {
    script.reset();
    renderer.reset();
    window.reset();
    core.reset();
    sdlSystem.reset();
    services.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Plays on, without drawing, until the script asks for the shot `name`.
  bool PlayTo(const std::string& name) {
    while (host.reached != name) {
      if (!script->BeforeFrame()) return false;
      if (host.reached == name) break;
      Step();
    }
    core->CollectDrawList(list);
    return true;
  }
  // The demo's first shot comes during the splash: the shuffle starts once the game screen
  // has loaded.
  bool PlayToShuffle() {
    if (!PlayTo("01_shuffle")) return false;
    for (int i = 0; i < 600 && !SceneManager::IsLoaded(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait); ++i) Step();
    for (int i = 0; i < kShuffleLead; ++i) Step();
    core->CollectDrawList(list);
    host.reached = kShuffle;
    return SceneManager::IsLoaded(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
  }
  void Step() {
    script->BeforeFrame();
    core->Step(kStep);
    script->AfterFrame(kStep);
  }
  static constexpr int kShuffleLead = 6;  // frames into the shuffle
  static constexpr const char* kShuffle = "game screen shuffling";
};

// Made on first use and dropped at the end of main: its engine tears down while the
// services' own statics still live.
std::unique_ptr<Game> g_game;

Game& TheGame() {
  if (!g_game) g_game = std::make_unique<Game>();
  return *g_game;
}

bool Reach(benchmark::State& state, const char* shot) {
  Game& g = TheGame();
  if (g.host.reached == shot) return true;
  if (shot == std::string(Game::kShuffle) ? g.PlayToShuffle() : g.PlayTo(shot)) return true;
  state.SkipWithError("the demo script did not reach its shot");
  return false;
}

void NextFrame(benchmark::State& state) {
  state.PauseTiming();
  Game& g = TheGame();
  g.core->Step(kStep);
  g.core->CollectDrawList(g.list);
  state.ResumeTiming();
}

void ReferenceFrame(benchmark::State& state, const char* shot) {
  if (!Reach(state, shot)) return;
  Game& g = TheGame();
  g.renderer->DrawSoftware(g.list);  // warm
  for (auto _ : state) {
    NextFrame(state);
    g.renderer->DrawSoftware(g.list);
  }
  state.counters["items"] = static_cast<double>(g.list.items.size());
}

void WindowFrame(benchmark::State& state, const char* shot) {
  if (!Reach(state, shot)) return;
  Game& g = TheGame();
  g.renderer->Render(g.list);  // warm
  for (auto _ : state) {
    NextFrame(state);
    g.renderer->Render(g.list);
  }
}

// The first frame of the game screen in each drawer: its pictures rasterised, its labels made.
void BM_GameScreenFirstFrame(benchmark::State& state) {
  if (!Reach(state, Game::kShuffle)) return;
  Game& g = TheGame();
  for (auto _ : state) {
    g.renderer->DrawSoftware(g.list);
    g.renderer->Render(g.list);
  }
}

void BM_ShuffleReferenceFrame(benchmark::State& state) { ReferenceFrame(state, Game::kShuffle); }
void BM_ShuffleWindowFrame(benchmark::State& state) { WindowFrame(state, Game::kShuffle); }
void BM_MidGameReferenceFrame(benchmark::State& state) { ReferenceFrame(state, "05_boneyard"); }
void BM_MidGameWindowFrame(benchmark::State& state) { WindowFrame(state, "05_boneyard"); }

}  // namespace

// In script order: the game only plays forwards. A fixed number of frames each, so both
// builds draw the same stretch of the game.
constexpr int kFrames = 60;
BENCHMARK(BM_GameScreenFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShuffleReferenceFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_ShuffleWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MidGameReferenceFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MidGameWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  g_game.reset();
  benchmark::Shutdown();
  return 0;
}
