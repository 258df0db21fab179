#pragma once
// The game window: portrait, resizable, the reference area letterboxed in it. Turns mouse,
// touch, keys and typed text into engine input in canvas units.

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/engine/time.h"
#include "platform/sdl/Drawer.h"

namespace engine::sdl {

// How the window is drawn. Auto takes the GPU when there is one and SDL's own software
// framebuffer when there is not: OpenGL through Mesa's software driver is slower and costs
// about 150 MB more.
enum class RendererChoice { Auto, Software, OpenGL };

class SdlWindow {
 public:
  // `scale` is the start size as a share of the reference (1/3: 414 x 736 for 1242 x 2208).
  static std::unique_ptr<SdlWindow> Open(Vector2 reference, float scale, const std::string& title,
                                         RendererChoice choice = RendererChoice::Auto);
  // A window of `width` x `height` window units; the reference area is letterboxed in it.
  static std::unique_ptr<SdlWindow> OpenSized(Vector2 reference, int width, int height, const std::string& title,
                                              RendererChoice choice = RendererChoice::Auto);
  // "software", "opengl" or "auto" (anything else reads as auto).
  static RendererChoice ParseRendererChoice(const std::string& name);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // The reference area's place in the renderer's output, in output pixels.
  CanvasMapping Mapping() const;
  // Handles pending events; false once the window has been closed.
  bool PumpEvents();
  // Whether the system asked for the window's picture again since the last call (it was
  // uncovered or restored).
  bool TakeExposed();
  // The display's refresh rate in frames a second; 0 when it is not known.
  int RefreshRate() const;

  static KeyCode MapKey(SDL_Keycode key);

 private:
  SdlWindow() = default;
  Vector2 WindowToCanvas(float x, float y) const;  // window coordinates (not pixels)
  void UpdateScreenSize();

  Vector2 reference_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool mouseDown_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  bool exposed_ = false;
};

}  // namespace engine::sdl
