#include "scenes/SceneTable.h"

#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "online/HouseAdController.h"
#include "scenes/GameScreen.h"
#include "scenes/HistoryScenes.h"
#include "scenes/HouseAdScene.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuStandIns.h"
#include "scenes/PanelsShowcase.h"
#include "scenes/ProfileScenes.h"
#include "scenes/ResultScenes.h"
#include "scenes/RewardScenes.h"
#include "scenes/RoadScene.h"
#include "scenes/SettingsScenes.h"
#include "scenes/StoreScenes.h"
#include "scenes/Showcase.h"
#include "scenes/WheelScene.h"

namespace scenes {

using namespace engine;
using ZelboHelpers::Scenes;

const std::vector<SceneEntry>& GameSceneTable() {
  static const std::vector<SceneEntry> table{
      {kShowcaseScene, BuildShowcase},
      {kPanelsShowcaseScene, BuildPanelsShowcase},
      {kArenaPicturesScene, BuildArenaPictures},
      {Scenes::SplashModule_Splash, BuildSplash},
      {Scenes::MainModule_MainMenu, BuildMainMenu},
      {Scenes::GameModule_TwoPlayerPortrait, BuildGameScreen},
      {Scenes::AdditiveMenus_00Shared_Bonus_Portrait, BuildBonusScene},
      {Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait, BuildBonusHeartScene},
      {Scenes::AdditiveMenus_00Shared_InternetAlert_InternetAlert, BuildInternetAlert},
      {Scenes::AdditiveMenus_00Shared_RateUs_RateUs, BuildRateUs},
      {Scenes::AdditiveMenus_00Shared_Store_Store, BuildStore},
      {Scenes::AdditiveMenus_00Shared_Hearts_Store, BuildHeartsStore},
      {Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert, BuildYesNoAlert},
      {Scenes::AdditiveMenus_01MainMenu_AboutUs, BuildAboutScreen},
      {Scenes::AdditiveMenus_01MainMenu_PlayerProfile, BuildPlayerProfile},
      {Scenes::AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit, BuildProfileEdit},
      {Scenes::AdditiveMenus_01MainMenu_GamesHistory, BuildGamesPage},
      {Scenes::AdditiveMenus_05Game_Hands, BuildGameHands},
      {Scenes::AdditiveMenus_05RewardingCoin, BuildRewardingBonus},
      {Scenes::AdditiveMenus_05Game_MPGamePause, BuildPauseScreen},
      {Scenes::AdditiveMenus_05Game_Result, BuildResultScreen},
      {Scenes::AdditiveMenus_05GamePlay_SpinTheWheel, BuildSpinTheWheel},
      {Scenes::AdditiveMenus_05Game_WinScreen, BuildWinScreen},
      {Scenes::AdditiveMenus_05Game_roads, BuildRoadScreen},
      {Scenes::AdditiveMenus_01MainMenu_Settings, BuildSettingsScreen},
      {Scenes::AdditiveMenus_01MainMenu_FreePlay, BuildFreePlaySheet},
      {Scenes::AdditiveMenus_01MainMenu_leaderBoard, nullptr},
      {Scenes::AdditiveMenus_05Game_Score_Portrait, nullptr},
      {Scenes::AdditiveMenus_05Game_Score_Landscape, nullptr},
      {Scenes::AdditiveMenus_05Game_ExitGame, BuildExitDialog},
      {HouseAdController::kScenePath, BuildHouseAd},
  };
  return table;
}

// A row with a null builder, such as the leaderboard's, is still registered, with a placeholder
// made for its path, so opening it finds an entry.
void RegisterGameScenes() {
  for (const SceneEntry& entry : GameSceneTable())
    SceneRegistry::Register(entry.path, entry.builder ? entry.builder : Scenes::Placeholder(entry.path));
}

const char* FirstScene() { return Scenes::SplashModule_Splash; }

void OpenScene(const std::string& path) {
  // The settings go in before the load, so that they are in place when the game screen is built.
  // Other paths leave them untouched.
  if (path == Scenes::GameModule_TwoPlayerPortrait) GameSetting::Instance()->SetUpSoloGame(true);
  SceneManager::LoadScene(path);
}

}  // namespace scenes
