/*
 * Sends each log line to stderr and to the attached sinks, the Log functions differing only in the
 * level they pass to Write. Settings and sinks share one mutex-guarded object, which Write locks
 * just long enough to copy what it needs.
 */
#include "platform/engine/debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int id;
  Debug::Sink sink;
  bool withDebugLines;
};

struct Sinks {
  std::mutex mutex;
  std::vector<Entry> sinks;
  int next = 0;
  bool echo = true;
  bool verbose = false;
};

Sinks& State() {
  // Built on the first call, so logging also works during static initialisation.
  static Sinks s;
  return s;
}

void Write(LogLevel level, const std::string& message) {
  Sinks& s = State();
  std::vector<Debug::Sink> copy;
  bool echo;
  {
    // Sinks run after this lock is released, so one may itself log or add and remove sinks without
    // deadlock. A sink removed meanwhile can still receive this line.
    std::lock_guard lock(s.mutex);
    // Debug lines need both echo and verbose.
    echo = s.echo && (level != LogLevel::Debug || s.verbose);
    for (const Entry& e : s.sinks)
      if (level != LogLevel::Debug || e.withDebugLines) copy.push_back(e.sink);
  }
  if (echo) {
    const char* tag = level == LogLevel::Error     ? "error: "
                      : level == LogLevel::Warning ? "warning: "
                      : level == LogLevel::Debug   ? "debug: "
                                                   : "";
    std::fprintf(stderr, "%s%s\n", tag, message.c_str());
  }
  for (auto& sink : copy) sink(level, message);
}

}  // namespace

void Debug::LogDebug(const std::string& message) { Write(LogLevel::Debug, message); }
void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }

int Debug::AddSink(Sink sink, bool withDebugLines) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not reused after a removal.
  s.sinks.push_back({++s.next, std::move(sink), withDebugLines});
  return s.next;
}

void Debug::RemoveSink(int id) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const Entry& e) { return e.id == id; });
}

void Debug::SetEcho(bool echo) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Debug::SetVerbose(bool verbose) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  s.verbose = verbose;
}

}  // namespace engine
