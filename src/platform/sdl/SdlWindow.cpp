#include "platform/sdl/SdlWindow.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/engine/debug.h"

namespace engine::sdl {

namespace {

// Desktop Linux shows a GPU as a DRM render node (or NVIDIA's own device); without one,
// OpenGL would run in Mesa's software driver. Other systems are taken to have a GPU.
bool MachineHasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With an error_code a missing /dev/dri gives an empty loop instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

}  // namespace

// The match is exact and case-sensitive: "OpenGL" reads as Auto.
RendererChoice SdlWindow::ParseRendererChoice(const std::string& name) {
  if (name == "software") return RendererChoice::Software;
  if (name == "opengl") return RendererChoice::OpenGL;
  return RendererChoice::Auto;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(Vector2 reference, float scale, const std::string& title,
                                           RendererChoice choice) {
  // Written as a negated comparison so that NaN is caught too. A scale of 0.05 or less, or above
  // 4, falls back to a third: 5 opens at the same size as 1/3.
  if (!(scale > 0.05f) || scale > 4) scale = 1.f / 3.f;
  return OpenSized(reference, static_cast<int>(std::lround(reference.x * scale)),
                   static_cast<int>(std::lround(reference.y * scale)), title, choice);
}

std::unique_ptr<SdlWindow> SdlWindow::OpenSized(Vector2 reference, int width, int height, const std::string& title,
                                                RendererChoice choice) {
  // The constructor is private, so make_unique cannot be used. Owning the object from here lets
  // each early return clean up through the destructor.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->reference_ = reference;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  // This text goes into the log and also marks an explicit choice: the test before the driver hint
  // compares against it, so the two strings must stay equal.
  std::string why = "asked for";
  if (choice == RendererChoice::Auto) {
    const bool gpu = MachineHasGpu();
    choice = gpu ? RendererChoice::OpenGL : RendererChoice::Software;
    why = gpu ? "a GPU was found" : "no GPU was found";
  }
  if (choice == RendererChoice::OpenGL) {
    // The hint has to be set before the renderer is created. Under Auto it is left alone, and SDL
    // may take whichever accelerated driver it has.
    if (why == "asked for") SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!w->renderer_) {
    // SDL_GetError is read before the next SDL call can replace the message.
    if (choice == RendererChoice::OpenGL) why = std::string("the GPU renderer failed: ") + SDL_GetError();
    // The window's own framebuffer; else SDL would carry it in an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Reached both when software was chosen and when the accelerated renderer failed.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    Debug::LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  Debug::Log(std::string("Window: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer (" + why +
             "), " + std::to_string(width) + "x" + std::to_string(height));
  // SDL sends SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();
  // Gives Screen its size before the first event is pumped, without waiting for a resize.
  w->UpdateScreenSize();
  return w;
}

// The renderer draws into the window, so it goes first. Either may be null after a failed opening.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

// Worked out anew at each call, so a resize leaves no old mapping behind. It uses the output size
// because on a high-DPI display that differs from the window size.
CanvasMapping SdlWindow::Mapping() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return CanvasMapping::Letterbox(reference_, w, h);
}

void SdlWindow::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A dpi of 0 stands for unknown, whether the display index or the query failed.
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
  Screen::SetResolution(w, h, dpi);
}

Vector2 SdlWindow::WindowToCanvas(float x, float y) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  // Output pixels for one window unit: a window 400 wide with an 800 pixel output gives 2, so x =
  // 100 becomes pixel 200. A window without size uses 1 and avoids dividing by zero.
  const float kx = ww > 0 ? static_cast<float>(pw) / ww : 1.f;
  const float ky = wh > 0 ? static_cast<float>(ph) / wh : 1.f;
  return Mapping().ToCanvas(x * kx, y * ky);
}

// Letters and digits are mapped by offset, so KeyCode must number A to Z and Alpha0 to Alpha9
// without gaps: SDLK_c is A + 2. A key not handled here gives None, which PumpEvents drops.
KeyCode SdlWindow::MapKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    default: return KeyCode::None;
  }
}

bool SdlWindow::TakeExposed() { return std::exchange(exposed_, false); }

int SdlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

bool SdlWindow::PumpEvents() {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN)
          exposed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        mouseDown_ = true;
        Input::InjectPointerDown(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        Input::InjectPointerMove(WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        Input::InjectPointerUp(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // The first finger down is the pointer until it lifts; others are ignored.
        if (e.type == SDL_FINGERDOWN && !fingerDown_ && !mouseDown_) {
          fingerDown_ = true;
          finger_ = e.tfinger.fingerId;
        } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
          break;
        } else if (e.type == SDL_FINGERDOWN) {
          break;
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Vector2 p = WindowToCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
        if (e.type == SDL_FINGERDOWN) {
          Input::InjectPointerDown(p);
        } else if (e.type == SDL_FINGERMOTION) {
          Input::InjectPointerMove(p);
        } else {
          fingerDown_ = false;
          Input::InjectPointerUp(p);
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyCode k = MapKey(e.key.keysym.sym);
        if (e.key.repeat) {
          // A held key repeats only where text is edited.
          if (k == KeyCode::Backspace || k == KeyCode::LeftArrow || k == KeyCode::RightArrow) {
            Input::InjectKey(k, false);
            Input::InjectKey(k, true);
          }
          break;
        }
        if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        break;
      default:
        break;
    }
  }
  return open;
}

}  // namespace engine::sdl
