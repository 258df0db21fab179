#pragma once
// Every scene of the game by its path, the name navigation and direct loading use.

#include <array>
#include <string>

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
  static constexpr const char* AdditiveMenus_05RewardingCoin =
      "04 Additive Menus/01 Main Menu/Rewarding bonus/Rewarding bonus";
  static constexpr const char* AdditiveMenus_05Game_MPGamePause = "04 Additive Menus/05 Game/MPGamePause/Pause";
  static constexpr const char* AdditiveMenus_05Game_Result = "04 Additive Menus/05 Game/Result screen/Result screen";
  static constexpr const char* AdditiveMenus_05GamePlay_SpinTheWheel =
      "04 Additive Menus/05 Game/SpinTheWheel/SpinTheWheel";
  static constexpr const char* AdditiveMenus_05Game_WinScreen = "04 Additive Menus/05 Game/Win screen/Win screen";
  static constexpr const char* AdditiveMenus_05Game_roads = "04 Additive Menus/05 Game/Win screen/roads";
  static constexpr const char* AdditiveMenus_01MainMenu_Settings = "04 Additive Menus/01 Main Menu/Settings/Settings";
  static constexpr const char* AdditiveMenus_01MainMenu_leaderBoard =
      "04 Additive Menus/01 Main Menu/LeaderBoard/LeaderBoard";
  static constexpr const char* AdditiveMenus_05Game_Score_Portrait = "04 Additive Menus/05 Game/Score/Portrait";
  static constexpr const char* AdditiveMenus_05Game_Score_Landscape = "04 Additive Menus/05 Game/Score/Landscape";
  static constexpr const char* AdditiveMenus_05Game_ExitGame = "04 Additive Menus/05 Game/Exit Game/Exit Game";

  static constexpr std::array<const char*, 24> All{
      SplashModule_Splash,
      MainModule_MainMenu,
      GameModule_TwoPlayerPortrait,
      AdditiveMenus_00Shared_Bonus_Portrait,
      AdditiveMenus_00Shared_BonusHearts_Portrait,
      AdditiveMenus_00Shared_InternetAlert_InternetAlert,
      AdditiveMenus_00Shared_RateUs_RateUs,
      AdditiveMenus_00Shared_Store_Store,
      AdditiveMenus_00Shared_Hearts_Store,
      AdditiveMenus_00Shared_YesNoAlert_YesNoAlert,
      AdditiveMenus_01MainMenu_AboutUs,
      AdditiveMenus_01MainMenu_PlayerProfile,
      AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit,
      AdditiveMenus_05RewardingCoin,
      AdditiveMenus_05Game_MPGamePause,
      AdditiveMenus_05Game_Result,
      AdditiveMenus_05GamePlay_SpinTheWheel,
      AdditiveMenus_05Game_WinScreen,
      AdditiveMenus_05Game_roads,
      AdditiveMenus_01MainMenu_Settings,
      AdditiveMenus_01MainMenu_leaderBoard,
      AdditiveMenus_05Game_Score_Portrait,
      AdditiveMenus_05Game_Score_Landscape,
      AdditiveMenus_05Game_ExitGame,
  };

  // Registers a plain stand-in builder for every path above that has no builder yet, so that
  // opening a screen not built yet logs "scene <path> is not built yet" instead of nothing.
  // Call after the real builders are registered. Returns how many stand-ins it added.
  static int RegisterPlaceholders();
  // Whether the path opens one of those stand-ins (screens that replace every open screen
  // check this, so a player is not left on an empty one).
  static bool IsPlaceholder(const std::string& path);
};

}  // namespace ZelboHelpers
