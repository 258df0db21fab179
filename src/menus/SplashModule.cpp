#include "menus/SplashModule.h"

#include <algorithm>

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "localization/LanguageSwitch.h"
#include "match/GameSetting.h"
#include "menus/MenuAnimation.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ResultFlow.h"
#include "state/PrefsKeys.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::Scenes;

void SplashModule::Awake() {
  Screen::orientation = ScreenOrientation::Portrait;
  Time::SetTimeScale(1);
  Application::targetFrameRate = 144;
}

void SplashModule::Start() {
  Screen::orientation = ScreenOrientation::Portrait;
  menuAnimation = &gameObject().AddComponent<MenuAnimation>();

  PlayFabDataManager* records = ResultFlow::Records("Splash");
  if (records) {
    const PlayFabData& r = records->playFabData;
    // Until the profile clears FirstLaunch the country decides again at each launch, but a
    // launch that learns no country keeps the language already chosen rather than falling
    // back to English.
    const bool followsCountry = r.FirstLaunch && !LanguageSwitch::ChosenByHand();
    if (followsCountry && (r.Language.empty() || !ReportedCountry().empty())) SetLanguageBasedOnPlatform();
    else LanguageSwitch::RestoreSavedLocale();
    // The login may report the country only after this choice.
    if (followsCountry) LanguageSwitch::FollowCountryThisRun();
  }
  if (records) records->UploadPlayFabData();

  wait_ = DOTween::Sequence();
  wait_.AppendInterval(kFirstWait).AppendInterval(kSecondWait);
  wait_.AppendCallback(Bind(this, &SplashModule::Leave));
  wait_.SetTarget(*this);
}

// Stops the pending callback, so Leave cannot run on a destroyed component.
void SplashModule::OnDestroy() { wait_.Kill(); }

std::string SplashModule::ReportedCountry() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m || !m->location) return "";
  return m->location->CountryCode;
}

void SplashModule::SetLanguageBasedOnPlatform() {
  const std::string country = ReportedCountry();
  // Exact match against the list: "EG" gives Arabic, while "FR" or an empty code gives English.
  const bool arabic = std::find(arabicCountryCodes.begin(), arabicCountryCodes.end(), country) != arabicCountryCodes.end();
  if (arabic) SetArabicLanguage();
  else SetEnglishLanguage();
}

void SplashModule::SetEnglishLanguage() { LanguageSwitch::ChooseEnglish(); }
void SplashModule::SetArabicLanguage() { LanguageSwitch::ChooseArabic(); }

void SplashModule::Leave() {
  GameSetting* settings = GameSetting::Instance();
  // Set ahead of both branches, so it is in place before either scene is asked for.
  settings->animationType = GameSetting::Splash;
  const PlayFabDataManager* records = PlayFabDataManager::Current.get();
  if (records && records->playFabData.FirstGame) {
    ResultFlow::LogEvent("Start", "Start", "ProgressStart");
    settings->SetUpSoloGame(true);
    PlayerPrefs::SetString(PrefsKeys::NewGame, "true");
    PlayerPrefs::Save();
    SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
  } else {
    NavigationController* nav = navigationController.get();
    if (!nav) nav = NavigationController::Current();
    if (nav) nav->NavigateForward(Scenes::MainModule_MainMenu, false);
  }
  // The splash is shown once a run: on either way out its entry leaves the history, so no
  // later pop can land on it.
  const auto history = NavigationManager::GetHistory();
  const Scene* own = gameObject().scene();
  // The entry may carry the scene's name or its path, so both are compared. A front entry of
  // another scene is left alone.
  if (!history.empty() && own && (history.front()->name == own->name() || history.front()->name == own->path()))
    NavigationManager::RemoveFromHistory(history.front());
}
