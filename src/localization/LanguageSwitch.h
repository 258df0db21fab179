#pragma once
// Choosing the interface language. The language lives in three places that always change
// together: the localization service's selected locale, the game settings' CurrentLanguage
// (voices, opponent names, reward titles) and the player record's SelectedLocale and
// Language. Callers save the record afterwards (UploadPlayFabData).

#include <array>
#include <string>

#include "platform/localization.h"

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
  // The player's own choice in the settings: English -> Arabic, Arabic -> English; any other
  // selected locale stays. From then on the country never decides the language again.
  // Returns whether the language changed.
  static bool Toggle();
  static bool ChosenByHand();

  // A first run (the record's FirstLaunch) speaks the country's language, but the login that
  // reports the country may answer after the splash has chosen: until the player chooses by
  // hand, a country reported later in this run chooses again, on the live screens, and the
  // record is saved. Idempotent.
  static void FollowCountryThisRun();

  // A two-letter country code (any case; empty when unknown) -> Arabic or English.
  static bool IsArabicCountry(const std::string& countryCode);
  static void ChooseByCountry(const std::string& countryCode);

  // A later launch: the locale stored in the record, and CurrentLanguage with it, so a
  // player who chose Arabic also keeps Arabic voices and names. The record is not changed.
  static void RestoreSavedLocale();

  // At start-up: a first launch (a record that never had a language chosen) chooses by the
  // country and saves the record; any later launch restores the stored locale, so the choice
  // holds even while the first-launch path is unfinished. Returns whether it chose anew.
  static bool ChooseOnLaunch(const std::string& countryCode);

  // The locale of the game settings' CurrentLanguage, for the content chosen by it rather than
  // by the selected locale (opponent names, the reward title):
  //   Localization::RenderIn(LanguageSwitch::CurrentLanguageLocale(), "Menus", "YourReward")
  static const engine::Locale& CurrentLanguageLocale();
};
