#pragma once
// Carries out a parsed script frame by frame, in step with whatever loop drives the engine
// (fixed steps headless, paced frames in a window). Input goes through engine::Input.

#include <string>
#include <vector>

#include "app/Script.h"

namespace app {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual bool SaveShot(const std::string& name) = 0;  // false when it could not be written
  virtual void SetClockScale(float scale) = 0;
  virtual bool HasFrame() const = 0;                   // a frame has been drawn to shoot
};

class FrameLog;

class ScriptRunner {
 public:
  ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host, engine::Vector2 reference);

  // Each frame run from here on is logged (not owned; none logs nothing).
  void LogFramesTo(FrameLog* log) { frameLog_ = log; }

  // Before each frame: carries out the commands that take no time and injects this frame's
  // input. False once the script is over: no more frames are wanted.
  bool BeforeFrame();
  // After each frame, with the game-clock time it moved on (seconds).
  void AfterFrame(float advanced);

  bool failed() const { return failed_; }
  bool done() const { return index_ >= commands_.size(); }
  // The script line being carried out (0 when done).
  int currentLine() const { return done() ? 0 : commands_[index_].line; }

 private:
  void Next();
  bool Carry();  // BeforeFrame's work
  // `bottom`: the place belongs to a piece held to the screen's bottom edge.
  engine::Vector2 Canvas(engine::Vector2 topLeft, bool bottom = false) const;

  std::vector<ScriptCommand> commands_;
  ScriptHost& host_;
  engine::Vector2 reference_;
  std::size_t index_ = 0;
  int phase_ = 0;
  float elapsed_ = 0;
  int frames_ = 0;
  bool failed_ = false;
  bool mirror_ = false;  // x given for left-to-right reading
  engine::Vector2 moveFrom_;  // canvas units
  FrameLog* frameLog_ = nullptr;
};

}  // namespace app
