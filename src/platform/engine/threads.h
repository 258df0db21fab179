#pragma once
// Whether the build may start threads of its own. A browser page without cross-origin
// isolation has none: work meant for helper threads then runs on the thread that asked.

#include <algorithm>
#include <thread>

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// How many threads may share a batch of work, the caller's own included: between 1 and `most`.
inline unsigned WorkerThreads(unsigned most) {
  if (!kThreadsAvailable) return 1;
  return std::max(1u, std::min(most, std::thread::hardware_concurrency()));
}

}  // namespace engine
