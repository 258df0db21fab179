#pragma once
// The roster of computer opponents, read once per run from the text resource "avatarsData".
// Each entry becomes a shared Player record; the match series draws from them.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "match/Player.h"
#include "platform/engine.h"

class FlagsSprites;
class OpponentsSprites;

class OpponentGenericData : public engine::Singleton<OpponentGenericData> {
 public:
  // One entry of the resource, as written there.
  struct JsonData {
    std::string avatarImage;   // "avatars/<picture name>"
    std::string avatarNameEn;
    std::string avatarSex;     // "female" or another value
    std::string avatarNameAr;
    std::string avatarFlag;    // "Flags/<country code>"
  };
  struct AvatarArray {
    std::vector<JsonData> avatarsArray;
  };

  std::vector<PlayerRef> genericOpponentsList;

  // Builds the roster with the game's picture lists (the "OpponentsSprites" and
  // "FlagsSprites" assets).
  void OpponentInitialize();
  // Builds it with the given lists; a missing list leaves every entry without its picture.
  void OpponentInitialize(const OpponentsSprites* opponentsSprites, const FlagsSprites* flags);

  // Any entry but the last (the only one when there is one), or none when the roster is
  // empty. The same record object comes back each time its entry is drawn.
  PlayerRef GetRandomOpponent() const;

  // `text` with every occurrence of `prefix` taken out.
  static std::string RemovePrefix(std::string text, const std::string& prefix);
};
