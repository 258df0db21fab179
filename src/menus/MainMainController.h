#pragma once
// The main menu. Each time it opens it resets the per-run counters, restarts the match,
// shows the player's avatar and gifts bar, and starts the menu tutorial on a first launch
// and the mega gift after a completed streak. Its Play button starts a game of the
// streak; the button beside it opens the free-play sheet.

#include "kit/SceneInfo.h"
#include "platform/engine.h"

namespace ZelboHelpers {
class NavigationController;
}

class MainMainController : public engine::Component {
 public:
  static inline engine::Ref<MainMainController> Instance;

  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<engine::Image> PlayerAvatar;

  static constexpr float kWelcomeDelay = 0.5f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayButtonClick();
  void OnFreePlayButtonClick();
  void OnPlayerProfileButtonClick();
  void OnSettingsButtonClick();
  void CheckIfEligibleToExtraCoins(const ZelboHelpers::SceneResult& result);
  void GiveExtraCoinsForPlayingFirstTime();
  void UpdatePlayerAvatar();
  void UpdateAvatar(int index);
  void GameQuit(const ZelboHelpers::SceneResult& result);

 private:
  void StartMenuTutorial();
  void OpenMegaGift();
  // An overlay over the menu; the tab bar hides under it until it closes.
  void OpenOverTheTabs(const char* path);
  ZelboHelpers::NavigationController* Navigation();
};
