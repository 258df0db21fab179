/*
 * Records the layer's requests in calls and answers them from public fields instead of playing
 * anything. Both kinds of show end in Finish, which picks the outcome and either earns the reward
 * or moves it to unclaimed, where ClaimRewards finds it. Answers come a frame later, except that
 * SetOnline raises its event at once.
 */
#include "platform/ads.h"
#include "platform/engine.h"

namespace engine::ads {

void TestAds::SetOnline(bool value) {
  online = value;
  Raise(onNetworkState, value);
}

void TestAds::SetDoNotSell(bool doNotSell) {
  calls.push_back(std::string("SetDoNotSell(") + (doNotSell ? "true" : "false") + ")");
}
void TestAds::SetUserConsent(bool consent) {
  calls.push_back(std::string("SetUserConsent(") + (consent ? "true" : "false") + ")");
}
void TestAds::Initialize(const std::string& apiKey) {
  calls.push_back("Initialize");
  lastKey = apiKey;
  // The key is kept but not checked: initializationError alone decides whether this succeeds.
  initialized_ = !initializationError;
  Application::RunAfterFrames(1, [this, error = initializationError] { Raise(slots_.onInitializationComplete, error); });
}

void TestAds::ObserveNetworkState(std::function<void(bool)> h) {
  calls.push_back("ObserveNetworkState");
  onNetworkState = std::move(h);
  // The field is read when the frame comes, so a SetOnline call made before then shows in this
  // report too.
  Application::RunAfterFrames(1, [this] { Raise(onNetworkState, online); });
}

void TestAds::ClaimRewards() {
  calls.push_back("ClaimRewards");
  if (unclaimed.empty()) return;
  std::vector<std::string> ids;
  // Emptied at once, so a second claim in the same frame finds nothing to hand out again.
  ids.swap(unclaimed);
  claimed.insert(claimed.end(), ids.begin(), ids.end());
  Application::RunAfterFrames(1, [this, ids] {
    Raise(slots_.rewardScreen.onRewardScreenShown);
    Raise(slots_.onUserClaimedRewards, ids);
    Raise(slots_.rewardScreen.onRewardScreenClosed);
  });
}

void TestAds::ShowRewarded() {
  calls.push_back("ShowRewarded");
  Finish(AdKind::Rewarded);
}

void TestAds::ShowInterstitial() {
  calls.push_back("ShowInterstitial");
  Finish(AdKind::Interstitial);
}

void TestAds::Finish(AdKind kind) {
  PlaybackOutcome result = outcome;
  if (!script.empty()) {
    result = script.front();
    script.erase(script.begin());
  }
  // The number rises with each show, whatever its kind or outcome: a rewarded show after one
  // interstitial gets "test-reward-2".
  const std::string id = "test-reward-" + std::to_string(++serial_);
  if (result == PlaybackOutcome::Completed && kind == AdKind::Rewarded && !online) {
    unclaimed.push_back(id);
    result = PlaybackOutcome::ClosedEarly;  // nothing earned now: it waits for a claim
  } else if (result == PlaybackOutcome::Completed && kind == AdKind::Rewarded) {
    // Queued ahead of the completion below, matching the order in which LocalAds raises the two.
    Application::RunAfterFrames(1, [this, id] { Raise(slots_.onUserEarnedReward, id); });
  }
  Application::RunAfterFrames(1, [this, result] {
    if (result == PlaybackOutcome::Failed) Raise(slots_.show.onShowFailed, std::string("scripted failure"));
    else Raise(slots_.show.onShowCompleted);
  });
}

void TestAds::CreateBanner(BannerPosition) { calls.push_back("CreateBanner"); }
void TestAds::ShowBanner() { calls.push_back("ShowBanner"); }
void TestAds::HideBanner() { calls.push_back("HideBanner"); }

}  // namespace engine::ads
