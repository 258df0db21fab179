#pragma once
// The record of the player bound to a seat. Roster opponents are shared records: the match
// series keeps the very objects the roster hands out, so they are held by shared_ptr.

#include <memory>
#include <string>

#include "platform/engine.h"

struct Player {
  std::string id;
  engine::SpriteRef avatarImage;
  engine::SpriteRef avatarFlag;
  std::string avatarSex;  // "female" picks the female passing voice; anything else the male one
  std::string avatarNameEn;
  std::string avatarNameAr;
  int score = 0;
  bool isMainPlayer = false;
  bool isNetworkPlayer = false;
  bool isConfirmLive = false;
  bool isTimeExpired = false;
  int kickTimes = 0;
  bool isBot = false;

  bool IsFemale() const { return avatarSex == "female"; }

  // A number that tells one picture from another for this run of the game, in decimal;
  // records made from a picture take it as their id. "0" when there is no picture.
  static std::string PictureId(const engine::SpriteRef& picture);
};

using PlayerRef = std::shared_ptr<Player>;
