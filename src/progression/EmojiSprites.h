#pragma once
// The emoji pictures of the message bubbles, a data asset ("EmojiSprites").

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

class EmojiSprites : public engine::SingletonDataAsset<EmojiSprites> {
 public:
  std::vector<engine::SpriteRef> emoji;

  // The first picture named emojiName, or none.
  engine::SpriteRef GetEmoji(const std::string& emojiName) const;

  // {"emoji": ["Emoji/laugh", ...]}; unreadable text gives an empty list.
  static std::unique_ptr<EmojiSprites> FromAsset(const engine::TextAsset& asset);
};
