#include "match/Player.h"

#include <cstdint>

std::string Player::PictureId(const engine::SpriteRef& picture) {
  // Sprites are cached by path, so the address names one picture for the whole run.
  return std::to_string(reinterpret_cast<std::uintptr_t>(picture.get()));
}
