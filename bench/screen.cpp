// Frames of the game screen as a player sees it: the first game of a new player (seed 7),
// played by the demo script to the shuffle and to mid-game (at the boneyard), then left to
// run on by itself, one game frame per drawn frame (the stepping is not timed). Drawn in
// software at the reference size (what a screenshot costs) and in a window of the default
// size (414 x 736) on SDL's software renderer.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "platform/engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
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
    services.emplace(options);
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
      core->Step(kStep);
      script->AfterFrame(kStep);
    }
    core->CollectDrawList(list);
    return true;
  }
};

Game& TheGame() {
  static Game g;
  return g;
}

bool Reach(benchmark::State& state, const char* shot) {
  if (TheGame().host.reached == shot || TheGame().PlayTo(shot)) return true;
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
  for (auto _ : state) {
    NextFrame(state);
    g.renderer->DrawSoftware(g.list);
  }
  state.counters["items"] = static_cast<double>(g.list.items.size());
}

void WindowFrame(benchmark::State& state, const char* shot) {
  if (!Reach(state, shot)) return;
  Game& g = TheGame();
  for (auto _ : state) {
    NextFrame(state);
    g.renderer->Render(g.list);
  }
}

void BM_ShuffleReferenceFrame(benchmark::State& state) { ReferenceFrame(state, "01_shuffle"); }
void BM_ShuffleWindowFrame(benchmark::State& state) { WindowFrame(state, "01_shuffle"); }
void BM_MidGameReferenceFrame(benchmark::State& state) { ReferenceFrame(state, "05_boneyard"); }
void BM_MidGameWindowFrame(benchmark::State& state) { WindowFrame(state, "05_boneyard"); }

}  // namespace

// In script order: the game only plays forwards. A fixed number of frames each, so both
// builds draw the same stretch of the game.
constexpr int kFrames = 60;
BENCHMARK(BM_ShuffleReferenceFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_ShuffleWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MidGameReferenceFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MidGameWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

BENCHMARK_MAIN();
