// The local advertisement layer: what each way a playback ends raises, and the offline
// queue on disk when it cannot be read or written.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/ads.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::ads;
namespace fs = std::filesystem;

// Runs the local advertisement layer with a presenter that finishes at once, then checks which
// handlers fired and what is left in the reward queue. The outcome travels from the presenter
// through the layer to the handlers that Listen installs, and these add to counters in the
// fixture. A layer has to be initialized before a show can succeed, and frames are run before the
// counters are read. Reachability outlives a single layer, so TearDown sets it back to online.
constexpr const char* kKey = "Abcdefgh12345678";

// Ends every playback at once with the outcome it is given.
struct InstantPresenter : AdPresenter {
  PlaybackOutcome outcome = PlaybackOutcome::Completed;
  // The outcome is delivered before Present returns, so the layer has to accept it while still
  // inside its own show call.
  void Present(AdKind, std::function<void(PlaybackOutcome)> done) override { done(outcome); }
};

class AdsLayerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "/ads_layer_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
            ".json";
    // Files left by an earlier run would be loaded as this test's queue. remove_all is used
    // because the .new path can be a directory, as one test below makes it.
    fs::remove_all(path_);
    fs::remove_all(path_ + ".new");
    fs::remove_all(path_ + ".bad");
  }
  void TearDown() override { Application::SetReachable(true); }

  void Listen(LocalAds& ads) {
    ShowHandlers show;
    show.onShowFailed = [this](const std::string&) { ++failed_; };
    show.onShowCompleted = [this] { ++completed_; };
    ads.SetShowHandlers(show);
    ads.SetUserEarnedRewardHandler([this](const std::string&) { ++earned_; });
    // Counts reward ids rather than calls, so one claim of two rewards adds 2.
    ads.SetUserClaimedRewardsHandler([this](const std::vector<std::string>& ids) { claimed_ += static_cast<int>(ids.size()); });
    RewardScreenHandlers screen;
    screen.onRewardScreenFailed = [this](const std::string& error) { screenError_ = error; };
    ads.SetRewardScreenHandlers(screen);
  }

  std::string path_;
  int failed_ = 0, completed_ = 0, earned_ = 0, claimed_ = 0;
  std::string screenError_;
};

