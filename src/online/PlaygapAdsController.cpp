#include "online/PlaygapAdsController.h"

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "online/AdsConfig.h"
#include "rewards/BonusInput.h"

using namespace engine;
using engine::ads::AdsService;

namespace {
AdsService& Layer() { return AdsService::Current(); }
}  // namespace

PlaygapAdsController& PlaygapAdsController::Ensure() {
  if (PlaygapAdsController* facade = Current.get()) return *facade;
  return SceneManager::PersistentScene().CreateObject("PlaygapAdsController").AddComponent<PlaygapAdsController>();
}

void PlaygapAdsController::Awake() {
  if (Current) return;
  Current = this;
  InitializePressed();
}

void PlaygapAdsController::InitializePressed() {
  Layer().SetDoNotSell(false);
  Layer().SetUserConsent(true);
  Layer().SetInitializationCompleteHandler(Bind(this, &PlaygapAdsController::OnInitializationComplete));
  Layer().Initialize(AdsConfig::ApiKey());
  Layer().ObserveNetworkState(Bind(this, &PlaygapAdsController::OnNetworkStateChanged));
}

void PlaygapAdsController::OnInitializationComplete(const std::optional<std::string>& error) {
  if (error) {
    Debug::LogWarning("Ads: the advertisement layer did not start (" + *error + "); offline rewards stay queued");
    return;
  }
  Layer().SetUserClaimedRewardsHandler(Bind(this, &PlaygapAdsController::OnUserClaimedRewards));
  claimsRegistered_ = true;
  ClaimIfDue();  // the network may have been reported first
}

void PlaygapAdsController::OnNetworkStateChanged(bool connected) {
  connected_ = connected;
  ClaimIfDue();
}

void PlaygapAdsController::Update() {
  // A main menu has come up: rewards that waited for one are claimed now.
  if (TabsCanvas::Current == menuBar_) return;
  menuBar_ = TabsCanvas::Current;
  ClaimIfDue();
}

void PlaygapAdsController::ClaimIfDue() {
  // Without the claimed-rewards handler a claim would pay nothing: the rewards wait. They
  // also wait for the main menu, rather than cover a game or the splash with a reward.
  if (!claimsRegistered_ || !connected_ || !TabsCanvas::Current) return;
  if (!Layer().CheckRewards().unclaimed.empty()) Layer().ClaimRewards();
}

void PlaygapAdsController::RegisterShowHandlers() {
  // The handlers of an earlier show are replaced: its caller will hear nothing more of it.
  Settle(RewardedOutcome::NotEarned);
  ads::ShowHandlers handlers;
  handlers.onShowFailed = Bind(this, [](PlaygapAdsController& self, const std::string& error) {
    Debug::LogDebug("Ads: show failed (" + error + ")");
    self.OnShowEnded();
  });
  // An earned reward is reported before the show completes; a completed show without one
  // was closed early or queued its reward.
  handlers.onShowCompleted = Bind(this, &PlaygapAdsController::OnShowEnded);
  Layer().SetShowHandlers(std::move(handlers));
}

void PlaygapAdsController::OnShowEnded() { Settle(RewardedOutcome::NotEarned); }

void PlaygapAdsController::Settle(RewardedOutcome outcome) {
  if (!pending_) return;
  OutcomeHandler tell = std::move(pending_->onOutcome);
  pending_.reset();
  if (tell) tell(outcome);
}

void PlaygapAdsController::ShowRewardedAdPressed() {
  RegisterShowHandlers();
  Layer().SetUserEarnedRewardHandler(Bind(this, &PlaygapAdsController::OnUserEarnedReward));
  Layer().ShowRewarded();
}

void PlaygapAdsController::ShowRewardedAd(int amount, OutcomeHandler onOutcome, Payer payer) {
  RewardAmount = amount;
  ShowRewardedAdPressed();
  // The layer answers on a later frame, never inside the call.
  pending_ = PendingShow{std::move(onOutcome), std::move(payer)};
}

void PlaygapAdsController::ShowInterstitialAdPressed() {
  RegisterShowHandlers();
  Layer().ShowInterstitial();
}

void PlaygapAdsController::ToggleBanner() {
  if (isBannerShowing) {
    Layer().HideBanner();
    isBannerShowing = false;
    return;
  }
  isBannerShowing = true;
  Layer().SetBannerHandlers({});
  Layer().CreateBanner(ads::BannerPosition::TopCenter);
  Layer().ShowBanner();
}

void PlaygapAdsController::ClaimRewardsPressed() {
  Layer().SetRewardScreenHandlers({});
  Layer().ClaimRewards();
  OpenCoinsReward(RewardAmount);
  RewardAmount = 0;
}

void PlaygapAdsController::OnUserEarnedReward(const std::string&) {
  const int coins = RewardAmount;
  RewardAmount = 0;
  const bool credited = pending_ && pending_->payer && coins > 0 && pending_->payer(coins);
  OpenCoinsReward(coins, credited);
  Settle(RewardedOutcome::Earned);
}

void PlaygapAdsController::OnUserClaimedRewards(const std::vector<std::string>& rewardIds) {
  if (rewardIds.empty()) return;
  OpenCoinsReward(kClaimedRewardCoins * static_cast<int>(rewardIds.size()));
  RewardAmount = 0;
}

void PlaygapAdsController::OpenCoinsReward(int amount, bool credited) {
  if (TabsCanvas* bar = TabsCanvas::Current.get()) {
    bar->ShowCoinsRewardScene(amount, credited);
    return;
  }
  // Away from the main menu (the store over the result screen) the reward still opens.
  if (auto* nav = ZelboHelpers::NavigationController::Current())
    nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_00Shared_Bonus_Portrait, true,
                         std::any(BonusInput{amount, "", credited}));
}
