/*
 * Joins the number to the folder, so id 3 loads "Avatars/3".
 */
#include "progression/AvatarDataContainer.h"

#include <string>

engine::SpriteRef AvatarDataContainer::GetAvatarByID(int id) {
  return engine::Resources::LoadSprite("Avatars/" + std::to_string(id));
}
