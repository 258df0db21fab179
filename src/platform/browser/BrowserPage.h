#pragma once
// The browser backend: what a program needs of the page it runs in, beside the SDL backend
// that draws, plays sound and reads touch there. The page drives frames (requestAnimationFrame),
// keeps the data folder in IndexedDB (persist.js, given to the linker as --pre-js) and
// turns its back gesture into the game's back key.

#include <functional>
#include <string>
#include <utility>

namespace engine::browser {

// Calls `frame` once per browser frame until it returns false. Returns at once: the page,
// not this call, owns the loop, so whatever `frame` uses must outlive main's stack.
void RunEveryFrame(std::function<bool()> frame);

// The canvas's size in the page's units (CSS pixels); the phone's own size when it fills it.
std::pair<int, int> CanvasSize();

// Tells the page that the game has drawn its first frame (it hides the loading bar).
void NotifyFirstFrame();

// Writes the data folder to IndexedDB soon after anything in it changes: every commit of
// the key-value store or the backend reaches the browser's storage within a frame or so.
// The page also writes it when it is hidden or closed.
class PersistentFolder {
 public:
  explicit PersistentFolder(std::string dir) : dir_(std::move(dir)) {}
  // Once a frame: compares the folder's files with the last look and asks for a write when
  // they changed.
  void Poll();

 private:
  std::string dir_;
  std::size_t seen_ = 0;
};

}  // namespace engine::browser
