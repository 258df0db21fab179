#include "menus/MainMainController.h"

#include "audio/SoundResolver.h"
#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "kit/Scenes.h"
#include "match/App.h"
#include "match/GameSetting.h"
#include "match/RoundController.h"
#include "menus/TabsCanvas.h"
#include "onboarding/MainMenuOnboardingLogic.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenaBackground.h"
#include "progression/ArenasManager.h"
#include "progression/AvatarDataContainer.h"
#include "progression/GiftsBar.h"
#include "rewards/MegaGift.h"
#include "progression/ResultFlow.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::NavigationManager;
using ZelboHelpers::SceneResult;
using ZelboHelpers::Scenes;

namespace {

// The pointer leads into the manager's own data, so it must not be kept longer than the manager
// lives. It is null when there is no current manager, and callers check for that.
const PlayFabData* Record() {
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return m ? &m->playFabData : nullptr;
}

// The pointer form of any_cast gives null for an empty result or another type instead of throwing,
// so an overlay closed without an answer counts as no.
bool IsTrue(const SceneResult& result) {
  const bool* yes = std::any_cast<bool>(&result);
  return yes && *yes;
}

}  // namespace

// A controller wired in the scene wins over the current one. The result can still be null.
NavigationController* MainMainController::Navigation() {
  if (NavigationController* nav = navigationController.get()) return nav;
  return NavigationController::Current();
}

void MainMainController::Start() {
  Instance = this;
  for (const char* key : {PrefsKeys::Count_Player_Win, PrefsKeys::Count_Player_lose, PrefsKeys::ResultBank,
                          PrefsKeys::LastScene})
    PlayerPrefs::SetInt(key, 0);
  if (ArenaBackground* background = ArenaBackground::Current.get()) background->UpdateArenaImage(false);
  if (!PlayerPrefs::HasKey(PrefsKeys::RateUs_New)) {
    PlayerPrefs::SetInt(PrefsKeys::RateUs_New, 4);
    PlayerPrefs::SetString(PrefsKeys::RateUs_Show, "true");
  }
  PrefsManager::UsedContinue(0);
  SoundResolver::Instance()->isWatchingForUserAction = true;
  // The menu's games are single games; a free points match sets its target as it starts.
  RoundController::Instance()->finishedPointsNumber = -1;
  RoundController::Instance()->RestartGame();
  GameSetting* settings = GameSetting::Instance();
  // Back at the menu a free game is over: whatever opens a game next says what it is.
  settings->freePlay = false;
  settings->IsPortraitOrientation = true;
  Screen::orientation = ScreenOrientation::Portrait;
  if (settings->animationType == GameSetting::Splash)
    SoundResolver::Instance()->PlaySoundFromKey(SoundResolver::Welcome, kWelcomeDelay);
  if (PrefsManager::LaunchCount() == 0) PrefsManager::LaunchCount(1);
  App::Instance()->mainSceneFromSplash = false;
  UpdatePlayerAvatar();
  if (Scene* scene = gameObject().scene())
    if (GiftsBar* bar = scene->FindObjectOfType<GiftsBar>()) bar->Init();
  PlayerPrefs::Save();

  // One overlay at a time: the gift of a completed streak first, the first visit's tutorial
  // once it has gone.
  const PlayFabData* r = Record();
  const bool tutorial = r && r->FirstLaunch;
  MegaGift* gift = MegaGift::Current.get();
  if (r && r->MegaGift && gift) {
    if (tutorial) gift->OnGiftClosed.Subscribe(*this, [this] { StartMenuTutorial(); });
    OpenMegaGift();
  } else if (tutorial) {
    StartMenuTutorial();
  }
}

void MainMainController::OnEnable() {
  // Paired with the unsubscribe in OnDisable, so a disabled menu is not called when the avatar
  // changes.
  PlayFabDataManager::OnAvatarChanged.Subscribe(*this, &MainMainController::UpdateAvatar);
}

void MainMainController::OnDisable() { PlayFabDataManager::OnAvatarChanged.Unsubscribe(*this); }

void MainMainController::StartMenuTutorial() {
  if (MegaGift* gift = MegaGift::Current.get()) gift->OnGiftClosed.Unsubscribe(*this);
  // Once per player: a player who left before reaching the profile is not shown it again.
  MainMenuOnboardingLogic* tutorial = MainMenuOnboardingLogic::Current.get();
  if (!tutorial || tutorial->AlreadyShown("ProfileEdit")) return;
  Debug::Log("Main menu: the menu tutorial begins");
  tutorial->BeginMenuOnboarding();
}

void MainMainController::OpenMegaGift() {
  Debug::Log("Main menu: the mega gift is due; it opens");
  if (MegaGift* gift = MegaGift::Current.get()) gift->TriggerGift();
}

void MainMainController::OnPlayButtonClick() {
  // A refusal stops here, before the event is logged or any preference is touched. Without an
  // arenas manager there is nothing to refuse, and the game starts.
  if (ArenasManager* arenas = ArenasManager::Current.get(); arenas && !arenas->CanPlay()) return;
  ResultFlow::LogEvent("Start", "Start", "ProgressStart");
  GameSetting::Instance()->SetUpSoloGame(true);
  // Set and saved before the load, because Single mode replaces this scene.
  PlayerPrefs::SetString(PrefsKeys::NewGame, "true");
  PlayerPrefs::Save();
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
}

void MainMainController::OnFreePlayButtonClick() { OpenOverTheTabs(Scenes::AdditiveMenus_01MainMenu_FreePlay); }

void MainMainController::OnPlayerProfileButtonClick() {
  ResultFlow::LogEvent("ButtonClick", "Profile", "OpenProfile");
  TabsCanvas::Cover();
  NavigationController* nav = Navigation();
  if (!nav) return;
  nav->NavigateForward(Scenes::AdditiveMenus_01MainMenu_PlayerProfile, true, std::any{},
                       Bind(this, &MainMainController::CheckIfEligibleToExtraCoins));
}

void MainMainController::OnSettingsButtonClick() { OpenOverTheTabs(Scenes::AdditiveMenus_01MainMenu_Settings); }

void MainMainController::OpenOverTheTabs(const char* path) {
  NavigationController* nav = Navigation();
  if (!nav) return;
  TabsCanvas::Cover();
  nav->NavigateForward(path, true, std::any{}, [](const SceneResult&) { TabsCanvas::Uncover(); });
}

void MainMainController::CheckIfEligibleToExtraCoins(const SceneResult& result) {
  if (IsTrue(result)) GiveExtraCoinsForPlayingFirstTime();
  TabsCanvas::Uncover();
}

void MainMainController::GiveExtraCoinsForPlayingFirstTime() {
  NavigationManager::PushScene(Scenes::AdditiveMenus_05RewardingCoin, true);
  TabsCanvas::Cover();
}

// Without a record the avatar falls back to index 0.
void MainMainController::UpdatePlayerAvatar() {
  const PlayFabData* r = Record();
  UpdateAvatar(r ? r->AvatarIndex : 0);
}

void MainMainController::UpdateAvatar(int index) {
  Image* img = PlayerAvatar.get();
  if (!img) return;
  img->sprite = AvatarDataContainer::GetAvatarByID(index);
}

// Receives the exit question's result from ExitOnBackButton. Anything other than a stored true,
// including an empty result, keeps the game running.
void MainMainController::GameQuit(const SceneResult& result) {
  if (IsTrue(result)) Application::Quit();
}
