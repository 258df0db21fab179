#pragma once
// The one way the game asks for advertisements. A caller sets RewardAmount and asks for a
// rewarded advertisement; when the layer reports the reward earned, the coins are credited
// at once and the coins reward scene shows them landing. Rewards earned offline are claimed
// when the network comes back (on the main menu) and pay the coins their show was for (100
// each when that is not known). Made once per run in the persistent scene; a second
// instance stays idle.
//
// Every reward owed goes through the pending-rewards ledger (PendingRewards): written down
// before it is shown, credited once in the same save as its mark, and credited at the next
// start when the game was killed in between.
//
// A caller that must know how its own show ended (to give the menu back after an advert that
// paid nothing, or to save the coins with what earned them) asks through ShowRewardedAd.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/PendingRewards.h"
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
  // Marks in the player record what earned the reward's coins, without saving it: the
  // facade credits the coins in that same save.
  using Payer = std::function<void(int coins)>;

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

  const PendingRewards& ledger() const { return ledger_; }
  static constexpr std::size_t kCreditedKept = 64;

 private:
  void RegisterShowHandlers();
  // True when a claim was asked of the layer.
  bool ClaimIfDue();
  // Credits the ledger's entries of `ids` not credited before, in one save with their marks
  // and with what `alsoRecord` changes; the coins credited now, or -1 without a record.
  int Credit(const std::vector<std::string>& ids, const Payer& alsoRecord = {});
  // What a killed run owed: credited now, shown when a menu comes up.
  void SettleAtStart();
  void WriteDownQueuedRewards();
  void OnShowEnded();
  // Tells the caller of the show in progress, if any, how it ended.
  void Settle(RewardedOutcome outcome);
  static void OpenCoinsReward(int amount, bool credited = false);
  struct PendingShow {
    OutcomeHandler onOutcome;
    Payer payer;
  };
  std::optional<PendingShow> pending_;
  PendingRewards ledger_;
  bool rewardedShow_ = false;
  int askedCoins_ = 0;                       // what the rewarded show in progress is for
  std::vector<std::string> unclaimedAtShow_;  // the layer's queue when it began
  int unshownCoins_ = 0;                     // credited at start, not shown yet
  bool claimsRegistered_ = false;
  bool connected_ = false;  // as the layer last reported
  engine::Ref<TabsCanvas> menuBar_;  // the main menu's tab bar last seen
};
