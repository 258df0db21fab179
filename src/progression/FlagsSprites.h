#pragma once
// Country flags, a data asset ("FlagsSprites"). A flag picture is named by its country code
// ("JO"); the first entry is the fallback flag for a country we have no flag of.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

struct CountryView {
  engine::SpriteRef countryFlagSprite;
  std::string countryName;
  std::string countryNameAR;
};

class FlagsSprites : public engine::SingletonDataAsset<FlagsSprites> {
 public:
  std::vector<CountryView> countries;

  // The flag named country, else the fallback flag; none only when the list is empty.
  engine::SpriteRef GetFlag(const std::string& country) const;
  // The entry whose flag is named countryCode, else the fallback entry; none when empty.
  const CountryView* GetCountry(const std::string& countryCode) const;
  // Any flag but the last entry's; none when the list is empty.
  engine::SpriteRef GetRandomFlag() const;

  // {"countries": [{"countryFlagSprite": "Flags/JO", "countryName": "Jordan",
  //  "countryNameAR": "الأردن"}, ...]}. An entry without a readable picture is left out.
  static std::unique_ptr<FlagsSprites> FromAsset(const engine::TextAsset& asset);
};