TEST_F(AdsLayerTest, EachEndOfAPlaybackRaisesWhatItShould) {
  // The expected numbers separate an ending from a reward: closing early still counts as
  // completed, with nothing earned or queued. Watching to the end offline completes too, but
  // queues one reward instead of earning it.
  struct Case {
    const char* name;
    bool initialize, online;
    PlaybackOutcome outcome;
    int earned, queued, failed, completed;
  };
  const Case cases[] = {
      {"watched online", true, true, PlaybackOutcome::Completed, 1, 0, 0, 1},
      {"watched offline", true, false, PlaybackOutcome::Completed, 0, 1, 0, 1},
      {"closed early", true, true, PlaybackOutcome::ClosedEarly, 0, 0, 0, 1},
      {"closed early offline", true, false, PlaybackOutcome::ClosedEarly, 0, 0, 0, 1},
      {"could not play", true, true, PlaybackOutcome::Failed, 0, 0, 1, 0},
      {"layer never started", false, true, PlaybackOutcome::Completed, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters belong to the fixture and would add up across cases, while the layer and its
    // queue are new each time.
    failed_ = completed_ = earned_ = 0;
    LocalAds ads;
    InstantPresenter presenter;
    presenter.outcome = c.outcome;
    ads.SetPresenter(&presenter);
    Listen(ads);
    if (c.initialize) ads.Initialize(kKey);
    Application::SetReachable(c.online);
    ads.ShowRewarded();
    Frames(2);
    EXPECT_EQ(earned_, c.earned);
    EXPECT_EQ(ads.CheckRewards().unclaimed.size(), static_cast<size_t>(c.queued));
    EXPECT_EQ(failed_, c.failed);
    EXPECT_EQ(completed_, c.completed);
  }
}

TEST_F(AdsLayerTest, AClaimThatCannotBeWrittenDownPaysNothingAndKeepsTheRewards) {
  {
    LocalAds ads(path_);
    InstantPresenter presenter;
    ads.SetPresenter(&presenter);
    Listen(ads);
    ads.Initialize(kKey);
    Application::SetReachable(false);
    ads.ShowRewarded();
    ads.ShowRewarded();
    Frames(2);
    ASSERT_EQ(ads.CheckRewards().unclaimed.size(), 2u);
    Application::SetReachable(true);
    // A directory occupying the .new path makes the layer's write fail, so the claim ends in
    // StorageError with both rewards still unclaimed.
    fs::create_directory(path_ + ".new");  // the next write cannot happen
    ads.ClaimRewards();
    Frames(2);
    EXPECT_EQ(claimed_, 0);
    EXPECT_EQ(screenError_, "StorageError");
    EXPECT_EQ(ads.CheckRewards().unclaimed.size(), 2u);
    fs::remove_all(path_ + ".new");
    ads.ClaimRewards();
    // Both claims are made before a frame runs; paying the same two rewards twice would bring
    // claimed_ to 4.
    ads.ClaimRewards();  // nothing left for the second
    Frames(2);
    EXPECT_EQ(claimed_, 2);
  }
  // A second layer reads the same file after the first is gone, proving that the claim reached the
  // disk and cannot be paid again after a restart.
  LocalAds again(path_);
  again.Initialize(kKey);
  EXPECT_TRUE(again.CheckRewards().unclaimed.empty());
  EXPECT_EQ(again.CheckRewards().claimed.size(), 2u);
}

TEST_F(AdsLayerTest, DamagedQueueContentsAreSetAsideAndTheQueueStartsEmpty) {
  std::ofstream(path_) << "{\"unclaimed\": [\"reward-1\", ";
  LocalAds ads(path_);
  ads.Initialize(kKey);
  EXPECT_TRUE(ads.CheckRewards().unclaimed.empty());
  EXPECT_TRUE(fs::exists(path_ + ".bad"));
  EXPECT_TRUE(Logged("set aside"));
}

// A queue file that is there but cannot be read (a folder in its place, or a link, which is
// never followed) is left as it is: the run claims nothing and keeps no new reward, and a
// later run that can read the file finds its rewards.
TEST_F(AdsLayerTest, AQueueFileThatCannotBeReadIsLeftAloneAndReadTheNextTime) {
  const std::string kept = R"({"unclaimed": ["reward-1", "reward-2"], "claimed": []})";
  const std::string target = path_ + ".target";
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<bool()> untouched;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(path_ + "/inside"); },
       [&] { return fs::is_directory(path_) && fs::exists(path_ + "/inside"); }},
      {"a link to a queue",
       [&] {
         std::ofstream(target) << kept;
         fs::create_symlink(target, path_);
       },
       [&] {
         std::ifstream in(target);
         const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         return fs::is_symlink(path_) && text == kept;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path_);
    fs::remove_all(path_ + ".bad");
    c.make();
    {
      LocalAds ads(path_);
      InstantPresenter presenter;
      ads.SetPresenter(&presenter);
      Listen(ads);
      ads.Initialize(kKey);
      EXPECT_TRUE(ads.CheckRewards().unclaimed.empty());
      EXPECT_TRUE(Logged("cannot be read"));
      Application::SetReachable(false);
      ads.ShowRewarded();
      Frames(2);
      EXPECT_TRUE(ads.CheckRewards().unclaimed.empty()) << "nothing kept that could not be written down";
      Application::SetReachable(true);
      ads.ClaimRewards();
      Frames(2);
      EXPECT_EQ(claimed_, 0);
    }
    EXPECT_TRUE(c.untouched());
    EXPECT_FALSE(fs::exists(path_ + ".bad"));
  }
  fs::remove_all(path_);
  std::ofstream(path_) << kept;
  LocalAds later(path_);
  later.Initialize(kKey);
  EXPECT_EQ(later.CheckRewards().unclaimed, (std::vector<std::string>{"reward-1", "reward-2"}));
  fs::remove(target);
}

}  // namespace
