/*
 * Starts SDL, SDL_image and SDL_ttf for the life of one object and shuts them down with it. ok_
 * turns true only once SDL and SDL_ttf have started; missing PNG support just logs a warning.
 * InstallImageSizer separately lets Resources measure image files.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"

namespace engine::sdl {

SdlSystem::SdlSystem(bool video) : video_(video) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // One pointer: touches arrive as touch events, not also as a synthesised mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without video no subsystem is started here; audio starts its own later.
  const Uint32 flags = video ? (SDL_INIT_VIDEO | SDL_INIT_EVENTS) : 0;
  if (SDL_Init(flags) != 0) {
    Debug::LogError(std::string("SDL_Init failed: ") + SDL_GetError());
    return;
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    Debug::LogWarning(std::string("SDL_image has no PNG support: ") + IMG_GetError());
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("TTF_Init failed: ") + TTF_GetError());
    return;
  }
  ok_ = true;
}

SdlSystem::~SdlSystem() {
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

bool SdlSystem::HasDisplay() const {
  if (!ok_ || !video_) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  // The offscreen and dummy drivers count as a display only when SDL_VIDEODRIVER is set in the
  // environment.
  return (name != "offscreen" && name != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

void SdlSystem::InstallImageSizer() {
  Resources::SetImageSizer([](const std::string& path) -> std::optional<Vector2> {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return std::nullopt;
    const Vector2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return size;
  });
}

}  // namespace engine::sdl
