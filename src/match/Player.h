#pragma once
// The record of the player bound to a seat. Roster opponents are shared records, so seats
// and the match series hold them by shared pointer and compare them by identity.

#include <memory>
#include <string>

#include "platform/engine.h"

struct Player {
  std::string id;
  engine::SpriteRef avatarImage;
  engine::SpriteRef avatarFlag;
  std::string avatarSex;  // "female" picks the female pass voice
  std::string avatarNameEn;
  std::string avatarNameAr;
  int score = 0;
  bool isMainPlayer = false;
  bool isNetworkPlayer = false;
  bool isConfirmLive = false;
  bool isTimeExpired = false;
  int kickTimes = 0;
  bool isBot = false;
};
using PlayerRef = std::shared_ptr<Player>;
