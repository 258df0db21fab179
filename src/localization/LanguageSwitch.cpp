#include "localization/LanguageSwitch.h"

#include <algorithm>
#include <cctype>

#include "match/GameSetting.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "platform/localization.h"
#include "state/PrefsKeys.h"

using namespace engine;

namespace {

constexpr const char* kEnglishName = "English";
constexpr const char* kArabicName = "عربي";

// Without a player record the language still changes for this run. Selecting the locale comes
// last, so whatever reacts to it finds the setting and the record already updated.
void Choose(GameSetting::Languages language, const char* name, int locale) {
  GameSetting::Instance()->CurrentLanguage = language;
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) {
    m->playFabData.Language = name;
    m->playFabData.SelectedLocale = locale;
  } else {
    Debug::LogWarning("LanguageSwitch: no player record; the language choice is not kept");
  }
  Localization::SelectLocale(locale);
}

}  // namespace

void LanguageSwitch::ChooseEnglish() { Choose(GameSetting::English, kEnglishName, kEnglishLocale); }
void LanguageSwitch::ChooseArabic() { Choose(GameSetting::Arabic, kArabicName, kArabicLocale); }

bool LanguageSwitch::Toggle() {
  PlayerPrefs::SetInt(PrefsKeys::LanguageChosenByHand, 1);
  PlayerPrefs::Save();
  switch (Localization::IndexOf(Localization::SelectedLocale())) {
    case kEnglishLocale: ChooseArabic(); return true;
    case kArabicLocale: ChooseEnglish(); return true;
    default: return false;
  }
}

bool LanguageSwitch::ChosenByHand() { return PlayerPrefs::GetInt(PrefsKeys::LanguageChosenByHand, 0) == 1; }

void LanguageSwitch::FollowCountryThisRun() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  static EventToken token{};
  PlayFabDataManager::OnCountryReceived.Unsubscribe(token);
  // Owned by the record's manager: it lives for the run.
  token = PlayFabDataManager::OnCountryReceived.Subscribe(*m, [](const std::string& country) {
    PlayFabDataManager* records = PlayFabDataManager::Current.get();
    if (!records || ChosenByHand()) return;
    const bool arabic = IsArabicCountry(country);
    if (arabic == (Localization::SelectedLocaleIndex() == kArabicLocale) && !records->playFabData.Language.empty()) return;
    Debug::LogDebug(std::string("Language: the reported country ") + (country.empty() ? "(none)" : country) + " chooses " +
                    (arabic ? "Arabic" : "English"));
    ChooseByCountry(country);
    records->UploadPlayFabData();
  });
}

bool LanguageSwitch::IsArabicCountry(const std::string& countryCode) {
  std::string code = countryCode;
  // The unsigned char parameter matters: toupper is undefined for negative char values. "eg"
  // becomes "EG" and matches; an empty code matches nothing and so leads to English.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  return std::any_of(kArabicCountryCodes.begin(), kArabicCountryCodes.end(),
                     [&code](const char* c) { return code == c; });
}

void LanguageSwitch::ChooseByCountry(const std::string& countryCode) {
  if (IsArabicCountry(countryCode))
    ChooseArabic();
  else
    ChooseEnglish();
}

void LanguageSwitch::RestoreSavedLocale() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) {
    Debug::LogWarning("LanguageSwitch: no player record to restore the language from");
    return;
  }
  const int index = m->playFabData.SelectedLocale;
  // A rejected index returns before either the selected locale or CurrentLanguage is touched.
  if (index < 0 || index >= static_cast<int>(Localization::AvailableLocales().size())) {
    Debug::LogWarning("LanguageSwitch: the record's locale " + std::to_string(index) + " is unknown; English is kept");
    return;
  }
  Localization::SelectLocale(index);
  GameSetting::Instance()->CurrentLanguage = index == kArabicLocale ? GameSetting::Arabic : GameSetting::English;
}

const Locale& LanguageSwitch::CurrentLanguageLocale() {
  const bool arabic = GameSetting::Instance()->CurrentLanguage == GameSetting::Arabic;
  // Relies on the locale list holding Arabic at 0 and English at 1.
  return Localization::AvailableLocales()[arabic ? kArabicLocale : kEnglishLocale];
}

bool LanguageSwitch::ChooseOnLaunch(const std::string& countryCode) {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return false;
  // A stored language name counts as a past choice even if FirstLaunch is still set. Choose writes
  // that name, so the next launch with this record restores.
  if (!m->playFabData.FirstLaunch || !m->playFabData.Language.empty()) {
    RestoreSavedLocale();
    return false;
  }
  ChooseByCountry(countryCode);
  m->UploadPlayFabData();
  return true;
}
