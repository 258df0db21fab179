/*
 * Returns state that no scene owns to its starting point by asking each owner in turn: history and
 * transition, event subscribers, coin and heart effects, then the locale.
 */
#include "kit/ProcessState.h"

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "menus/MenuRequests.h"
#include "online/PlayFabDataManager.h"
#include "platform/localization.h"
#include "progression/ArenasManager.h"
#include "rewards/FlyCurrency.h"

namespace ZelboHelpers {

void ResetProcessState() {
  NavigationManager::ResetProcessState();
  NavigationController::ResetProcessState();
  // Static events keep their handlers between runs, so one left here would be called again in the
  // next.
  PlayFabDataManager::OnLeaderboardReceived.Clear();
  PlayFabDataManager::OnPlayerLeaderboardReceived.Clear();
  PlayFabDataManager::OnAvatarChanged.Clear();
  MenuRequests::SwitchPanel.Clear();
  MenuRequests::ShowTabs.Clear();
  MenuRequests::MarkTabsInMainMenu.Clear();
  ArenasManager::OnArenasReloaded.Clear();
  FlyCoins::ResetProcessState();
  FlyHearts::ResetProcessState();
  engine::Localization::Reset();
}

}  // namespace ZelboHelpers
