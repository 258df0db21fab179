#pragma once
// The one way the game asks for advertisements. A caller sets RewardAmount and asks for a
// rewarded advertisement; when the layer reports the reward earned, the coins reward scene
// opens with that amount and credits it as the coins land. Rewards earned offline are
// claimed when the network comes back and pay 100 coins each. Made once per run in the
// persistent scene; a second instance stays idle.

#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"

class PlaygapAdsController : public engine::Component {
 public:
  static inline engine::Ref<PlaygapAdsController> Current;

  bool isBannerShowing = false;
  // Coins for the next earned reward; set just before asking, back to 0 after a reward.
  int RewardAmount = 0;

  static constexpr int kClaimedRewardCoins = 100;

  void Awake() override;

  void ShowRewardedAdPressed();
  void ShowInterstitialAdPressed();
  void ToggleBanner();
  void ClaimRewardsPressed();
  void InitializePressed();
  void OnStoreClick() {}

  void OnInitializationComplete(const std::optional<std::string>& error);
  void OnUserEarnedReward(const std::string& rewardId);
  void OnUserClaimedRewards(const std::vector<std::string>& rewardIds);
  void OnNetworkStateChanged(bool connected);

  // The facade of the run, made in the persistent scene on first call.
  static PlaygapAdsController& Ensure();

 private:
  void RegisterShowHandlers();
  void ClaimIfDue();
  static void OpenCoinsReward(int amount);
  bool claimsRegistered_ = false;
  bool connected_ = false;  // as the layer last reported
};
