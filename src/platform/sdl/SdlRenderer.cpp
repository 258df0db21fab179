#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "platform/engine/debug.h"
#include "platform/sdl/SdlWindow.h"

namespace engine::sdl {

SdlRenderer::SdlRenderer(SdlWindow* window, Vector2 reference) : window_(window), reference_(reference) {
  // Without a window renderer this stays null, which is how Render knows to store the frame and
  // draw nothing.
  if (window_ && window_->renderer()) windowDrawer_ = std::make_unique<Drawer>(window_->renderer(), text_, true);
}

// Each drawer goes before the renderer it draws through, and each software renderer before the
// surface it draws into.
SdlRenderer::~SdlRenderer() {
  windowDrawer_.reset();
  softDrawer_.reset();
  shotDrawer_.reset();
  if (shotRenderer_) SDL_DestroyRenderer(shotRenderer_);
  if (shotSurface_) SDL_FreeSurface(shotSurface_);
  if (softRenderer_) SDL_DestroyRenderer(softRenderer_);
  if (softSurface_) SDL_FreeSurface(softSurface_);
}

// Makes the offscreen target on first need. A failure leaves both pointers null, so the next call
// starts over.
bool SdlRenderer::EnsureSoftware() {
  if (softRenderer_) return true;
  const int w = static_cast<int>(std::lround(reference_.x)), h = static_cast<int>(std::lround(reference_.y));
  // The textures' own format: blends stay on SDL's fast same-format paths.
  softSurface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTextureFormat);
  if (!softSurface_) {
    Debug::LogError(std::string("Render: cannot make the offscreen frame: ") + SDL_GetError());
    return false;
  }
  softRenderer_ = SDL_CreateSoftwareRenderer(softSurface_);
  if (!softRenderer_) {
    Debug::LogError(std::string("Render: cannot start the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(softSurface_);
    softSurface_ = nullptr;
    return false;
  }
  softDrawer_ = std::make_unique<Drawer>(softRenderer_, text_, false, softSurface_);
  return true;
}

namespace {
// Draws of one unchanged frame before the window is left as it is.
constexpr int kSettlingDraws = 2;
}  // namespace

void SdlRenderer::Render(const DrawList& list) {
  FrameSnapshot next = Snapshot(list);
  const bool same = frames_ > 0 && SameFrame(next, last_);
  last_ = std::move(next);
  softCurrent_ = false;
  ++frames_;
  if (!windowDrawer_) return;
  SDL_Renderer* r = window_->renderer();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  const bool exposed = window_->TakeExposed();
  if (!same || exposed || w != drawnW_ || h != drawnH_) sameDraws_ = 0;
  if (sameDraws_ >= kSettlingDraws) return;
  ++sameDraws_;
  drawnW_ = w;
  drawnH_ = h;
  const CanvasMapping mapping = window_->Mapping();
  // The margins around the reference area first (the screen's backdrop and veils carry on
  // there); the drawer fills the area itself.
  windowDrawer_->DrawMargins(last_, mapping, w, h);
  windowDrawer_->Draw(last_, mapping);
  SDL_RenderPresent(r);
  ++presented_;
}

// Leaves frames_ alone, so a list drawn this way is not counted as a rendered frame.
void SdlRenderer::DrawSoftware(const DrawList& list) {
  last_ = Snapshot(list);
  softCurrent_ = false;
  DrawSoftwareSnapshot();
}

void SdlRenderer::DropCaches() {
  if (softDrawer_) softDrawer_->ClearCaches();
  if (windowDrawer_) windowDrawer_->ClearCaches();
}

bool SdlRenderer::DrawSoftwareSnapshot() {
  if (softCurrent_) return true;
  if (!EnsureSoftware()) return false;
  CanvasMapping mapping;
  mapping.reference = reference_;
  softDrawer_->Draw(last_, mapping);
  // SDL may queue draw calls; the flush puts them into the surface before it is marked current.
  SDL_RenderFlush(softRenderer_);
  softCurrent_ = true;
  return true;
}

SurfacePtr SdlRenderer::ReadFrame() {
  // Nothing has been drawn yet. An empty list passed to Render still counts as a frame, since
  // frames_ is then above zero.
  if (frames_ == 0 && last_.empty()) return nullptr;
  if (!DrawSoftwareSnapshot()) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, softSurface_->w, softSurface_->h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  // The read converts from the drawing format to bytes in R, G, B, A order, using the new
  // surface's own pitch.
  if (SDL_RenderReadPixels(softRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    Debug::LogError(std::string("Render: cannot read the frame back: ") + SDL_GetError());
    return nullptr;
  }
  return out;
}

SurfacePtr SdlRenderer::ReadWindowFrame() {
  if (!window_) return ReadFrame();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_->renderer(), &w, &h);
  const int rw = static_cast<int>(std::lround(reference_.x)), rh = static_cast<int>(std::lround(reference_.y));
  // With a 1280x720 reference, a 1280x720 window shares the reference-size frame, while a 1600x720
  // one needs its own target. A size that could not be read stays 0 and also ends here.
  if (w <= 0 || h <= 0 || (w == rw && h == rh)) return ReadFrame();
  if (frames_ == 0 && last_.empty()) return nullptr;
  // The target is kept between screenshots and rebuilt only when the window's size differs from
  // it.
  if (!shotSurface_ || shotSurface_->w != w || shotSurface_->h != h) {
    shotDrawer_.reset();
    if (shotRenderer_) SDL_DestroyRenderer(shotRenderer_);
    if (shotSurface_) SDL_FreeSurface(shotSurface_);
    shotRenderer_ = nullptr;
    shotSurface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTextureFormat);
    if (shotSurface_) shotRenderer_ = SDL_CreateSoftwareRenderer(shotSurface_);
    if (!shotRenderer_) {
      Debug::LogError(std::string("Render: cannot make a frame at the window's size: ") + SDL_GetError());
      return ReadFrame();
    }
    shotDrawer_ = std::make_unique<Drawer>(shotRenderer_, text_);
  }
  const CanvasMapping mapping = window_->Mapping();
  // Drawn on every call, because softCurrent_ speaks only for the reference-size target. The
  // window's own mapping puts the letterbox where the screen has it.
  shotDrawer_->DrawMargins(last_, mapping, w, h);
  shotDrawer_->Draw(last_, mapping);
  SDL_RenderFlush(shotRenderer_);
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out || SDL_RenderReadPixels(shotRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0)
    return ReadFrame();
  return out;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  SurfacePtr frame = ReadWindowFrame();
  if (!frame) {
    Debug::LogError("Screenshot " + path + ": there is no frame to save");
    return false;
  }
  if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
    Debug::LogError("Screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool SdlRenderer::CaptureInto(Texture& target) {
  SurfacePtr frame = ReadFrame();
  if (!frame) return false;
  // If either side is unset, both are taken from the frame: 256x0 becomes the full reference size.
  if (target.width <= 0 || target.height <= 0) {
    target.width = frame->w;
    target.height = frame->h;
  }
  SurfacePtr sized;
  SDL_Surface* src = frame.get();
  if (target.width != frame->w || target.height != frame->h) {
    sized.reset(SDL_CreateRGBSurfaceWithFormat(0, target.width, target.height, 32, SDL_PIXELFORMAT_RGBA32));
    // Stretches to the target's shape without keeping proportions, so 1280x720 into 256x256 is
    // squeezed sideways. SDL's stretch needs both surfaces in one format, hence RGBA32 for `sized`
    // too.
    if (!sized || SDL_SoftStretchLinear(frame.get(), nullptr, sized.get(), nullptr) != 0) return false;
    src = sized.get();
  }
  // Texture rows are packed while surface rows may carry padding, so the copy goes row by row,
  // stepping the source by its pitch.
  target.pixels.resize(static_cast<std::size_t>(target.width) * target.height);
  for (int y = 0; y < target.height; ++y)
    std::memcpy(target.pixels.data() + static_cast<std::size_t>(y) * target.width,
                static_cast<const Uint8*>(src->pixels) + static_cast<std::size_t>(y) * src->pitch,
                static_cast<std::size_t>(target.width) * 4);
  // Raised once the pixels are in place; a failed capture returns earlier and leaves both as they
  // were.
  ++target.version;
  return true;
}

}  // namespace engine::sdl
