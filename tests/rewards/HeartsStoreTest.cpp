// The hearts store as the player reaches it from the menu's hearts counter.

#include "daily_gift_support.h"

#include "platform/kvstore.h"
#include "progression/HeartItem.h"
#include "scenes/RewardScenes.h"

namespace rewards_test {
namespace {

namespace layout = scenes::RewardLayout;
namespace menu = scenes::MainMenuLayout;

// Drives the hearts store by taps on its rows and checks coins, hearts and the scenes that open.
// OpenStore goes through the menu's hearts counter and returns once the store is loaded, so the
// row taps and Notice have a scene to work on. A paid pack takes coins from the record, while the
// free one runs on the daily gift's saved claim and therefore needs the time server and a
// reachable network.
class HeartsStoreTest : public RewardsTest {
 protected:
  void OpenStore() {
    OpenMenu();
    Seconds(2);  // the menu's entrance
    TapAt(menu::kHeartsPlusX, menu::kCountersY + 40);
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Hearts_Store); }, 2));
    Frames(2);
  }
  static GameObject* Notice() {
    Scene* s = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_00Shared_Hearts_Store);
    return s ? s->FindByPath(s->name() + "/Not enough coins") : nullptr;
  }
  // The first pack of the list that costs coins, and its row.
  static int FirstPaidRow(HeartItem& pack) {
    const auto packs = StoreHeartsScriptibleObject::Load().heartItems;
    for (int i = 0; i < static_cast<int>(packs.size()); ++i)
      if (packs[i].Id != HeartItem::kFreeId) {
        pack = packs[i];
        return i;
      }
    return -1;
  }
};

TEST_F(HeartsStoreTest, TheListComesWithAFreePackAndAtLeastThreePaidOnes) {
  const auto packs = StoreHeartsScriptibleObject::Load().heartItems;
  ASSERT_FALSE(packs.empty());
  EXPECT_EQ(packs.front().Id, HeartItem::kFreeId);
  EXPECT_GE(packs.size(), 4u);
  for (std::size_t i = 1; i < packs.size(); ++i) EXPECT_GT(packs[i].Price, 0) << packs[i].Id;
}

TEST_F(HeartsStoreTest, ExactlyThePriceBuysThePackOnceAndOneCoinLessShowsTheNotice) {
  HeartItem pack;
  const int row = FirstPaidRow(pack);
  ASSERT_GE(row, 0);
  struct Case {
    int coins;
    bool bought;
  };
  for (const Case c : {Case{pack.Price, true}, Case{pack.Price - 1, false}}) {
    SCOPED_TRACE(c.coins);
    OpenStore();
    // Set with the store already open, so the purchase must go by the balance at the tap, not by
    // one read on opening.
    Record().PlayerCoins = c.coins;
    const int hearts = Record().PlayerHearts;
    const int rewardsBefore = LoadsOf(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait);
    TapAt(layout::kStoreBuyX, layout::StoreRowY(row));
    // After a purchase at the exact price the balance is 0 by this second tap. The hidden notice
    // and the single reward load below show that the tap neither bought again nor complained.
    TapAt(layout::kStoreBuyX, layout::StoreRowY(row));
    Frames(3);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->activeSelf(), !c.bought);
    EXPECT_EQ(Record().PlayerCoins, c.bought ? 0 : c.coins);
    EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait) - rewardsBefore, c.bought ? 1 : 0);
    // Long enough for the hearts to be credited, the reward scene to close and the notice to hide
    // itself again.
    Seconds(4.5f);
    EXPECT_EQ(Record().PlayerHearts, hearts + (c.bought ? pack.Amount : 0));
    EXPECT_FALSE(Notice()->activeSelf());
    EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait));
  }
}

// The free pack is the daily hearts gift: it pays once, then waits for its day; reopening
// the store does not reset it.
TEST_F(HeartsStoreTest, TheFreePackPaysOnceADay) {
  // The free pack needs a time answer before it can be claimed, and this fixture, unlike the daily
  // gift one, is not given a time server.
  FakeTimeServer time;
  Application::SetReachable(true);
  const HeartItem free = StoreHeartsScriptibleObject::Load().heartItems.front();
  const int hearts = Record().PlayerHearts;
  const int coins = Record().PlayerCoins;
  OpenStore();
  // The first tap pays; the wait lets its reward scene finish, so the other two reach the button
  // itself and meet the countdown.
  for (int tap = 0; tap < 3; ++tap) {
    TapAt(layout::kStoreBuyX, layout::StoreRowY(0));
    Seconds(4.5f);
  }
  EXPECT_EQ(Record().PlayerHearts, hearts + free.Amount);
  EXPECT_EQ(Record().PlayerCoins, coins);
  EXPECT_EQ(DailyGiftData::FromJsonText(Record().HeartsGiftData)->LastTime, time.now.ToIso8601());
  Scene* store = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_00Shared_Hearts_Store);
  ASSERT_NE(store, nullptr);
  const auto gifts = store->FindObjectsOfType<DailyGift>();
  ASSERT_EQ(gifts.size(), 1u);
  // Only seconds of the 24 hours have gone, so the label is just under a full day. Comparing the
  // hour alone keeps the check free of the exact number of seconds waited.
  EXPECT_EQ(gifts[0]->giftTimerText->text.substr(0, 3), "23:") << "the free pack's button counts down";
  TapAt(layout::kStoreCloseX, layout::kStoreCloseY);
  Seconds(1);
  TapAt(menu::kHeartsPlusX, menu::kCountersY + 40);
  Seconds(1);
  TapAt(layout::kStoreBuyX, layout::StoreRowY(0));
  Seconds(4.5f);
  EXPECT_EQ(Record().PlayerHearts, hearts + free.Amount);
  Application::SetReachable(false);
}

// A claim an earlier version kept by the device clock carries over to the daily hearts gift.
TEST_F(HeartsStoreTest, TheOldFreePackClaimStillCounts) {
  FakeTimeServer time;
  Application::SetReachable(true);
  // One hour of the day is used up and 23 are left, so the tap below must pay nothing. The key is
  // written before the menu opens, so that the claim is there when the gift first looks for it.
  const std::string claimed = (time.now + TimeSpan{-3600}).ToIso8601();
  KeyValueStore::Current().SetString(DailyGift::kOldFreePackKey, claimed);
  const int hearts = Record().PlayerHearts;
  OpenStore();
  Seconds(0.5f);
  EXPECT_EQ(DailyGiftData::FromJsonText(Record().HeartsGiftData), (DailyGiftData{claimed, 1, 1}));
  TapAt(layout::kStoreBuyX, layout::StoreRowY(0));
  Seconds(4.5f);
  EXPECT_EQ(Record().PlayerHearts, hearts);
  Application::SetReachable(false);
}

}  // namespace
}  // namespace rewards_test
