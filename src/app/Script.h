#pragma once
// Scripts that drive the game as a person would: one command a line, `#` starts a comment.
// The whole file is read before anything runs, so a bad line stops the run before it starts.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/time.h"

namespace app {

struct ScriptCommand {
  // Press, Move and Release hold the pointer down across other commands (a shot mid-drag).
  enum class Kind { Wait, Frames, Tap, Drag, Key, Type, Shot, TimeScale, Quit, Press, Move, Release, Open, Mirror };
  Kind kind = Kind::Quit;
  int line = 0;
  float seconds = 0;          // wait, drag, move
  int frames = 0;             // frames
  engine::Vector2 from, to;   // tap and press (from), drag, move (to); reference units, origin top-left
  // A y written B<n>: a piece held to the bottom edge, which a window taller than the
  // reference shows further down.
  bool fromBottom = false, toBottom = false;
  engine::KeyCode key = engine::KeyCode::None;
  std::string name;           // key name, shot name, scene path (open)
  float scale = 1;            // timescale
};

struct ScriptError {
  int line = 0;
  std::string text;    // the line as written
  std::string reason;
  std::string Message(const std::string& file) const;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;
  bool ok() const { return !error; }
};

// Bounds a run can finish within: a day of game time, at 60 frames a second.
inline constexpr float kMaxSeconds = 24 * 60 * 60;
inline constexpr int kMaxFrames = 24 * 60 * 60 * 60;
inline constexpr float kMinTimeScale = 0.01f;
inline constexpr float kMaxTimeScale = 100;
inline constexpr float kMaxCoordinate = 100000;  // reference units, far off any screen
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;

// A larger script is refused as a whole; a UTF-8 byte-order mark at the start is skipped.
ParsedScript ParseScript(const std::string& text);

// The file's text, or none with `error` set (unreadable, or larger than kMaxScriptBytes).
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error);

// Reference coordinates from the top left to canvas units (origin at the centre, y up).
engine::Vector2 ScriptToCanvas(engine::Vector2 topLeft, engine::Vector2 reference);

}  // namespace app
