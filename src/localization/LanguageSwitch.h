#pragma once
// Choosing the interface language. The language lives in three places that always change
// together: the localization service's selected locale, the game settings' CurrentLanguage
// (voices, opponent names, reward titles) and the player record's SelectedLocale and
// Language. Callers save the record afterwards (UploadPlayFabData).

#include <array>
#include <string>

class LanguageSwitch {
 public:
  static constexpr int kArabicLocale = 0;
  static constexpr int kEnglishLocale = 1;

  // Countries whose players get Arabic on their first launch.
  static constexpr std::array<const char*, 22> kArabicCountryCodes{
      "DZ", "BH", "KM", "DJ", "EG", "IQ", "JO", "KW", "LB", "LY", "MR",
      "MA", "OM", "PS", "QA", "SA", "SO", "SD", "SY", "TN", "AE", "YE"};

  static void ChooseEnglish();
  static void ChooseArabic();
  // English -> Arabic, Arabic -> English; any other selected locale stays. Returns whether
  // the language changed.
  static bool Toggle();

  // A two-letter country code (any case; empty when unknown) -> Arabic or English.
  static bool IsArabicCountry(const std::string& countryCode);
  static void ChooseByCountry(const std::string& countryCode);

  // A later launch: the locale stored in the record, and CurrentLanguage with it, so a
  // player who chose Arabic also keeps Arabic voices and names. The record is not changed.
  static void RestoreSavedLocale();
};
