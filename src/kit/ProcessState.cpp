#include "kit/ProcessState.h"

#include "kit/NavigationController.h"
#include "kit/NavigationManager.h"
#include "online/PlayFabDataManager.h"
#include "platform/localization.h"

namespace ZelboHelpers {

void ResetProcessState() {
  NavigationManager::ResetProcessState();
  NavigationController::ResetProcessState();
  PlayFabDataManager::OnLeaderboardReceived.Clear();
  PlayFabDataManager::OnPlayerLeaderboardReceived.Clear();
  PlayFabDataManager::OnAvatarChanged.Clear();
  engine::Localization::Reset();
}

}  // namespace ZelboHelpers
