#pragma once
// The frame loop of the program: real time in a window, a fixed 1/60 s step when headless or
// scripted. Stops on window close, Application::Quit, or the end of the script. Also what a
// script asks of the program: screenshots and the clock's speed. A window's frames are paced
// at the game's target frame rate, never above the display's (60 a second when it is not
// known); the audio device is told the time, so it sleeps when nothing plays.

#include <cstdint>
#include <string>

#include "app/ScriptRunner.h"
#include "platform/engine.h"

namespace engine::sdl {
class SdlAudio;
class SdlRenderer;
class SdlWindow;
}  // namespace engine::sdl

namespace app {

class RunLoop : public ScriptHost {
 public:
  struct Settings {
    bool fixedStep = false;
    float clockScale = 1;
    std::string screenshotsDir;  // empty: the current folder
  };
  RunLoop(engine::EngineCore& core, engine::sdl::SdlRenderer& renderer, engine::sdl::SdlWindow* window,
          engine::sdl::SdlAudio* audio, Settings settings);

  // Runs frames until the end; returns the exit status (0 when nothing failed).
  int Run(ScriptRunner* script);
  // One frame: events, the step, the script's turn. False once the run should end. A
  // browser page calls it from its own frame callback, which paces it.
  bool Frame(ScriptRunner* script);

  bool SaveShot(const std::string& name) override;
  void SetClockScale(float scale) override { settings_.clockScale = scale; }
  bool HasFrame() const override;

  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr int kUnknownDisplayRate = 60;
  // Frames a second for a game target (0: none) on a display of `displayRate` (0: unknown).
  static int PacedRate(int target, int displayRate);

 private:
  engine::EngineCore& core_;
  engine::sdl::SdlRenderer& renderer_;
  engine::sdl::SdlWindow* window_;
  engine::sdl::SdlAudio* audio_;
  Settings settings_;
  std::uint64_t last_ = 0;  // the performance counter at the last frame; 0 before the first
};

}  // namespace app
