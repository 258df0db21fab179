/*
 * Plays full-screen advertisements through the presenter and turns their outcomes into events for
 * the handler slots. A show goes from Show to the presenter and back through Finish, which raises
 * the earned-reward event when the device is online and queues the reward otherwise; ClaimRewards
 * hands out that queue later. Slot handlers are reached through Later, a frame after the cause.
 * Initialize has to succeed before a show can play or a claim can pay.
 */
#include <filesystem>

#include "platform/ads.h"
#include "platform/ads/NetworkWatch.h"
#include "platform/ads/RewardQueue.h"
#include "platform/engine.h"

namespace engine::ads {

struct LocalAds::State {
  RewardQueue queue;
  Ref<NetworkWatch> watch;
  int impressions = 0;
  explicit State(std::string path) : queue(std::move(path)) {}
};

namespace {

bool Online() { return Application::internetReachability() != NetworkReachability::NotReachable; }

}  // namespace

LocalAds::LocalAds(std::string queuePath) : state_(std::make_shared<State>(std::move(queuePath))) {}

// The watch sits on an object of the persistent scene, so it would outlast the layer and go on
// calling its handler if it were not destroyed here.
LocalAds::~LocalAds() {
  if (NetworkWatch* watch = state_->watch.get()) Object::Destroy(&watch->gameObject());
}

std::string LocalAds::QueuePath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "ads-rewards.json").string();
}

void LocalAds::Later(std::function<void(Slots&)> fn) {
  // The state lives as long as this layer: an answer due after it has gone is dropped.
  std::weak_ptr<State> alive = state_;
  Application::RunAfterFrames(1, [this, alive, fn = std::move(fn)] {
    // The slots are read when the frame comes, so a handler replaced in the meantime gets the
    // answer instead of the old one.
    if (alive.lock()) fn(slots_);
  });
}

void LocalAds::Initialize(const std::string& apiKey) {
  // The key is the account's secret: it is checked here and never written anywhere.
  std::optional<std::string> error;
  if (!IsWellFormedKey(apiKey)) error = apiKey.empty() ? "MissingApiKey" : "InvalidApiKey";
  initialized_ = !error;
  if (error) Debug::LogError("Ads: initialisation failed (" + *error + ")");
  // Loaded even when the key is refused, so CheckRewards can list rewards kept from an earlier
  // run.
  state_->queue.Load();
  Later([error](Slots& s) { Raise(s.onInitializationComplete, error); });
}

void LocalAds::ObserveNetworkState(std::function<void(bool)> h) {
  // A second call replaces the watch. The new one has reported nothing yet, so the new handler
  // still hears the current state.
  if (NetworkWatch* old = state_->watch.get()) Object::Destroy(&old->gameObject());
  GameObject& obj = SceneManager::PersistentScene().CreateObject("AdsNetworkWatch");
  NetworkWatch& watch = obj.AddComponent<NetworkWatch>();
  watch.onChanged = std::move(h);
  state_->watch = watch;
}

RewardsStatus LocalAds::CheckRewards() const { return {state_->queue.unclaimed(), state_->queue.claimed()}; }

void LocalAds::ClaimRewards() {
  // Before the layer has started nobody would hear of the claim: the rewards wait.
  if (!initialized_) return;
  std::vector<std::string> ids = state_->queue.unclaimed();
  if (ids.empty()) return;
  // Written down as claimed before anything is paid: a reward is never handed out twice,
  // even when the game stops right after.
  if (!state_->queue.MarkClaimed(ids)) {
    // After a failed write the ids are still unclaimed, so a later call can try them again.
    Later([](Slots& s) { Raise(s.rewardScreen.onRewardScreenFailed, std::string("StorageError")); });
    return;
  }
  Later([ids](Slots& s) {
    Raise(s.rewardScreen.onRewardScreenShown);
    Raise(s.onUserClaimedRewards, ids);
    Raise(s.rewardScreen.onRewardScreenClosed);
  });
}

void LocalAds::ShowRewarded() { Show(AdKind::Rewarded); }
void LocalAds::ShowInterstitial() { Show(AdKind::Interstitial); }

void LocalAds::Show(AdKind kind) {
  auto refuse = [this](const char* why) {
    Debug::LogWarning(std::string("Ads: no advertisement shown (") + why + ")");
    Later([why = std::string(why)](Slots& s) { Raise(s.show.onShowFailed, why); });
  };
  if (!initialized_) return refuse("NotInitialized");
  if (showing_) return refuse("AlreadyShowing");
  if (!presenter_) return refuse("NoFill");
  // Set before Present, because a presenter may report inside that call: Finish would drop the
  // report, and a flag set afterwards would refuse all later shows.
  showing_ = true;
  const std::string impression = "impression-" + std::to_string(++state_->impressions);
  // Queued before Present, so that even an immediate end is queued behind the start.
  Later([impression](Slots& s) {
    Raise(s.show.onShowImpression, impression);
    Raise(s.show.onPlaybackEvent, PlaybackPeriod::Started);
  });
  std::weak_ptr<State> alive = state_;
  presenter_->Present(kind, [this, alive, kind](PlaybackOutcome outcome) {
    if (alive.lock()) Finish(kind, outcome);
  });
}

void LocalAds::Finish(AdKind kind, PlaybackOutcome outcome) {
  if (!showing_) return;  // one report per show
  showing_ = false;
  if (outcome == PlaybackOutcome::Failed) {
    Later([](Slots& s) { Raise(s.show.onShowFailed, std::string("PlaybackFailed")); });
    return;
  }
  std::optional<std::string> earned;
  if (kind == AdKind::Rewarded && outcome == PlaybackOutcome::Completed) {
    // Reachability counts at the end of playback: a show begun online but finished offline has its
    // reward queued.
    if (Online()) {
      earned = state_->queue.NewId();
    } else if (!state_->queue.Add(state_->queue.NewId())) {
      Debug::LogError("Ads: the reward earned offline could not be kept");
    }
  }
  const bool completed = outcome == PlaybackOutcome::Completed;
  // An early close raises onShowCompleted alone, and so does not mean a reward. A full offline
  // viewing adds the Completed period but no earned event.
  Later([earned, completed](Slots& s) {
    if (completed) Raise(s.show.onPlaybackEvent, PlaybackPeriod::Completed);
    if (earned) Raise(s.onUserEarnedReward, *earned);
    Raise(s.show.onShowCompleted);
  });
}

void LocalAds::CreateBanner(BannerPosition) { bannerCreated_ = true; }

void LocalAds::ShowBanner() {
  // House advertisements come full-screen only: there is never a banner to show.
  const char* why = bannerCreated_ ? "NoFill" : "NoBanner";
  Later([why = std::string(why)](Slots& s) { Raise(s.banner.onBannerShowFailed, why); });
}

void LocalAds::HideBanner() { bannerVisible_ = false; }

}  // namespace engine::ads
