#pragma once
// One line per frame of a scripted run, for the session benchmark: when the frame began and
// how long its work took (update, drawing and presenting, not the wait for the next frame),
// the process's CPU time and resident memory after it, and the script line under way.
// Kept in memory and written at the end of the run, so the frames do no file work.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameLog {
 public:
  explicit FrameLog(std::string path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  void FrameBegins();
  void FrameEnds(int scriptLine);

  // Writes what was logged; false when the file cannot be written.
  bool Write() const;

 private:
  struct Frame {
    std::int64_t beganNs = 0, workNs = 0, cpuNs = 0, residentKb = 0;
    int line = 0;
  };
  std::string path_;
  std::vector<Frame> frames_;
  std::chrono::steady_clock::time_point began_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool open_ = false;
  int statm_ = -1;
};

}  // namespace app
