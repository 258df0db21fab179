/*
 * Formats the UTC time and writes stamped lines to stderr, one thread at a time.
 */
#include "server/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace server {

std::string NowIso8601() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  // gmtime_r fills the caller's own tm, while gmtime may share one between threads.
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

void Log(const std::string& line) {
  static std::mutex mutex;
  const std::string stamped = NowIso8601() + " " + line + "\n";
  std::lock_guard lock(mutex);
  std::fputs(stamped.c_str(), stderr);
}

}  // namespace server
