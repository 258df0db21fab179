// dominoes: the game, in a window or headless, optionally driven by a script.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/AssetsLocation.h"
#include "app/FrameLog.h"
#include "app/BackendChoice.h"
#include "app/Options.h"
#include "app/RunLoop.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/kvstore.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/SceneTable.h"

namespace {

// Exit status for a request that cannot be carried out as given: bad options, a faulty script, an
// audio log that will not open, an unknown scene. A failed start, such as no display for the
// window, returns 1 instead.
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedOptions parsed =
      app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), app::CurrentEnvironment());
  if (!parsed.ok()) {
    std::fprintf(stderr, "dominoes: %s\n", parsed.error.c_str());
    return kBadUsage;
  }
  const app::Options& options = parsed.options;
  engine::Debug::SetVerbose(options.verbose);
  if (options.help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  // Answers and exits before anything starts; it never creates a store.
  if (options.dumpPrefs) return engine::DumpPrefs(options.dataDir, std::cout);

  // The whole script is checked before anything starts.
  std::optional<app::ParsedScript> script;
  if (!options.scriptPath.empty()) {
    std::string error;
    const auto text = app::ReadScriptFile(options.scriptPath, error);
    if (!text) {
      std::fprintf(stderr, "dominoes: %s\n", error.c_str());
      return kBadUsage;
    }
    script = app::ParseScript(*text);
    if (!script->ok()) {
      std::fprintf(stderr, "dominoes: %s\n", script->error->Message(options.scriptPath).c_str());
      return kBadUsage;
    }
  }

  // Before anything is written to the data folder: a window needs a display to show on.
  engine::sdl::SdlSystem sdl(!options.headless);
  if (!sdl.ok()) return 1;
  if (!options.headless && !sdl.HasDisplay()) {
    std::fputs("dominoes: there is no display to open the game's window on. Start it from a desktop session, "
               "or play it without a window: --headless --script FILE --screenshots DIR (see --help).\n",
               stderr);
    return 1;
  }
  engine::sdl::SdlSystem::InstallImageSizer();

  // Services next: they outlive the engine context below.
  app::StartupServices services(options, app::DesktopClients());
  if (!services.ok()) {
    engine::Debug::LogError(services.error());
    return 1;
  }

  engine::EngineConfig config;
  config.dataDir = services.engineDataDir();
  config.assetsDir = app::AssetsDir();
  config.reachable = !options.offline;
  config.seed = options.seed;
  engine::EngineCore core(config);
  engine::Resources::SetRoot(config.assetsDir);
  services.ConnectEngine();

  const engine::Vector2 reference = engine::Screen::referenceSize();
  std::unique_ptr<engine::sdl::SdlWindow> window;
  if (!options.headless) {
    const auto choice = engine::sdl::SdlWindow::ParseRendererChoice(options.renderer);
    window = options.windowWidth > 0
                 ? engine::sdl::SdlWindow::OpenSized(reference, options.windowWidth, options.windowHeight, "Dominoes",
                                                     choice)
                 : engine::sdl::SdlWindow::Open(reference, options.windowScale, "Dominoes", choice);
    if (!window) return 1;
  } else {
    engine::Screen::SetResolution(static_cast<int>(reference.x), static_cast<int>(reference.y), 0);
  }
  engine::sdl::SdlRenderer renderer(window.get(), reference);
  engine::sdl::SdlAudio audio(options.headless);
  // Every clip asked for is recorded on its way to the mixer, and written out when asked.
  engine::headless::HeadlessAudio audioRecord(&audio);
  std::ofstream audioLog;
  if (!options.audioLog.empty()) {
    audioLog.open(options.audioLog, std::ios::trunc);
    if (!audioLog) {
      std::fprintf(stderr, "dominoes: cannot write the audio log %s\n", options.audioLog.c_str());
      return kBadUsage;
    }
    audioRecord.LogTo(&audioLog);
  }
  core.SetRenderer(&renderer);
  const bool recordAudio = options.headless || !options.audioLog.empty();
  core.SetAudio(recordAudio ? static_cast<engine::AudioBackend*>(&audioRecord) : &audio);

  // Once the first screen is up, the mixer's libraries load on a thread of their own while it
  // shows, rather than in the frame of the first clip; nothing before the first screen waits.
  std::optional<engine::sdl::MixerPreload> mixerPreload;
  const engine::EventToken firstScreen = engine::SceneManager::sceneLoaded().Subscribe(
      [&mixerPreload](engine::Scene&, engine::LoadSceneMode) {
        if (!mixerPreload) mixerPreload.emplace(std::chrono::milliseconds(250));
      });
  scenes::RegisterGameScenes();
  if (!options.scene.empty() && !engine::SceneRegistry::Has(options.scene)) {
    std::fprintf(stderr, "dominoes: --scene: no scene \"%s\" in the scene table\n", options.scene.c_str());
    return kBadUsage;
  }
  services.LoadFirstScene(options.scene.empty() ? scenes::FirstScene() : options.scene.c_str());

  app::RunLoop::Settings settings;
  settings.fixedStep = options.headless || script.has_value();
  settings.clockScale = options.timeScale;
  settings.screenshotsDir = options.screenshotsDir;
  app::RunLoop loop(core, renderer, window.get(), &audio, settings);
  std::optional<app::ScriptRunner> runner;
  std::optional<app::FrameLog> frameLog;
  if (script) {
    runner.emplace(std::move(script->commands), loop, reference);
    if (!options.frameLog.empty()) runner->LogFramesTo(&frameLog.emplace(options.frameLog));
  }
  int status = loop.Run(runner ? &*runner : nullptr);
  if (frameLog && !frameLog->Write()) {
    std::fprintf(stderr, "dominoes: cannot write the frame log %s\n", options.frameLog.c_str());
    status = 1;
  }

  engine::SceneManager::sceneLoaded().Unsubscribe(firstScreen);
  core.SetRenderer(nullptr);
  core.SetAudio(nullptr);
  return status;
}
