#pragma once
// One table theme: the pictures of a tile's face, back, separator and pips; and the theme
// collection, the list of themes in theme-index order.

#include <memory>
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
  // The table's background with this theme; none keeps the table's own felt.
  engine::SpriteRef tableBackground;
  // A small numeral per number, drawn in a corner of each half beside the pips; themes made
  // for colour-blind and low-vision players carry them, the others leave the list empty.
  std::vector<BonesDotView> boneNumeralViewList;
};

struct ThemeViewCollection {
  std::vector<ThemeView> themesList;

  // {"themesList": [{"themeName": ..., "rockFrontSprite": "Tiles/Classic/front", ...,
  //  "boneDotViewList": [{"dotCount": 1, "dotSprite": "..."}], "needUseBGChilds": false,
  //  "tableBackground": "Table/...", "boneNumeralViewList": [{"dotCount": 1, "dotSprite": "..."}]}]}.
  // Unreadable text gives an empty collection, with a logged error; a bad entry is left out.
  static std::unique_ptr<ThemeViewCollection> FromAsset(const engine::TextAsset& asset);
  // The collection of the resource "themes"; an empty one when it is missing.
  static std::unique_ptr<ThemeViewCollection> Load();
};
