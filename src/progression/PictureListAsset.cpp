/*
 * Holds the shared steps for reading JSON picture lists: parse the text, load the sprites a member
 * lists, read single text members, then look up or draw from the result. The owner argument only
 * labels log messages.
 */
#include "progression/PictureListAsset.h"

using namespace engine;
using nlohmann::json;

namespace PictureListAsset {

std::optional<json> ParseObject(const TextAsset& asset, const std::string& owner) {
  json parsed = json::parse(asset.text, nullptr, /*allow_exceptions=*/false);
  // Valid JSON of another kind, such as a bare array, is refused too.
  if (parsed.is_discarded() || !parsed.is_object()) {
    Debug::LogError(owner + ": the asset '" + asset.name + "' is not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

std::vector<SpriteRef> LoadPictures(const json& object, const std::string& member, const std::string& owner) {
  std::vector<SpriteRef> out;
  auto it = object.find(member);
  if (it == object.end() || !it->is_array()) {
    Debug::LogError(owner + ": '" + member + "' is not a list of pictures");
    return out;
  }
  for (const json& entry : *it) {
    if (!entry.is_string()) {
      Debug::LogWarning(owner + ": skipped an entry of '" + member + "' that is not a picture path");
      continue;
    }
    // Only loaded sprites are added, so later ones move up: if the second of three paths has no
    // picture, the third lands at index 1.
    if (SpriteRef sprite = Resources::LoadSprite(entry.get<std::string>())) {
      out.push_back(std::move(sprite));
    } else {
      Debug::LogWarning(owner + ": no picture '" + entry.get<std::string>() + "'");
    }
  }
  return out;
}

std::string Text(const json& object, const std::string& member, const std::string& owner) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) {
    Debug::LogWarning(owner + ": '" + member + "' is not text; read as empty");
    return {};
  }
  return it->get<std::string>();
}

SpriteRef FindByName(const std::vector<SpriteRef>& pictures, const std::string& name) {
  for (const SpriteRef& p : pictures)
    if (p && p->name == name) return p;
  return nullptr;
}

int DrawIndexSparingLast(int count) {
  // A count of 0 also gives 0, which is no valid index, so callers must rule out an empty list
  // first.
  if (count <= 1) return 0;
  return Random::Range(0, count - 1);  // upper bound excluded: 0 .. count - 2
}

}  // namespace PictureListAsset
