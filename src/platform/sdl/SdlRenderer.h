#pragma once
// The render backend over SDL. Each frame's draw list is kept as an owned snapshot; with a
// window it is drawn there letterboxed and presented. Screenshots and captures draw the same
// snapshot with the software renderer into memory at the reference size, so a window run and
// a headless run save the same pictures.

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/engine/render.h"
#include "platform/sdl/Drawer.h"
#include "platform/sdl/FrameSnapshot.h"
#include "platform/sdl/TextRenderer.h"

namespace engine::sdl {

class SdlWindow;

class SdlRenderer : public RenderBackend {
 public:
  // `window` may be none: nothing is shown, and frames are drawn only when asked for.
  SdlRenderer(SdlWindow* window, Vector2 reference);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render(const DrawList& list) override;
  bool CaptureInto(Texture& target) override;
  bool SaveScreenshot(const std::string& path) override;

  // The last frame drawn in software at the reference size (RGBA, opaque); none on failure.
  SurfacePtr ReadFrame();
  SurfacePtr AtWindowSize(SurfacePtr frame) const;
  long long framesRendered() const { return frames_; }
  // Draws a list straight into the software target (benchmarks).
  void DrawSoftware(const DrawList& list);
  void DropCaches();

 private:
  bool EnsureSoftware();
  bool DrawSoftwareSnapshot();

  SdlWindow* window_;
  Vector2 reference_;
  TextRenderer text_;
  std::unique_ptr<Drawer> windowDrawer_;
  SDL_Surface* softSurface_ = nullptr;
  SDL_Renderer* softRenderer_ = nullptr;
  std::unique_ptr<Drawer> softDrawer_;
  FrameSnapshot last_;
  bool softCurrent_ = false;  // the software target shows last_
  long long frames_ = 0;
};

}  // namespace engine::sdl
