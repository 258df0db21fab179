#pragma once
// The one way the game asks for advertisements. A caller sets RewardAmount and asks for a
// rewarded advertisement; when the layer reports the reward earned, the coins reward scene
// opens with that amount and credits it as the coins land. Rewards earned offline are
// claimed when the network comes back (on the main menu) and pay 100 coins each. Made once per run in the
// persistent scene; a second instance stays idle.
//
// A caller that must know how its own show ended (to give the menu back after an advert that
// paid nothing, or to save the coins with what earned them) asks through ShowRewardedAd.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"

class TabsCanvas;

class PlaygapAdsController : public engine::Component {
 public:
  static inline engine::Ref<PlaygapAdsController> Current;

  bool isBannerShowing = false;
  // Coins for the next earned reward; set just before asking, back to 0 after a reward.
  int RewardAmount = 0;

  static constexpr int kClaimedRewardCoins = 100;

  // How one rewarded show ended for the caller that asked for it. NotEarned: it failed, was
  // closed early, its reward was queued for a later claim (offline), or a later show took
  // its place before it ended.
  enum class RewardedOutcome { Earned, NotEarned };
  using OutcomeHandler = std::function<void(RewardedOutcome)>;
  // Hands an earned reward's coins to the caller, who credits them in the same save as what
  // earned them and returns true; the coins scene then only shows them landing. False
  // leaves the payment to the coins scene, as for any other caller.
  using Payer = std::function<bool(int coins)>;

  void Awake() override;
  void Update() override;

  void ShowRewardedAdPressed();
  // The same rewarded show for `amount` coins, telling `onOutcome` once how it ended.
  void ShowRewardedAd(int amount, OutcomeHandler onOutcome, Payer payer = {});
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
  void OnShowEnded();
  // Tells the caller of the show in progress, if any, how it ended.
  void Settle(RewardedOutcome outcome);
  static void OpenCoinsReward(int amount, bool credited = false);
  struct PendingShow {
    OutcomeHandler onOutcome;
    Payer payer;
  };
  std::optional<PendingShow> pending_;
  bool claimsRegistered_ = false;
  bool connected_ = false;  // as the layer last reported
  engine::Ref<TabsCanvas> menuBar_;  // the main menu's tab bar last seen
};
