// The gifts bar on the main menu and the mega gift it leads to.

#include "rewards_support.h"

#include "online/LeaderboardManager.h"
#include "platform/backend.h"
#include "progression/ArenasManager.h"
#include "progression/GiftsBar.h"
#include "rewards/GiftBarData.h"
#include "rewards/MegaGift.h"
#include "scenes/RewardScenes.h"

namespace rewards_test {
namespace {

// Checks what the gifts bar pays for a run of wins and what the mega gift pays for its tap. Each
// case writes the win count and the gifts already given into the player record, opens the menu and
// lets time run. It then compares the coins, the scene loads and the saved gift flags. PlayIn sets
// the arena, which scales both payouts.
class GiftsBarTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    ArenasManager::Current->LoadAssets();
    Record().FirstLaunch = false;
  }
  // Puts the player in the arena at `index` of the list of all arenas (-1: one not listed).
  static void PlayIn(int index) {
    ArenasManager& arenas = *ArenasManager::Current;
    // The size is cast to int because an unsigned comparison would turn -1 into a huge number and
    // fail the unlisted case.
    ASSERT_GT(static_cast<int>(arenas.arenasData.Arenas.size()), index);
    if (index < 0) {
      arenas.currentArenaData = {};
      arenas.currentArenaData.Id = "nowhere";
    } else {
      arenas.currentArenaData = arenas.arenasData.Arenas[index];
    }
  }
  int Rewards() const { return LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait); }
  static GiftBarData Given() { return GiftBarData::FromJsonText(Record().GiftBarData).value_or(GiftBarData{}); }
};

TEST_F(GiftsBarTest, EverySecondWinPaysItsGiftOnceByTheArenaAndOddWinsPayNothing) {
  struct Case {
    int arena;
    int wins;
    int coins;  // 0: no gift
  };
  // The amounts fit 10 x (wins / 2) x (index + 1), with an unlisted arena counting as 1: index 2
  // at 2 wins gives 10 x 1 x 3 = 30, and index 1 at 6 wins gives 10 x 3 x 2 = 60.
  for (const Case c : {Case{2, 2, 30}, Case{0, 8, 40}, Case{1, 6, 60}, Case{-1, 4, 20}, Case{3, 5, 0}}) {
    SCOPED_TRACE(testing::Message() << "arena " << c.arena << ", " << c.wins << " wins");
    Record().CurrentWinsNumber = c.wins;
    Record().GiftBarData.clear();
    PlayIn(c.arena);
    const int coins = Record().PlayerCoins;
    const int rewards = Rewards();
    OpenMenu();
    // Set again so that the gift is worked out in this arena even if opening the menu chose
    // another.
    PlayIn(c.arena);
    Seconds(5);
    EXPECT_EQ(Rewards() - rewards, c.coins ? 1 : 0);
    Seconds(4);
    EXPECT_EQ(Record().PlayerCoins, coins + c.coins);
    if (c.coins) {
      EXPECT_TRUE(Given().GiftsStatus[c.wins / 2 - 1]);
    }
    // The menu again, at the same win count: the gift was given.
    OpenMenu();
    Seconds(8);
    EXPECT_EQ(Rewards() - rewards, c.coins ? 1 : 0);
    EXPECT_EQ(Record().PlayerCoins, coins + c.coins);
  }
}

TEST_F(GiftsBarTest, TheMegaGiftPaysAThousandTimesTheArenaAndStartsTheStreakAgain) {
  struct Case {
    int arena;
    int coins;
  };
  for (const Case c : {Case{2, 3000}, Case{-1, 1000}}) {
    SCOPED_TRACE(c.arena);
    Record().CurrentWinsNumber = 10;
    Record().MegaGift = true;
    Record().PlayerChances = 1;
    GiftBarData given;
    // The slot for ten wins, 10 / 2 - 1 = 4, stays false, yet the coins must not move until the
    // chest is tapped.
    for (int i = 0; i < 4; ++i) given.GiftsStatus[i] = true;
    Record().GiftBarData = given.ToJsonText();
    const int coins = Record().PlayerCoins;
    OpenMenu();
    PlayIn(c.arena);
    Seconds(3);
    // Waiting for its tap; only one tap opens it.
    EXPECT_EQ(Record().PlayerCoins, coins);
    TapAt(scenes::RewardLayout::kChestX, scenes::RewardLayout::kChestY);
    TapAt(scenes::RewardLayout::kChestX, scenes::RewardLayout::kChestY);
    Seconds(6);
    EXPECT_EQ(Record().PlayerCoins, coins + c.coins);
    EXPECT_FALSE(Record().MegaGift);
    EXPECT_EQ(Record().CurrentWinsNumber, 0);
    EXPECT_EQ(Record().PlayerChances, 3);
    EXPECT_EQ(Given().GiftsStatus, std::vector<bool>(5, false));
    EXPECT_EQ(LoadsOf(Scenes::MainModule_MainMenu), 1) << "the menu is not reloaded under the gift";
    ASSERT_TRUE(MegaGift::Current);
    EXPECT_FLOAT_EQ(MegaGift::Current->canvasGroup->alpha, 0);
    EXPECT_FALSE(MegaGift::Current->canvasGroup->blocksRaycasts);
    // The menu load count above is absolute, so the next case has to start from an empty list.
    loads_.clear();
  }
}

// The tenth win's streak reaches the board after the menu has read it; the mega gift's end
// brings the list and the player's own pinned row up to date together.
TEST_F(GiftsBarTest, AfterTheMegaGiftTheOwnRowShowsTheNewPlaceAsTheListDoes) {
  backend::TestBackend backend;
  backend::Backend::SetClient(&backend);
  for (const auto& [device, streaks] : {std::pair{"a", 3}, {"b", 2}, {"c", 1}}) {
    const auto login = backend.service().Login({std::string("device-") + device, true});
    backend.service().UpdatePlayerStatistics(std::get<backend::LoginResult>(login).PlayFabId,
                                             {{"TheUlvarors", streaks, std::nullopt}});
  }
  Application::SetReachable(true);
  ASSERT_TRUE(RunUntil([] { return PlayFabDataManager::Current->isConnectedToPlayFab; }, 5));
  Record().CurrentWinsNumber = 10;
  Record().MegaGift = true;
  OpenMenu();
  Seconds(3);
  LeaderboardListing& own = *LeaderboardManager::Current->myPlayerleaderboardListing;
  EXPECT_EQ(own.playerRankText->text, "#-");

  backend.service().UpdatePlayerStatistics(Record().PlayfabID, {{"TheUlvarors", 1, std::nullopt}});
  Record().UlvaroStreaks = 1;
  TapAt(scenes::RewardLayout::kChestX, scenes::RewardLayout::kChestY);
  Seconds(6);
  ASSERT_EQ(LeaderboardManager::Current->instantiatedObject.size(), 4u);
  EXPECT_EQ(own.playerRankText->text, "#4") << "behind the one who reached 1 first";
  EXPECT_EQ(own.playerScoreText->text, "1");
  EXPECT_EQ(Record().Rank, 4);
  Application::SetReachable(false);
  Frames(2);
  backend::Backend::SetClient(nullptr);
}

}  // namespace
}  // namespace rewards_test
