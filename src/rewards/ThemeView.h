#pragma once
// One table theme: the pictures of a tile's face, back, separator and pips.

#include <string>
#include <vector>

#include "platform/engine.h"

struct BonesDotView {
  int dotCount = 0;  // 1 to 6
  engine::SpriteRef dotSprite;
};

struct ThemeView {
  std::string themeName;
  engine::SpriteRef rockFrontSprite;
  engine::SpriteRef rockBackSprite;
  engine::SpriteRef rockSeparator;
  float dotsScale = 1;
  std::vector<BonesDotView> boneDotViewList;
  bool needUseBGChilds = false;
};
