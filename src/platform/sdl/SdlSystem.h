#pragma once
// Starts and stops the SDL libraries the game uses. With a window, SDL's video picks its own
// driver (`offscreen` when there is no display); headless runs start no video at all and draw
// with the software renderer into memory.

namespace engine::sdl {

class SdlSystem {
 public:
  explicit SdlSystem(bool video);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
  bool ok() const { return ok_; }
  bool video() const { return video_; }
  // Whether video came up on a display someone can see. With none SDL falls back to its
  // offscreen or dummy driver; that counts as a display only when asked for by name.
  bool HasDisplay() const;

  // Resources asks SDL_image for the sizes of pictures whose headers do not give them.
  static void InstallImageSizer();

 private:
  bool ok_ = false;
  bool video_ = false;
};

}  // namespace engine::sdl
