#include "platform/engine/debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Sinks {
  std::mutex mutex;
  std::vector<std::pair<int, Debug::Sink>> sinks;
  int next = 0;
  bool echo = true;
};

Sinks& State() {
  static Sinks s;
  return s;
}

void Write(LogLevel level, const std::string& message) {
  Sinks& s = State();
  std::vector<Debug::Sink> copy;
  bool echo;
  {
    std::lock_guard lock(s.mutex);
    echo = s.echo;
    for (auto& [id, sink] : s.sinks) copy.push_back(sink);
  }
  if (echo) {
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", tag, message.c_str());
  }
  for (auto& sink : copy) sink(level, message);
}

}  // namespace

void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }

int Debug::AddSink(Sink sink) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(++s.next, std::move(sink));
  return s.next;
}

void Debug::RemoveSink(int id) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Debug::SetEcho(bool echo) {
  Sinks& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace engine
