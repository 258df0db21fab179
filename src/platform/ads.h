#pragma once
// The advertisement layer: rewarded and interstitial advertisements, a banner, consent flags,
// network-state reports, and rewards earned while offline that are claimed later.
//
// An advertisement is played by a presenter the program gives the layer (an overlay of its
// own, say); the layer decides what the outcome means. A rewarded advertisement watched to
// its end while the device has a network raises the earned-reward event; watched offline,
// its reward is queued (in the data folder, so it survives a restart) and handed out by
// ClaimRewards() later, through the claimed-rewards event. Every event arrives on the main
// thread, never inside the call that caused it.
//
// Handlers are slots: setting one replaces the one set before for that event, as each show
// registers its handlers anew.
//
// Implementations:
//  - LocalAds: the default. Plays through the presenter, queues offline rewards in a file,
//    watches the device's reachability.
//  - TestAds: scripted outcomes, no presenter, and a record of what was asked.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ads {

// How one playback ended, as the presenter reports it.
enum class PlaybackOutcome {
  Completed,    // watched until the reward was earned (or to the end)
  ClosedEarly,  // closed before that
  Failed,       // could not be shown
};

enum class AdKind { Rewarded, Interstitial };
enum class BannerPosition { TopCenter, BottomCenter };

// The part of a playback the viewer has reached, reported while it plays.
enum class PlaybackPeriod { Started, FirstQuartile, Midpoint, ThirdQuartile, Completed };

// Plays one advertisement and reports once how it ended, on the main thread.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present(AdKind kind, std::function<void(PlaybackOutcome)> done) = 0;
};

struct RewardsStatus {
  std::vector<std::string> unclaimed;  // earned offline, not yet handed out
  std::vector<std::string> claimed;    // handed out already, newest last
};

// Handlers of one show.
struct ShowHandlers {
  std::function<void(const std::string& error)> onShowFailed;
  std::function<void(const std::string& impressionId)> onShowImpression;
  std::function<void(PlaybackPeriod period)> onPlaybackEvent;
  std::function<void()> onShowCompleted;
};

// Handlers of the screen that tells the player about claimed rewards.
struct RewardScreenHandlers {
  std::function<void()> onRewardScreenShown;
  std::function<void(const std::string& error)> onRewardScreenFailed;
  std::function<void()> onRewardScreenClosed;
};

struct BannerHandlers {
  std::function<void(const std::string& error)> onBannerShowFailed;
  std::function<void(const std::string& impressionId)> onBannerImpression;
};

class AdsService {
 public:
  virtual ~AdsService() = default;

  // Consent flags, kept for the networks behind the layer.
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetUserConsent(bool consent) = 0;

  // Handler slots.
  // Initialisation done: no error, or its text (never the key itself).
  void SetInitializationCompleteHandler(std::function<void(const std::optional<std::string>& error)> h) {
    slots_.onInitializationComplete = std::move(h);
  }
  void SetShowHandlers(ShowHandlers handlers) { slots_.show = std::move(handlers); }
  void SetUserEarnedRewardHandler(std::function<void(const std::string& rewardId)> h) {
    slots_.onUserEarnedReward = std::move(h);
  }
  void SetUserClaimedRewardsHandler(std::function<void(const std::vector<std::string>& rewardIds)> h) {
    slots_.onUserClaimedRewards = std::move(h);
  }
  void SetRewardScreenHandlers(RewardScreenHandlers handlers) { slots_.rewardScreen = std::move(handlers); }
  void SetBannerHandlers(BannerHandlers handlers) { slots_.banner = std::move(handlers); }

  // The account key is 16 letters and digits. It is never logged nor reported back.
  virtual void Initialize(const std::string& apiKey) = 0;
  bool initialized() const { return initialized_; }
  // Reports the network state now (on a following frame) and whenever it changes.
  virtual void ObserveNetworkState(std::function<void(bool connected)> h) = 0;

  virtual RewardsStatus CheckRewards() const = 0;
  // Hands out every unclaimed reward through the claimed-rewards event (none: nothing).
  virtual void ClaimRewards() = 0;

  virtual void ShowRewarded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void CreateBanner(BannerPosition position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // The process-wide layer: the one set, else a LocalAds that keeps its queue in memory.
  static AdsService& Current();
  static void SetCurrent(AdsService* service);

 protected:
  struct Slots {
    std::function<void(const std::optional<std::string>&)> onInitializationComplete;
    ShowHandlers show;
    std::function<void(const std::string&)> onUserEarnedReward;
    std::function<void(const std::vector<std::string>&)> onUserClaimedRewards;
    RewardScreenHandlers rewardScreen;
    BannerHandlers banner;
  };
  Slots slots_;
  bool initialized_ = false;
  template <class F, class... A>
  static void Raise(const F& handler, A&&... args) {
    if (handler) handler(std::forward<A>(args)...);
  }
};

// Whether a key has the account key's form (16 letters and digits).
bool IsWellFormedKey(const std::string& key);

class LocalAds : public AdsService {
 public:
  // Offline rewards are kept in `queuePath` (none: in memory only).
  explicit LocalAds(std::string queuePath = {});
  ~LocalAds() override;

  static std::string QueuePath(const std::string& dataDir);  // <dataDir>/ads-rewards.json

  // Not owned; none: every show fails.
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  AdPresenter* presenter() const { return presenter_; }
  bool bannerVisible() const { return bannerVisible_; }

  void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
  void SetUserConsent(bool consent) override { consent_ = consent; }
  void Initialize(const std::string& apiKey) override;
  void ObserveNetworkState(std::function<void(bool)> h) override;
  RewardsStatus CheckRewards() const override;
  void ClaimRewards() override;
  void ShowRewarded() override;
  void ShowInterstitial() override;
  void CreateBanner(BannerPosition position) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with answers still on their way
  void Later(std::function<void(Slots&)> fn);
  void Show(AdKind kind);
  void Finish(AdKind kind, PlaybackOutcome outcome);
  AdPresenter* presenter_ = nullptr;
  bool doNotSell_ = false, consent_ = false;
  bool showing_ = false;
  bool bannerCreated_ = false, bannerVisible_ = false;
};

// A test double: each show ends, a frame later, with the next scripted outcome (else
// `outcome`); `online` decides whether a completed rewarded show earns at once or queues
// its reward in `unclaimed`. It shows nothing and ignores the device's reachability.
class TestAds : public AdsService {
 public:
  PlaybackOutcome outcome = PlaybackOutcome::Completed;
  std::vector<PlaybackOutcome> script;  // taken from the front, one per show
  bool online = true;
  std::optional<std::string> initializationError;  // what Initialize reports

  // What was asked, in order: "SetDoNotSell(false)", "Initialize", "ShowRewarded"...
  std::vector<std::string> calls;
  std::string lastKey;  // tests of the key's source look here
  std::vector<std::string> unclaimed, claimed;

  // Raises the network-state event as the layer would on a change.
  void SetOnline(bool value);

  void SetDoNotSell(bool doNotSell) override;
  void SetUserConsent(bool consent) override;
  void Initialize(const std::string& apiKey) override;
  void ObserveNetworkState(std::function<void(bool)> h) override;
  RewardsStatus CheckRewards() const override { return {unclaimed, claimed}; }
  void ClaimRewards() override;
  void ShowRewarded() override;
  void ShowInterstitial() override;
  void CreateBanner(BannerPosition position) override;
  void ShowBanner() override;
  void HideBanner() override;

  std::function<void(bool)> onNetworkState;

 private:
  void Finish(AdKind kind);
  int serial_ = 0;
};

}  // namespace engine::ads
