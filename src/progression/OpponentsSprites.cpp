/*
 * Loads the opponents' avatar pictures from their data asset and finds one by name, leaving the
 * parsing and the search to PictureListAsset.
 */
#include "progression/OpponentsSprites.h"

#include "progression/PictureListAsset.h"

using namespace engine;

SpriteRef OpponentsSprites::GetOpponentsAvatar(const std::string& opponentsName) const {
  return PictureListAsset::FindByName(emoopponents, opponentsName);
}

std::unique_ptr<OpponentsSprites> OpponentsSprites::FromAsset(const TextAsset& asset) {
  auto list = std::make_unique<OpponentsSprites>();
  if (auto object = PictureListAsset::ParseObject(asset, "OpponentsSprites"))
    list->emoopponents = PictureListAsset::LoadPictures(*object, "emoopponents", "OpponentsSprites");
  // Unreadable text still yields an object with an empty list, so the caller gets no null pointer
  // and lookups simply find nothing.
  return list;
}
