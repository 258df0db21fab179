#include "platform/browser/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <system_error>

#include "platform/engine/time.h"

namespace engine::browser {

namespace {

void Frame(void* arg) {
  auto* frame = static_cast<std::function<bool()>*>(arg);
  if (!(*frame)()) {
    emscripten_cancel_main_loop();
    delete frame;
  }
}

// A fingerprint of the folder: the names, sizes and times of its files.
std::size_t Fingerprint(const std::string& dir) {
  std::size_t h = 0;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto size = it->file_size(ec);
    const auto time = it->last_write_time(ec).time_since_epoch().count();
    const std::size_t part = std::hash<std::string>{}(it->path().string()) ^ (size * 1000003u) ^
                             static_cast<std::size_t>(time);
    h = h * 31 + part;
  }
  return h;
}

}  // namespace

void RunEveryFrame(std::function<bool()> frame) {
  // 0 frames per second: the browser's own rate (requestAnimationFrame).
  emscripten_set_main_loop_arg(Frame, new std::function<bool()>(std::move(frame)), 0, 0);
}

std::pair<int, int> CanvasSize() {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 || h < 1)
    return {390, 844};
  return {static_cast<int>(w), static_cast<int>(h)};
}

void NotifyFirstFrame() {
  EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
}

void PersistentFolder::Poll() {
  const std::size_t now = Fingerprint(dir_);
  if (now == seen_) return;
  seen_ = now;
  EM_ASM(if (Module.persistData) Module.persistData(););
}

}  // namespace engine::browser

// The page's back gesture or key: the game's back key, pressed and let go a frame later.
extern "C" EMSCRIPTEN_KEEPALIVE void dominoes_browser_back() {
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  engine::Application::RunAfterFrames(1, [] { engine::Input::InjectKey(engine::KeyCode::Escape, false); });
}
