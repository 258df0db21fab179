// The coins and hearts reward scenes: what they show, what flies and what they credit.

#include <unistd.h>

#include "rewards_support.h"

#include "platform/backend.h"
#include "platform/kvstore.h"
#include "rewards/BonusHearts.h"
#include "rewards/BonusInput.h"
#include "scenes/RewardScenes.h"

namespace rewards_test {
namespace {

namespace layout = scenes::RewardLayout;

Text* CountLabel(const std::string& path) {
  Scene* s = SceneManager::GetSceneByPath(path);
  GameObject* obj = s ? s->FindByPath(s->name() + "/Count") : nullptr;
  return obj ? obj->GetComponent<Text>() : nullptr;
}

TEST_F(RewardsTest, ACoinsRewardShowsItsAmountFliesFiveCoinsAndCreditsOnce) {
  struct Case {
    int amount;
    int copies;
    int sounds;
  };
  for (const Case c : {Case{100, 5, 1}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.amount);
    OpenMenu();
    coinSounds_ = 0;
    const int before = Record().PlayerCoins;
    Open(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, BonusInput{c.amount, ""});
    ASSERT_NE(CountLabel(Scenes::AdditiveMenus_00Shared_Bonus_Portrait), nullptr);
    EXPECT_EQ(CountLabel(Scenes::AdditiveMenus_00Shared_Bonus_Portrait)->text, "x" + std::to_string(c.amount));
    Seconds(0.45f);
    EXPECT_EQ(CopiesInFlight(), c.copies);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait); }, 5));
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Record().PlayerCoins, before + c.amount);
    EXPECT_EQ(coinSounds_, c.sounds);
  }
}

// Online, a coin credit is one change: the record goes up once, the statistic once.
TEST_F(RewardsTest, AnOnlineCoinsRewardUploadsTheRecordOnceAndPostsTheStatisticOnce) {
  backend::TestBackend backend;
  backend::Backend::SetClient(&backend);
  Application::SetReachable(true);
  OpenMenu();
  ASSERT_TRUE(RunUntil([] { return PlayFabDataManager::Current->isConnectedToPlayFab; }, 5));
  Seconds(1);  // the login's own saves
  const int before = Record().PlayerCoins;
  backend.updateUserDataRequests.clear();
  backend.statisticsRequests.clear();
  Open(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, BonusInput{100, ""});
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait) && !Flying(); }, 5));
  Seconds(1);  // every answer back
  EXPECT_EQ(Record().PlayerCoins, before + 100);
  EXPECT_EQ(backend.updateUserDataRequests.size(), 1u);
  ASSERT_EQ(backend.statisticsRequests.size(), 1u);
  EXPECT_EQ(backend.statisticsRequests[0].Statistics.at(0).StatisticName, "Coins");
  Application::SetReachable(false);
  backend::Backend::SetClient(nullptr);
}

// Tapping collect at once closes the scene early; the coins still land and count once,
// and the counter only shows them when they arrive.
TEST_F(RewardsTest, AnEarlyExitStillCreditsOnceAndTheCounterWaitsForTheLanding) {
  OpenMenu();
  const int before = Record().PlayerCoins;
  Open(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, BonusInput{100, ""});
  TapAt(layout::kCollectX, layout::kCollectY);
  TapAt(layout::kCollectX, layout::kCollectY);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Bonus_Portrait); }, 0.6f));
  EXPECT_TRUE(Flying());
  EXPECT_EQ(FlyCoins::CoinsInFlight(), 100);
  ASSERT_TRUE(RunUntil([] { return !Flying(); }, 3));
  EXPECT_EQ(Record().PlayerCoins, before + 100);
  EXPECT_EQ(FlyCoins::CoinsInFlight(), 0);
}

// A quit while the coins are in the air loses nothing: the credit is already on disk.
TEST_F(RewardsTest, TheRecordIsSavedBeforeTheFlightEnds) {
  const std::string file = ::testing::TempDir() + "/rewards_saved-" + std::to_string(getpid()) + ".db";
  std::remove(file.c_str());
  KeyValueStore::SetCurrent(KeyValueStore::Open(file));
  OpenMenu();
  const int before = Record().PlayerCoins;
  const int hearts = Record().PlayerHearts;
  Open(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait, BonusHearts(2, ""));
  Open(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, BonusInput{70, ""});
  ASSERT_TRUE(Flying());
  std::shared_ptr<KeyValueStore> disk = KeyValueStore::Open(file);
  const auto saved = PlayFabData::FromJsonText(disk->GetString("playFabData"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->PlayerCoins, before + 70);
  EXPECT_EQ(saved->PlayerHearts, hearts + 2);
}

}  // namespace
}  // namespace rewards_test
