#pragma once
// The sound mixer library is loaded when the first clip plays (MixerLibrary.cpp). A program
// that will play sound can have it loaded on a thread of its own meanwhile, so that the frame
// of the first clip does not wait for a dozen libraries to be mapped.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine::sdl {

class MixerPreload {
 public:
  // Loads it `after` from now: mapping libraries beside a first frame that is still filling
  // its pictures would slow that frame down (both take the process's memory-map lock).
  explicit MixerPreload(std::chrono::milliseconds after);
  ~MixerPreload();  // a load not yet begun is called off; one under way is waited for
  MixerPreload(const MixerPreload&) = delete;
  MixerPreload& operator=(const MixerPreload&) = delete;

 private:
#ifndef __EMSCRIPTEN__  // the page links the mixer in: nothing to load
  std::mutex mutex_;
  std::condition_variable calledOff_;
  bool stop_ = false;
  std::thread loader_;
#endif
};

}  // namespace engine::sdl
