#pragma once
// The opponents' avatar pictures, a data asset ("OpponentsSprites") listing picture paths.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

class OpponentsSprites : public engine::SingletonDataAsset<OpponentsSprites> {
 public:
  std::vector<engine::SpriteRef> emoopponents;

  // The first picture named opponentsName, or none.
  engine::SpriteRef GetOpponentsAvatar(const std::string& opponentsName) const;

  // {"emoopponents": ["Opponents/khalid", ...]}; unreadable text gives an empty list.
  static std::unique_ptr<OpponentsSprites> FromAsset(const engine::TextAsset& asset);
};
