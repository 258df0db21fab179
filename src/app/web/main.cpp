// dominoes in a browser page: the same game as the desktop program, drawn by SDL on the
// page's canvas. The page passes the program's flags (the data folder it keeps in
// IndexedDB, the player's country, --backend with its own address when a dominoes-server
// serves it) and the frame loop belongs to the browser.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/LocalClients.h"
#include "app/AssetsLocation.h"
#include "app/Options.h"
#include "app/RunLoop.h"
#include "app/Startup.h"
#include "platform/backend/HttpBackend.h"
#include "platform/browser/BrowserPage.h"
#include "platform/browser/FetchTransport.h"
#include "platform/engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/SceneTable.h"

namespace {

// Everything a run holds, alive after main returns to the browser.
struct Game {
  explicit Game(app::Options o) : options(std::move(o)) {}
  app::Options options;
  engine::sdl::SdlSystem sdl{true};
  std::unique_ptr<app::StartupServices> services;
  std::unique_ptr<engine::EngineCore> core;
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
  std::unique_ptr<engine::sdl::SdlAudio> audio;
  std::unique_ptr<app::RunLoop> loop;
  std::unique_ptr<engine::browser::PersistentFolder> folder;
  bool drawn = false;
};

constexpr int kTimeoutMs = 5000;

// The page's own server through the browser's fetch when it names one, else the embedded
// backend inside the page.
app::ClientMakers BrowserClients() {
  app::ClientMakers makers = app::EmbeddedClients();
  makers.backend = [embedded = makers.backend](const app::Options& options, bool memoryOnly)
      -> std::unique_ptr<engine::backend::BackendClient> {
    if (options.backend.empty()) return embedded(options, memoryOnly);
    engine::Debug::Log("Backend: playing against " + options.backend);
    return std::make_unique<engine::backend::HttpBackend>(
        engine::backend::HttpBackend::Settings{options.backend, options.country, kTimeoutMs, kTimeoutMs},
        std::make_unique<engine::browser::FetchTransport>(options.backend, kTimeoutMs));
  };
  makers.web = [embedded = makers.web](const app::Options& options) -> std::unique_ptr<engine::web::WebClient> {
    if (options.backend.empty()) return embedded(options);
    return std::make_unique<engine::browser::FetchWeb>(options.backend, kTimeoutMs);
  };
  return makers;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("DOMINOES_ASSETS", "/assets", 0);  // where the page's files are unpacked
  const app::ParsedOptions parsed =
      app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), app::CurrentEnvironment());
  if (!parsed.ok()) {
    std::fprintf(stderr, "dominoes: %s\n", parsed.error.c_str());
    return 2;
  }
  auto* game = new Game(parsed.options);
  engine::Debug::SetVerbose(game->options.verbose);
  if (!game->sdl.ok()) return 1;
  engine::sdl::SdlSystem::InstallImageSizer();

  game->services = std::make_unique<app::StartupServices>(game->options, BrowserClients());
  if (!game->services->ok()) {
    engine::Debug::LogError(game->services->error());
    return 1;
  }
  engine::EngineConfig config;
  config.dataDir = game->services->engineDataDir();
  config.assetsDir = app::AssetsDir();
  config.reachable = !game->options.offline;
  config.seed = game->options.seed;
  game->core = std::make_unique<engine::EngineCore>(config);
  engine::Resources::SetRoot(config.assetsDir);
  game->services->ConnectEngine();

  const engine::Vector2 reference = engine::Screen::referenceSize();
  // The window is the page's canvas, as large as the page shows it.
  const auto [width, height] = engine::browser::CanvasSize();
  game->window = engine::sdl::SdlWindow::OpenSized(reference, width, height, "Dominoes");
  if (!game->window) return 1;
  game->renderer = std::make_unique<engine::sdl::SdlRenderer>(game->window.get(), reference);
  game->audio = std::make_unique<engine::sdl::SdlAudio>(false);
  game->core->SetRenderer(game->renderer.get());
  game->core->SetAudio(game->audio.get());

  scenes::RegisterGameScenes();
  game->services->LoadFirstScene(scenes::FirstScene());
  game->loop = std::make_unique<app::RunLoop>(*game->core, *game->renderer, game->window.get(), game->audio.get(),
                                               app::RunLoop::Settings{});
  game->folder = std::make_unique<engine::browser::PersistentFolder>(game->options.dataDir);
  engine::browser::RunEveryFrame([game] {
    const bool going = game->loop->Frame(nullptr);
    game->folder->Poll();
    if (!game->drawn && game->renderer->framesRendered() > 0) {
      game->drawn = true;
      engine::browser::NotifyFirstFrame();
    }
    return going;
  });
  return 0;
}
