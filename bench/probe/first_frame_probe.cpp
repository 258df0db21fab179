// Preloaded into a game process by bench_startup. Notes, on the monotonic clock, when the
// run loop has finished its first frame (its third reading of the performance counter: one
// before the loop, one at the top of the first frame, one after it) with how many shared
// libraries were mapped by then, when a window first shows a picture (a presented frame most
// of whose pixels are lit, not the dark frames before the first screen is drawn) and when
// the first screenshot has been written. The lines go to the file named by
// DOMINOES_PROBE_OUT.

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

void NoteValue(const char* what, long long value) {
  const char* path = std::getenv("DOMINOES_PROBE_OUT");
  if (!path) return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s %lld\n", what, value);
    std::fclose(f);
  }
}

void Note(const char* what) {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  NoteValue(what, static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
}

// Shared objects in the process, the program itself, the vDSO and this probe left out.
long long SharedLibraries() {
  long long count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        const char* name = info->dlpi_name;
        if (name && *name && !std::strstr(name, "linux-vdso") && !std::strstr(name, "first_frame_probe"))
          ++*static_cast<long long*>(data);
        return 0;
      },
      &count);
  return count;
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
  if (FromMainProgram(__builtin_return_address(0)) && ++calls == 3) {
    Note("frame");
    NoteValue("libraries", SharedLibraries());
  }
  return real();
}

// Most of the window lit: a screen is on it, not a cleared or still-empty frame.
bool MostlyLit(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return false;
  std::size_t lit = 0, seen = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 61, ++seen) {
    const Uint32 p = pixels[i];
    const int brightest = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
    if (brightest > 48) ++lit;
  }
  return lit * 2 > seen;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Fn = void (*)(SDL_Renderer*);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool noted = false;
  if (!noted && MostlyLit(renderer)) {
    noted = true;
    Note("shown");
  }
  real(renderer);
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
