#pragma once
// The player's own avatars: numbered pictures "Avatars/0", "Avatars/1", ...

#include "platform/engine.h"

class AvatarDataContainer {
 public:
  // The picture "Avatars/<id>", or none when there is no such picture.
  static engine::SpriteRef GetAvatarByID(int id);
};
