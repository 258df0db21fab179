// shotdiff BEFORE_DIR AFTER_DIR: compares the PNGs of the same name in two folders, as drawn
// before and after a change to the renderer. A picture passes when it is byte-identical, or
// when every pixel that differs has its colour within one pixel around it in the other
// picture (an edge shifted by at most a pixel). Exit status 0 when all pictures pass.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<Uint32> px;  // RGBA, one word per pixel
  Uint32 At(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

bool Load(const std::string& path, Picture& out) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  out.w = c->w;
  out.h = c->h;
  out.px.resize(static_cast<std::size_t>(c->w) * c->h);
  for (int y = 0; y < c->h; ++y)
    std::copy_n(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch), c->w,
                out.px.begin() + static_cast<std::ptrdiff_t>(y) * c->w);
  SDL_FreeSurface(c);
  return true;
}

int ChannelDiff(Uint32 a, Uint32 b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

// The colour of `a` at (x, y) is found within a pixel of (x, y) in `b`, up to `tolerance`.
bool NearbyInOther(const Picture& a, const Picture& b, int x, int y, int tolerance) {
  const Uint32 want = a.At(x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= b.w || ny >= b.h) continue;
      if (ChannelDiff(want, b.At(nx, ny)) <= tolerance) return true;
    }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: shotdiff BEFORE_DIR AFTER_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  std::vector<fs::path> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(argv[1], ec))
    if (e.path().extension() == ".png") names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  if (names.empty()) {
    std::fprintf(stderr, "shotdiff: no pictures in %s\n", argv[1]);
    return 2;
  }
  constexpr int kTolerance = 2;  // rounding of a blend
  bool allPass = true;
  for (const fs::path& name : names) {
    Picture a, b;
    const std::string pa = (fs::path(argv[1]) / name).string(), pb = (fs::path(argv[2]) / name).string();
    if (!Load(pa, a) || !Load(pb, b)) {
      std::printf("%-28s missing or unreadable\n", name.c_str());
      allPass = false;
      continue;
    }
    if (a.w != b.w || a.h != b.h) {
      std::printf("%-28s sizes differ: %dx%d and %dx%d\n", name.c_str(), a.w, a.h, b.w, b.h);
      allPass = false;
      continue;
    }
    long long differing = 0, unexplained = 0;
    int worst = 0;
    int minX = a.w, minY = a.h, maxX = -1, maxY = -1;
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x) {
        const int d = ChannelDiff(a.At(x, y), b.At(x, y));
        if (d == 0) continue;
        ++differing;
        worst = std::max(worst, d);
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        if (d > kTolerance && (!NearbyInOther(a, b, x, y, kTolerance) || !NearbyInOther(b, a, x, y, kTolerance)))
          ++unexplained;
      }
    const bool pass = unexplained == 0;
    allPass = allPass && pass;
    if (differing == 0)
      std::printf("%-28s identical\n", name.c_str());
    else
      std::printf("%-28s %s: %lld pixels differ (largest channel step %d) in x %d-%d, y %d-%d; %lld not within a "
                  "pixel's shift\n",
                  name.c_str(), pass ? "same picture" : "DIFFERENT", differing, worst, minX, maxX, minY, maxY, unexplained);
  }
  return allPass ? 0 : 1;
}
