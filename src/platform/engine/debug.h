#pragma once
// Diagnostics: log lines go to stderr and to any sinks that tests or tools attach.

#include <functional>
#include <string>

namespace engine {

// Debug lines are notes a player does not need: shown with SetVerbose, and only to the
// sinks that ask for them.
enum class LogLevel { Debug, Info, Warning, Error };

class Debug {
 public:
  static void LogDebug(const std::string& message);
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  using Sink = std::function<void(LogLevel, const std::string&)>;
  // Returns an id for RemoveSink. Sinks run on the calling thread.
  static int AddSink(Sink sink, bool withDebugLines = false);
  static void RemoveSink(int id);
  // Whether lines are also written to stderr (on by default; quiet in tests).
  static void SetEcho(bool echo);
  // Whether debug lines are written to stderr too (off by default).
  static void SetVerbose(bool verbose);
};

}  // namespace engine
