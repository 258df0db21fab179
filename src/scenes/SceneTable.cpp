#include "scenes/SceneTable.h"

#include <any>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "scenes/GameScreen.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuStandIns.h"
#include "scenes/PanelsShowcase.h"
#include "scenes/ProfileScenes.h"
#include "scenes/ResultScenes.h"
#include "scenes/RewardScenes.h"
#include "scenes/Showcase.h"

namespace scenes {

using namespace engine;
using ZelboHelpers::Scenes;

namespace {

// The pause screen is not built yet. Its stand-in says so and closes at once with the
// resume answer, so the pause button never leaves a game frozen.
class PauseStandIn : public Component {
 public:
  void Start() override {
    Debug::LogWarning(std::string("scene ") + Scenes::AdditiveMenus_05Game_MPGamePause +
                      " is not built yet; the game goes on");
    if (auto* nav = gameObject().GetComponent<ZelboHelpers::NavigationController>())
      nav->NavigateBack(nullptr, -1, std::any(false));
  }
};

void BuildPauseStandIn(Scene& scene) {
  GameObject& obj = scene.CreateObject(scene.name());
  obj.AddComponent<ZelboHelpers::NavigationController>();
  obj.AddComponent<PauseStandIn>();
}

}  // namespace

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
      {Scenes::AdditiveMenus_00Shared_InternetAlert_InternetAlert, nullptr},
      {Scenes::AdditiveMenus_00Shared_RateUs_RateUs, nullptr},
      {Scenes::AdditiveMenus_00Shared_Store_Store, OverlayStandIn(Scenes::AdditiveMenus_00Shared_Store_Store)},
      {Scenes::AdditiveMenus_00Shared_Hearts_Store, BuildHeartsStore},
      {Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert, nullptr},
      {Scenes::AdditiveMenus_01MainMenu_AboutUs, nullptr},
      {Scenes::AdditiveMenus_01MainMenu_PlayerProfile, BuildPlayerProfile},
      {Scenes::AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit, BuildProfileEdit},
      {Scenes::AdditiveMenus_05RewardingCoin, BuildRewardingBonus},
      {Scenes::AdditiveMenus_05Game_MPGamePause, BuildPauseStandIn},
      {Scenes::AdditiveMenus_05Game_Result, BuildResultScreen},
      {Scenes::AdditiveMenus_05GamePlay_SpinTheWheel, OverlayStandIn(Scenes::AdditiveMenus_05GamePlay_SpinTheWheel)},
      {Scenes::AdditiveMenus_05Game_WinScreen, BuildWinScreen},
      {Scenes::AdditiveMenus_05Game_roads, nullptr},
      {Scenes::AdditiveMenus_01MainMenu_Settings, nullptr},
      {Scenes::AdditiveMenus_01MainMenu_leaderBoard, nullptr},
      {Scenes::AdditiveMenus_05Game_Score_Portrait, nullptr},
      {Scenes::AdditiveMenus_05Game_Score_Landscape, nullptr},
      {Scenes::AdditiveMenus_05Game_ExitGame, nullptr},
  };
  return table;
}

void RegisterGameScenes() {
  for (const SceneEntry& entry : GameSceneTable())
    SceneRegistry::Register(entry.path, entry.builder ? entry.builder : Scenes::Placeholder(entry.path));
}

const char* FirstScene() { return Scenes::SplashModule_Splash; }

void OpenScene(const std::string& path) {
  if (path == Scenes::GameModule_TwoPlayerPortrait) GameSetting::Instance()->SetUpSoloGame(true);
  SceneManager::LoadScene(path);
}

}  // namespace scenes
