#include "app/FrameLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <utility>

namespace app {

namespace {

std::int64_t ProcessCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The second figure of /proc/self/statm: resident pages.
std::int64_t ResidentKb(int statm) {
  if (statm < 0) return 0;
  char text[128];
  const ssize_t n = pread(statm, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  text[n] = '\0';
  long long size = 0, resident = 0;
  if (std::sscanf(text, "%lld %lld", &size, &resident) != 2) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

FrameLog::FrameLog(std::string path) : path_(std::move(path)), statm_(open("/proc/self/statm", O_RDONLY)) {
  frames_.reserve(1 << 16);
}

FrameLog::~FrameLog() {
  if (statm_ >= 0) close(statm_);
}

void FrameLog::FrameBegins() {
  began_ = std::chrono::steady_clock::now();
  open_ = true;
}

void FrameLog::FrameEnds(int scriptLine) {
  if (!std::exchange(open_, false)) return;
  const auto now = std::chrono::steady_clock::now();
  using std::chrono::duration_cast;
  using std::chrono::nanoseconds;
  frames_.push_back({duration_cast<nanoseconds>(began_ - start_).count(), duration_cast<nanoseconds>(now - began_).count(),
                     ProcessCpuNs(), ResidentKb(statm_), scriptLine});
}

bool FrameLog::Write() const {
  std::ofstream out(path_, std::ios::trunc);
  if (!out) return false;
  out << "# began_ns work_ns cpu_ns resident_kb script_line\n";
  for (const Frame& f : frames_)
    out << f.beganNs << ' ' << f.workNs << ' ' << f.cpuNs << ' ' << f.residentKb << ' ' << f.line << '\n';
  return static_cast<bool>(out);
}

}  // namespace app
