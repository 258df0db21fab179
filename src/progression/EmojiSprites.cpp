/*
 * Finds an emoji by its picture's name and builds the list from a JSON asset, leaving both the
 * search and the parsing to PictureListAsset.
 */
#include "progression/EmojiSprites.h"

#include "progression/PictureListAsset.h"

using namespace engine;

SpriteRef EmojiSprites::GetEmoji(const std::string& emojiName) const {
  return PictureListAsset::FindByName(emoji, emojiName);
}

std::unique_ptr<EmojiSprites> EmojiSprites::FromAsset(const TextAsset& asset) {
  auto list = std::make_unique<EmojiSprites>();
  if (auto object = PictureListAsset::ParseObject(asset, "EmojiSprites"))
    list->emoji = PictureListAsset::LoadPictures(*object, "emoji", "EmojiSprites");
  return list;
}
