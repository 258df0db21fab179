#pragma once
// The sound mixer library is loaded when the first clip plays (MixerLibrary.cpp). A program
// that will play sound can have it loaded on a thread of its own meanwhile, so that the frame
// of the first clip does not wait for a dozen libraries to be mapped.

#include <thread>

namespace engine::sdl {

class MixerPreload {
 public:
  MixerPreload();
  ~MixerPreload();  // waits for the load to end
  MixerPreload(const MixerPreload&) = delete;
  MixerPreload& operator=(const MixerPreload&) = delete;

 private:
  std::thread loader_;
};

}  // namespace engine::sdl
