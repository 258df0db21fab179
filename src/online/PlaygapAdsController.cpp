#include "online/PlaygapAdsController.h"

#include <algorithm>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "online/AdsConfig.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "rewards/BonusInput.h"
#include "state/PrefsKeys.h"

using namespace engine;
using engine::ads::AdsService;

namespace {

AdsService& Layer() { return AdsService::Current(); }

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> CreditedIds() {
  std::vector<std::string> out;
  const std::string text = KeyValueStore::Current().GetString(PrefsKeys::creditedRewards);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

void SetCreditedIds(std::vector<std::string> ids) {
  if (ids.size() > PlaygapAdsController::kCreditedKept)
    ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(PlaygapAdsController::kCreditedKept));
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
  KeyValueStore::Current().SetString(PrefsKeys::creditedRewards, text);  // saved with the coins
}

}  // namespace

PlaygapAdsController& PlaygapAdsController::Ensure() {
  if (PlaygapAdsController* facade = Current.get()) return *facade;
  return SceneManager::PersistentScene().CreateObject("PlaygapAdsController").AddComponent<PlaygapAdsController>();
}

void PlaygapAdsController::Awake() {
  if (Current) return;
  Current = this;
  ledger_ = PendingRewards(PendingRewards::PathIn(Application::persistentDataPath()));
  ledger_.Load();
  InitializePressed();
  SettleAtStart();
}

// ---- the ledger ----

void PlaygapAdsController::SettleAtStart() {
  const std::vector<std::string> claimed = Layer().CheckRewards().claimed;
  std::vector<std::string> due;
  const std::vector<PendingRewards::Entry> owed = ledger_.entries();
  for (const PendingRewards::Entry& e : owed) {
    // Claimed from the layer's queue before the run ended, whatever the ledger had heard.
    if (!e.due && Has(claimed, e.id)) ledger_.Put({e.id, e.coins, true});
    if (e.due || Has(claimed, e.id)) due.push_back(e.id);
  }
  if (due.empty()) return;
  const int coins = Credit(due);
  if (coins <= 0) return;
  Debug::Log("Ads: " + std::to_string(coins) + " coins of rewards owed since the last run are credited");
  unshownCoins_ += coins;
}

int PlaygapAdsController::Credit(const std::vector<std::string>& ids, const Payer& alsoRecord) {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) {
    Debug::LogWarning("Ads: no player record to credit rewards to; they stay owed");
    return -1;
  }
  std::vector<std::string> credited = CreditedIds(), settled, paidNow;
  long long coins = 0;
  for (const std::string& id : ids) {
    const PendingRewards::Entry* e = ledger_.Find(id);
    if (!e || Has(settled, id)) continue;
    settled.push_back(id);
    if (Has(credited, id)) continue;  // paid before the game stopped
    coins += e->coins;
    paidNow.push_back(id);
  }
  if (!paidNow.empty()) {
    for (const std::string& id : paidNow) credited.push_back(id);
    SetCreditedIds(std::move(credited));
    const int amount = static_cast<int>(std::min<long long>(coins, 1'000'000'000));
    if (alsoRecord) alsoRecord(amount);
    // One commit: the coins, what earned them and the marks.
    m->UpdatePlayerCoins(amount);
    coins = amount;
  }
  // Only once the marks are on disk may the entries go.
  if (KeyValueStore::Current().Save())
    ledger_.Remove(settled);
  else
    Debug::LogWarning("Ads: the credited rewards are not saved yet; they stay in the ledger");
  return static_cast<int>(coins);
}

void PlaygapAdsController::WriteDownQueuedRewards() {
  // A rewarded show that ended offline queued its reward in the layer: remember what it is
  // worth until the queue is claimed.
  for (const std::string& id : Layer().CheckRewards().unclaimed)
    if (!Has(unclaimedAtShow_, id) && !ledger_.Find(id) && !ledger_.Put({id, askedCoins_, false}))
      Debug::LogWarning("Ads: a reward queued offline could not be written down; it pays " +
                        std::to_string(kClaimedRewardCoins) + " coins when claimed");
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
  // A main menu has come up: rewards that waited for one are claimed now, and what the last
  // run owed is shown landing (with the claimed ones when there are any).
  if (TabsCanvas::Current == menuBar_) return;
  menuBar_ = TabsCanvas::Current;
  if (ClaimIfDue() || unshownCoins_ <= 0 || !menuBar_) return;
  OpenCoinsReward(unshownCoins_, true);
  unshownCoins_ = 0;
}

bool PlaygapAdsController::ClaimIfDue() {
  // Without the claimed-rewards handler a claim would pay nothing: the rewards wait. They
  // also wait for the main menu, rather than cover a game or the splash with a reward, and
  // for a ledger that can write them down.
  if (!claimsRegistered_ || !connected_ || !TabsCanvas::Current || !ledger_.usable()) return false;
  const std::vector<std::string> ids = Layer().CheckRewards().unclaimed;
  if (ids.empty()) return false;
  // Due before the layer marks them claimed: a kill in between credits them at the next start.
  for (const std::string& id : ids) {
    const PendingRewards::Entry* known = ledger_.Find(id);
    if (!ledger_.Put({id, known ? known->coins : kClaimedRewardCoins, true})) return false;
  }
  Layer().ClaimRewards();
  return true;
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

void PlaygapAdsController::OnShowEnded() {
  if (rewardedShow_) WriteDownQueuedRewards();
  rewardedShow_ = false;
  Settle(RewardedOutcome::NotEarned);
}

void PlaygapAdsController::Settle(RewardedOutcome outcome) {
  if (!pending_) return;
  OutcomeHandler tell = std::move(pending_->onOutcome);
  pending_.reset();
  if (tell) tell(outcome);
}

void PlaygapAdsController::ShowRewardedAdPressed() {
  RegisterShowHandlers();
  rewardedShow_ = true;
  askedCoins_ = RewardAmount;
  unclaimedAtShow_ = Layer().CheckRewards().unclaimed;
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
  rewardedShow_ = false;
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
  // The claimed rewards pay when the layer hands them out.
  if (!ClaimIfDue()) Layer().ClaimRewards();
  RewardAmount = 0;
}

void PlaygapAdsController::OnUserEarnedReward(const std::string& rewardId) {
  const int coins = RewardAmount;
  RewardAmount = 0;
  rewardedShow_ = false;
  if (coins > 0) {
    if (!ledger_.Put({rewardId, coins, true}))
      Debug::LogWarning("Ads: the reward could not be written down; it is credited at once");
    Credit({rewardId}, pending_ ? pending_->payer : Payer{});
  }
  OpenCoinsReward(coins, true);
  Settle(RewardedOutcome::Earned);
}

void PlaygapAdsController::OnUserClaimedRewards(const std::vector<std::string>& rewardIds) {
  if (rewardIds.empty()) return;
  // A reward the ledger never heard of pays the claimed rewards' standard amount.
  for (const std::string& id : rewardIds)
    if (!ledger_.Find(id)) ledger_.Put({id, kClaimedRewardCoins, true});
  const int coins = std::max(0, Credit(rewardIds)) + unshownCoins_;
  unshownCoins_ = 0;
  if (coins > 0) OpenCoinsReward(coins, true);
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
