// Preloaded into a game process by bench_startup. Notes, on the monotonic clock, when the
// run loop has finished its first frame (its third reading of the performance counter: one
// before the loop, one at the top of the first frame, one after it) and when the first
// screenshot has been written. The lines go to the file named by DOMINOES_PROBE_OUT.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

void Note(const char* what) {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const char* path = std::getenv("DOMINOES_PROBE_OUT");
  if (!path) return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s %lld\n", what, static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fclose(f);
  }
}

// Only the game's own calls count, not those of the libraries it loads.
bool FromMainProgram(void* caller) {
  Dl_info info{};
  if (!dladdr(caller, &info)) return false;
  return !info.dli_fname || std::strstr(info.dli_fname, ".so") == nullptr;
}

}  // namespace

extern "C" Uint64 SDL_GetPerformanceCounter(void) {
  using Fn = Uint64 (*)();
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_GetPerformanceCounter"));
  static int calls = 0;
  if (FromMainProgram(__builtin_return_address(0)) && ++calls == 3) Note("frame");
  return real();
}

extern "C" int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  using Fn = int (*)(SDL_Surface*, const char*);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "IMG_SavePNG"));
  static bool noted = false;
  const int result = real(surface, file);
  if (!noted) {
    noted = true;
    Note("shot");
  }
  return result;
}
