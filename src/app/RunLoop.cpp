#include "app/RunLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {

// Set by the signal handler and read at the top of the loop, so a signal lets the current frame
// finish.
std::atomic<bool> interrupted{false};
extern "C" void OnSignal(int) { interrupted = true; }

constexpr float kMaxRealDelta = 0.1f;  // after a stall the game skips ahead, not races

}  // namespace

RunLoop::RunLoop(engine::EngineCore& core, engine::sdl::SdlRenderer& renderer, engine::sdl::SdlWindow* window,
                 engine::sdl::SdlAudio* audio, Settings settings)
    : core_(core), renderer_(renderer), window_(window), audio_(audio), settings_(std::move(settings)) {}

int RunLoop::PacedRate(int target, int displayRate) {
  const int display = displayRate > 0 ? displayRate : kUnknownDisplayRate;
  return target > 0 ? std::min(target, display) : display;
}

bool RunLoop::HasFrame() const { return renderer_.framesRendered() > 0; }

bool RunLoop::SaveShot(const std::string& name) {
  const std::filesystem::path dir(settings_.screenshotsDir.empty() ? std::string(".") : settings_.screenshotsDir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string file = name;
  // "a" and "a.png" both give a.png. The length test comes first because size() - 4 would wrap
  // around for a shorter name.
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
  const std::string path = (dir / file).string();
  if (!renderer_.SaveScreenshot(path)) return false;
  engine::Debug::Log("Screenshot " + path);
  return true;
}

bool RunLoop::Frame(ScriptRunner* script) {
  if (window_ && !window_->PumpEvents()) return false;
  if (script && !script->BeforeFrame()) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const float real = last_ ? static_cast<float>(static_cast<double>(now - last_) / ticksPerSecond) : 0.f;
  last_ = now;
  const float dt = settings_.fixedStep ? kFixedStep : std::clamp(real, 0.f, kMaxRealDelta);
  const float advanced = dt * settings_.clockScale;
  core_.Step(advanced);
  if (script) script->AfterFrame(advanced);
  if (audio_) audio_->Update(real);
  return !engine::Application::quitRequested();
}

int RunLoop::Run(ScriptRunner* script) {
  // Headless runs have no window to close: Ctrl-C ends them cleanly.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (!window_ && !script) engine::Debug::Log("Running headless with no script: Ctrl-C ends the run");
  last_ = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  double nextFrame = 0;  // seconds on the performance counter
  while (!interrupted) {
    if (!Frame(script)) break;
    if (window_) {
      // Frames start on a steady beat; vsync alone would not hold it, since an unchanged
      // frame is not presented. After a stall the beat starts again from now.
      const double period = 1.0 / PacedRate(engine::Application::targetFrameRate, window_->RefreshRate());
      const double at = static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond;
      nextFrame = std::max(nextFrame + period, at - period);
      const double wait = nextFrame - at;
      if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000)));
    }
  }
  // The game closed (a quit button, the window) before the script's end: what it was to
  // show is not there.
  if (script && !script->done() && !interrupted) {
    engine::Debug::LogError("Script: the game ended at line " + std::to_string(script->currentLine()) +
                            ", before the end of the script");
    return 1;
  }
  return script && script->failed() ? 1 : 0;
}

}  // namespace app
