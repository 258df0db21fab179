/*
 * Builds the list of computer opponents from a JSON roster and draws from it at random. ReadRoster
 * turns the text into plain entries; OpponentInitialize then matches each one with a picture, a
 * flag and names, and keeps those that have a picture and at least one name. The list must be
 * built before GetRandomOpponent can return anyone. Problems with single entries are logged with
 * the entry's place in the resource, and the rest of the roster is still read.
 */
#include "progression/OpponentGenericData.h"

#include "match/AppConfig.h"
#include "progression/FlagsSprites.h"
#include "progression/OpponentsSprites.h"
#include "progression/PictureListAsset.h"

using namespace engine;
using nlohmann::json;

namespace {

const char* const kOwner = "OpponentGenericData";

// Both lists grow together, so index i means the same entry in each. For a resource holding an
// object, a number and an object, positions is {0, 2}, and a warning about the second kept entry
// names entry 2.
struct ReadEntries {
  OpponentGenericData::AvatarArray roster;
  std::vector<int> positions;  // where each kept entry stood in the resource, for the log
};

// Every member is optional here; what an entry needs is judged when its record is built.
std::optional<ReadEntries> ReadRoster(const TextAsset& asset) {
  auto object = PictureListAsset::ParseObject(asset, kOwner);
  if (!object) return std::nullopt;
  auto it = object->find("avatarsArray");
  if (it == object->end() || !it->is_array()) {
    Debug::LogError(std::string(kOwner) + ": the roster has no 'avatarsArray' list");
    return std::nullopt;
  }
  ReadEntries read;
  int index = 0;
  for (const json& entry : *it) {
    if (!entry.is_object()) {
      Debug::LogWarning(std::string(kOwner) + ": skipped roster entry " + std::to_string(index) + ": not an object");
    } else {
      read.positions.push_back(index);
      read.roster.avatarsArray.push_back({PictureListAsset::Text(entry, "avatarImage", kOwner),
                                     PictureListAsset::Text(entry, "avatarNameEn", kOwner),
                                     PictureListAsset::Text(entry, "avatarSex", kOwner),
                                     PictureListAsset::Text(entry, "avatarNameAr", kOwner),
                                     PictureListAsset::Text(entry, "avatarFlag", kOwner)});
    }
    // Counts skipped entries too, which keeps the logged places true to the resource.
    ++index;
  }
  return read;
}

}  // namespace

std::string OpponentGenericData::RemovePrefix(std::string text, const std::string& prefix) {
  // An empty prefix is found everywhere and erasing it removes nothing, so the loop below would
  // not end.
  if (prefix.empty()) return text;
  // The search resumes where the cut was made, so back-to-back repeats go as well:
  // "avatars/avatars/x" becomes "x". The match may stand anywhere in the text, not just at its
  // start.
  for (auto pos = text.find(prefix); pos != std::string::npos; pos = text.find(prefix, pos)) text.erase(pos, prefix.size());
  return text;
}

void OpponentGenericData::OpponentInitialize() {
  OpponentInitialize(OpponentsSprites::Instance(), FlagsSprites::Instance());
}

void OpponentGenericData::OpponentInitialize(const OpponentsSprites* opponentsSprites, const FlagsSprites* flags) {
  // Cleared before anything can fail, so a failed read leaves an empty roster, not the previous
  // one. Records already handed out stay alive through their shared pointers.
  genericOpponentsList.clear();
  if (!opponentsSprites) Debug::LogError(std::string(kOwner) + ": no opponents' pictures; the roster stays empty");
  if (!flags) Debug::LogWarning(std::string(kOwner) + ": no flags; opponents show none");

  auto asset = Resources::LoadText(AppConfig::AVATARS_JSON_PATH);
  if (!asset) {
    Debug::LogError(std::string(kOwner) + ": no roster '" + AppConfig::AVATARS_JSON_PATH + "'");
    return;
  }
  auto read = ReadRoster(*asset);
  if (!read) return;

  for (std::size_t i = 0; i < read->roster.avatarsArray.size(); ++i) {
    const JsonData& entry = read->roster.avatarsArray[i];
    const std::string where = std::string(kOwner) + ": roster entry " + std::to_string(read->positions[i]);
    const std::string pictureName = RemovePrefix(entry.avatarImage, "avatars/");
    // Without the picture list this is null for every entry, so each is skipped below and the
    // roster stays empty.
    SpriteRef picture = opponentsSprites ? opponentsSprites->GetOpponentsAvatar(pictureName) : nullptr;
    if (!picture) {
      Debug::LogWarning(where + " skipped: no avatar picture '" + pictureName + "'");
      continue;
    }
    // One name is enough, since it stands in for the missing one further down.
    if (entry.avatarNameEn.empty() && entry.avatarNameAr.empty()) {
      Debug::LogWarning(where + " skipped: it has no name");
      continue;
    }

    auto player = std::make_shared<Player>();
    const std::string country = RemovePrefix(entry.avatarFlag, "Flags/");
    player->avatarFlag = flags ? flags->GetFlag(country) : nullptr;
    // GetFlag can return a flag of another name for an unknown country. Comparing the names
    // reveals that; the returned flag is still used.
    if (flags && player->avatarFlag && player->avatarFlag->name != country)
      Debug::LogWarning(where + ": no flag '" + country + "'; it shows the fallback flag");
    player->avatarImage = picture;
    // A name missing in one language shows the other rather than nothing.
    player->avatarNameAr = entry.avatarNameAr.empty() ? entry.avatarNameEn : entry.avatarNameAr;
    player->avatarSex = entry.avatarSex;
    player->avatarNameEn = entry.avatarNameEn.empty() ? entry.avatarNameAr : entry.avatarNameEn;
    if (entry.avatarNameEn.empty() || entry.avatarNameAr.empty())
      Debug::LogWarning(where + ": a name is missing in one language; the other is shown");
    player->id = Player::PictureId(picture);
    genericOpponentsList.push_back(std::move(player));
  }
}

PlayerRef OpponentGenericData::GetRandomOpponent() const {
  // The index draw gives 0 even for an empty list, so that case has to be turned away first. With
  // 5 records the draw covers 0 to 3.
  if (genericOpponentsList.empty()) return nullptr;
  return genericOpponentsList[PictureListAsset::DrawIndexSparingLast(static_cast<int>(genericOpponentsList.size()))];
}
