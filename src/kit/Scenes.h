#pragma once
// Every scene of the game by its path, the name navigation and direct loading use.

#include <string>

#include "platform/engine.h"

namespace ZelboHelpers {

struct Scenes {
  static constexpr const char* SplashModule_Splash = "01 Splash Module/Splash";
  static constexpr const char* MainModule_MainMenu = "02 Main Module/MainMenu";
  static constexpr const char* GameModule_TwoPlayerPortrait = "03 Game Module/TwoPlayerPortrait";
  static constexpr const char* AdditiveMenus_00Shared_Bonus_Portrait = "04 Additive Menus/00 Shared/Bonus/Bonus";
  static constexpr const char* AdditiveMenus_00Shared_BonusHearts_Portrait = "04 Additive Menus/00 Shared/Bonus/BonusHeart";
  static constexpr const char* AdditiveMenus_00Shared_InternetAlert_InternetAlert =
      "04 Additive Menus/00 Shared/Internet Alert/Portrait";
  static constexpr const char* AdditiveMenus_00Shared_RateUs_RateUs = "04 Additive Menus/00 Shared/RateUs/RateUs";
  static constexpr const char* AdditiveMenus_00Shared_Store_Store = "04 Additive Menus/00 Shared/Store/Store";
  static constexpr const char* AdditiveMenus_00Shared_Hearts_Store = "04 Additive Menus/00 Shared/Store/Store Hearts";
  static constexpr const char* AdditiveMenus_00Shared_YesNoAlert_YesNoAlert =
      "04 Additive Menus/00 Shared/YesNoAlert/YesNoAlert";
  static constexpr const char* AdditiveMenus_01MainMenu_AboutUs = "04 Additive Menus/01 Main Menu/About Us/About Us";
  static constexpr const char* AdditiveMenus_01MainMenu_PlayerProfile =
      "04 Additive Menus/01 Main Menu/Player Profile/Scene/Player Profile";
  static constexpr const char* AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit =
      "04 Additive Menus/01 Main Menu/Player Profile/Scene/Profile Edit";
  static constexpr const char* AdditiveMenus_01MainMenu_GamesHistory =
      "04 Additive Menus/01 Main Menu/Player Profile/Scene/Games";
  static constexpr const char* AdditiveMenus_05Game_Hands = "04 Additive Menus/05 Game/Result screen/Hands";
  static constexpr const char* AdditiveMenus_05RewardingCoin =
      "04 Additive Menus/01 Main Menu/Rewarding bonus/Rewarding bonus";
  static constexpr const char* AdditiveMenus_05Game_MPGamePause = "04 Additive Menus/05 Game/MPGamePause/Pause";
  static constexpr const char* AdditiveMenus_05Game_Result = "04 Additive Menus/05 Game/Result screen/Result screen";
  static constexpr const char* AdditiveMenus_05GamePlay_SpinTheWheel =
      "04 Additive Menus/05 Game/SpinTheWheel/SpinTheWheel";
  static constexpr const char* AdditiveMenus_05Game_WinScreen = "04 Additive Menus/05 Game/Win screen/Win screen";
  static constexpr const char* AdditiveMenus_05Game_roads = "04 Additive Menus/05 Game/Win screen/roads";
  static constexpr const char* AdditiveMenus_01MainMenu_FreePlay = "04 Additive Menus/01 Main Menu/Free play/Free play";
  static constexpr const char* AdditiveMenus_01MainMenu_Settings = "04 Additive Menus/01 Main Menu/Settings/Settings";
  static constexpr const char* AdditiveMenus_01MainMenu_leaderBoard =
      "04 Additive Menus/01 Main Menu/LeaderBoard/LeaderBoard";
  static constexpr const char* AdditiveMenus_05Game_Score_Portrait = "04 Additive Menus/05 Game/Score/Portrait";
  static constexpr const char* AdditiveMenus_05Game_Score_Landscape = "04 Additive Menus/05 Game/Score/Landscape";
  static constexpr const char* AdditiveMenus_05Game_ExitGame = "04 Additive Menus/05 Game/Exit Game/Exit Game";

  // The builder of a stand-in for a screen not built yet: opening it logs "scene <path> is
  // not built yet" and shows an empty screen that closes like the real one would.
  static engine::SceneRegistry::Builder Placeholder(const std::string& path);
  // Whether the path opens a stand-in (screens that replace every open screen
  // check this, so a player is not left on an empty one).
  static bool IsPlaceholder(const std::string& path);
};

}  // namespace ZelboHelpers
