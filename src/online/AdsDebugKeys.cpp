/*
 * Checks for the key each frame and, if an ads controller exists, sets the reward before asking
 * for the ad.
 */
#include "online/AdsDebugKeys.h"

#include "online/PlaygapAdsController.h"

using namespace engine;

void AdsDebugKeys::Update() {
  if (!Input::GetKeyDown(KeyCode::V)) return;
  PlaygapAdsController* ads = PlaygapAdsController::Current.get();
  if (!ads) return;
  Debug::Log("debug key V: a rewarded advertisement for 100 coins");
  ads->RewardAmount = kCoins;
  ads->ShowRewardedAdPressed();
}
