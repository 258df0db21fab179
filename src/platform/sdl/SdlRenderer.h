#pragma once
// The render backend over SDL. Each frame's draw list is kept as an owned snapshot; with a
// window it is drawn there letterboxed, its margins filled by the items that draw there, and
// presented. Screenshots and captures draw the same snapshot with the software renderer into
// memory: at the reference size headless, at the window's size (margins and all) with a window.
// A window is drawn only when its frame changes: a frame the window already shows, settled,
// is neither drawn nor presented again.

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
  // The last frame as the window shows it, at the window's size: the reference area
  // letterboxed, its margins filled as on screen. The reference-size frame without a window.
  SurfacePtr ReadWindowFrame();
  long long framesRendered() const { return frames_; }
  // How many frames the window was drawn and presented.
  long long framesPresented() const { return presented_; }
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
  // The same at the window's size, for screenshots of a window whose shape is not the
  // reference's; made again when the window's size changes.
  SDL_Surface* shotSurface_ = nullptr;
  SDL_Renderer* shotRenderer_ = nullptr;
  std::unique_ptr<Drawer> shotDrawer_;
  FrameSnapshot last_;
  bool softCurrent_ = false;  // the software target shows last_
  long long frames_ = 0;
  long long presented_ = 0;
  // How many times in a row the window was drawn with last_, at its size: the first draws of
  // a frame may still be settling (pictures made at their exact size from the second).
  int sameDraws_ = 0;
  int drawnW_ = 0, drawnH_ = 0;
};

}  // namespace engine::sdl
