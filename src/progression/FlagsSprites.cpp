/*
 * Answers country and flag look-ups by the name of the flag picture, and builds the list from a
 * JSON asset. GetFlag goes through GetCountry and so shares its fallback, which makes the order of
 * the asset matter. Loading drops entries without a flag, so the fallback is the first entry whose
 * picture loaded.
 */
#include "progression/FlagsSprites.h"

#include "progression/PictureListAsset.h"

using namespace engine;
using nlohmann::json;

// The pointer leads into `countries`, so it must not be kept across a change to that vector. When
// two flags share a name, the earlier entry wins.
const CountryView* FlagsSprites::GetCountry(const std::string& countryCode) const {
  if (countries.empty()) return nullptr;
  for (const CountryView& c : countries)
    if (c.countryFlagSprite && c.countryFlagSprite->name == countryCode) return &c;
  return &countries.front();
}

SpriteRef FlagsSprites::GetFlag(const std::string& country) const {
  const CountryView* c = GetCountry(country);
  return c ? c->countryFlagSprite : nullptr;
}

SpriteRef FlagsSprites::GetRandomFlag() const {
  if (countries.empty()) return nullptr;
  return countries[PictureListAsset::DrawIndexSparingLast(static_cast<int>(countries.size()))].countryFlagSprite;
}

std::unique_ptr<FlagsSprites> FlagsSprites::FromAsset(const TextAsset& asset) {
  const std::string owner = "FlagsSprites";
  auto list = std::make_unique<FlagsSprites>();
  auto object = PictureListAsset::ParseObject(asset, owner);
  // A failed read still returns a list, an empty one, whose look-ups answer none.
  if (!object) return list;
  auto it = object->find("countries");
  if (it == object->end() || !it->is_array()) {
    Debug::LogError(owner + ": 'countries' is not a list");
    return list;
  }
  for (const json& entry : *it) {
    if (!entry.is_object()) {
      Debug::LogWarning(owner + ": skipped a country that is not an object");
      continue;
    }
    const std::string path = PictureListAsset::Text(entry, "countryFlagSprite", owner);
    // An empty path skips the load and ends in the same warning as a picture that cannot be
    // loaded.
    SpriteRef flag = path.empty() ? nullptr : Resources::LoadSprite(path);
    if (!flag) {
      Debug::LogWarning(owner + ": skipped a country with no flag picture '" + path + "'");
      continue;
    }
    list->countries.push_back({std::move(flag), PictureListAsset::Text(entry, "countryName", owner),
                               PictureListAsset::Text(entry, "countryNameAR", owner)});
  }
  return list;
}
