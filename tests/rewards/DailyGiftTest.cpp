// The daily gifts of the menu's gifts tab, on the fake time server's clock.

#include <algorithm>
#include <filesystem>

#include "daily_gift_support.h"

#include "scenes/RewardScenes.h"

namespace rewards_test {
namespace {

struct Elapsed {
  const char* name;
  std::int64_t seconds;
  bool claimable;
  const char* label;  // the countdown when waiting
};

TEST_F(DailyGiftTest, TheTimeSinceTheLastClaimDecidesBetweenTheCountdownAndTheClaim) {
  const Elapsed cases[] = {
      {"just now", 0, false, "24:00:00"},
      {"3h 10m 5s", 3 * 3600 + 10 * 60 + 5, false, "20:49:55"},
      {"23h 59m", 23 * 3600 + 59 * 60, false, "00:01:00"},
      {"a second short of a day", 24 * 3600 - 1, false, "00:00:01"},
      {"a day", 24 * 3600, true, "Claim"},
      {"nine days", 9 * 24 * 3600 + 5, true, "Claim"},
  };
  for (const Elapsed& c : cases) {
    SCOPED_TRACE(c.name);
    ClaimedAgo(GiftType::Hearts, c.seconds);
    OpenMenu();
    // The label as the answer leaves it, before the countdown's first tick.
    ASSERT_TRUE(RunUntil([] { return Widget(GiftType::Hearts)->countdownRunning() || Widget(GiftType::Hearts)->canClaimGift; }, 1));
    DailyGift* hearts = Widget(GiftType::Hearts);
    EXPECT_EQ(hearts->canClaimGift, c.claimable);
    EXPECT_EQ(hearts->claimButton->interactable, c.claimable);
    EXPECT_EQ(Label(GiftType::Hearts), c.label);
  }
}

TEST_F(DailyGiftTest, ANewPlayersGiftsAreClaimableAndClaimingHeartsLeavesTheOthersAlone) {
  OpenGifts();
  for (GiftType type : {GiftType::Hearts, GiftType::Tokens, GiftType::SpinTheWheel}) {
    EXPECT_TRUE(Widget(type)->canClaimGift);
    EXPECT_EQ(Saved(type).FirstTime, 0);
    EXPECT_EQ(Saved(type).day, 1);
  }
  const int hearts = Record().PlayerHearts;
  const int amount = Widget(GiftType::Hearts)->giftAmount;
  ASSERT_GT(amount, 0);
  TapClaim(GiftType::Hearts);
  TapClaim(GiftType::Hearts);  // a second tap does nothing
  Seconds(5);
  EXPECT_EQ(Record().PlayerHearts, hearts + amount);
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait), 1);
  EXPECT_EQ(Saved(GiftType::Hearts), (DailyGiftData{time.now.ToIso8601(), 1, 1}));
  EXPECT_FALSE(Widget(GiftType::Hearts)->claimButton->interactable);
  EXPECT_EQ(Label(GiftType::Hearts), "23:59:55");
  EXPECT_TRUE(Widget(GiftType::Tokens)->canClaimGift);
  EXPECT_FALSE(Widget(GiftType::Tokens)->countdownRunning());
  EXPECT_EQ(Saved(GiftType::Tokens).FirstTime, 0);
}

// The gifts tab's hearts card and the hearts store's free pack are one gift over one record.
// With both alive (the store opened from the menu's hearts counter, the gifts tab beside the
// home panel), a claim on either shows on the other at once, and the day's hearts are paid once.
TEST_F(DailyGiftTest, TheDailyHeartsPayOnceWhicheverOfItsTwoWidgetsClaimsThem) {
  namespace store = scenes::RewardLayout;
  namespace menu = scenes::MainMenuLayout;
  const auto openStore = [this] {
    TapAt(menu::kHeartsPlusX, menu::kCountersY + 40);
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Hearts_Store); }, 2));
    Seconds(1);
  };
  const auto closeStore = [this] {
    TapAt(store::kStoreCloseX, store::kStoreCloseY);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(Scenes::AdditiveMenus_00Shared_Hearts_Store); }, 2));
    Seconds(1);
  };
  const auto storeGift = [] {
    Scene* s = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_00Shared_Hearts_Store);
    const auto gifts = s ? s->FindObjectsOfType<DailyGift>() : std::vector<DailyGift*>{};
    return gifts.empty() ? nullptr : gifts.front();
  };
  for (const bool storeFirst : {true, false}) {
    SCOPED_TRACE(storeFirst ? "the store's free pack first" : "the gifts tab first");
    Member(GiftType::Hearts).clear();
    OpenMenu();
    Seconds(2);
    ASSERT_NE(Widget(GiftType::Hearts), nullptr);
    const int hearts = Record().PlayerHearts;
    const int amount = Widget(GiftType::Hearts)->giftAmount;
    ASSERT_TRUE(Widget(GiftType::Hearts)->canClaimGift);
    openStore();
    ASSERT_NE(storeGift(), nullptr);
    ASSERT_TRUE(storeGift()->canClaimGift);
    if (storeFirst) {
      TapAt(store::kStoreBuyX, store::StoreRowY(0));
      Seconds(4.5f);
      EXPECT_FALSE(Widget(GiftType::Hearts)->canClaimGift) << "the card under the store knows at once";
      closeStore();
      TapTab(4);
      Seconds(1);
      EXPECT_FALSE(Widget(GiftType::Hearts)->claimButton->interactable);
      EXPECT_EQ(Label(GiftType::Hearts).substr(0, 3), "23:");
      TapClaim(GiftType::Hearts);
      Seconds(4.5f);
    } else {
      closeStore();
      TapTab(4);
      Seconds(1);
      TapClaim(GiftType::Hearts);
      Seconds(4.5f);
      EXPECT_EQ(Record().PlayerHearts, hearts + amount);
      TapTab(2);
      Seconds(1);
      openStore();
      ASSERT_NE(storeGift(), nullptr);
      EXPECT_FALSE(storeGift()->canClaimGift);
      TapAt(store::kStoreBuyX, store::StoreRowY(0));
      Seconds(4.5f);
      closeStore();
    }
    EXPECT_EQ(Record().PlayerHearts, hearts + amount);
    EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait), storeFirst ? 1 : 2);
  }
}

// At the end of the countdown the time is asked again, and a day gone makes the gift
// claimable on the spot.
TEST_F(DailyGiftTest, TheEndOfTheCountdownMakesTheGiftClaimable) {
  ClaimedAgo(GiftType::Hearts, 23 * 3600);
  OpenMenu();
  ASSERT_TRUE(RunUntil([] { return Widget(GiftType::Hearts)->countdownRunning(); }, 1));
  EXPECT_EQ(Label(GiftType::Hearts), "01:00:00");
  time.now = time.now + TimeSpan{3601};
  const int asked = time.answers;
  Seconds(3599, 0.5f);
  EXPECT_FALSE(Widget(GiftType::Hearts)->canClaimGift);
  EXPECT_EQ(time.answers, asked);
  Seconds(3, 0.5f);
  EXPECT_EQ(time.answers, asked + 1);
  EXPECT_TRUE(Widget(GiftType::Hearts)->canClaimGift);
  EXPECT_EQ(Label(GiftType::Hearts), "Claim");
}

// An advertisement that fails or is closed early records nothing; one that pays records the
// claim and pays its coins exactly once.
TEST_F(DailyGiftTest, TheCoinsGiftStaysClaimableUntilAnAdvertisementPays) {
  OpenGifts();
  const int coins = Record().PlayerCoins;
  const int amount = Widget(GiftType::Tokens)->giftAmount;
  for (const auto outcome : {ads::PlaybackOutcome::Failed, ads::PlaybackOutcome::ClosedEarly}) {
    ads.outcome = outcome;
    TapClaim(GiftType::Tokens);
    Seconds(4);
    EXPECT_TRUE(Widget(GiftType::Tokens)->canClaimGift);
    EXPECT_TRUE(Widget(GiftType::Tokens)->claimButton->interactable);
    EXPECT_EQ(Saved(GiftType::Tokens).FirstTime, 0);
    EXPECT_EQ(Record().PlayerCoins, coins);
  }
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait), 0);
  ads.outcome = ads::PlaybackOutcome::Completed;
  TapClaim(GiftType::Tokens);
  Frames(3);
  // Claim and coins are on disk together, before the coins have flown.
  EXPECT_EQ(Saved(GiftType::Tokens), (DailyGiftData{time.now.ToIso8601(), 1, 1}));
  EXPECT_EQ(PlayFabData::FromJsonText(KeyValueStore::Current().GetString("playFabData"))->PlayerCoins, coins + amount);
  Seconds(5);
  TapClaim(GiftType::Tokens);
  Seconds(5);
  EXPECT_EQ(Record().PlayerCoins, coins + amount);
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait), 1);
  EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "ShowRewarded"), 3);
  EXPECT_TRUE(Widget(GiftType::Tokens)->countdownRunning());
  EXPECT_FALSE(Widget(GiftType::Tokens)->claimButton->interactable);
}

TEST_F(DailyGiftTest, AClaimBeforeAnyTimeAnswerStoresNoTimeAndTheNextCheckFindsTheGiftClaimable) {
  time.body = "not yet";
  OpenMenu();
  Frames(2);
  DailyGift* hearts = Widget(GiftType::Hearts);
  ASSERT_NE(hearts, nullptr);
  ASSERT_TRUE(hearts->newTime.empty());
  hearts->ClaimGift();
  EXPECT_EQ(Saved(GiftType::Hearts), (DailyGiftData{"", 1, 1}));

  time.body.clear();
  SceneManager::LoadScene(Scenes::MainModule_MainMenu);
  ASSERT_TRUE(RunUntil([] { return Widget(GiftType::Hearts) && Widget(GiftType::Hearts)->canClaimGift; }, 2));
}

// A body that is not a time is asked for again after 1, 2, 4 ... s, at most every 60 s.
TEST_F(DailyGiftTest, AGarbledTimeIsAskedForAgainWithAGrowingWaitNotInALoop) {
  time.body = "<html>503 Service Unavailable</html>";
  OpenMenu();
  const float step = 0.25f;
  Seconds(0.5f, step);
  const int first = time.answers;  // one per widget
  ASSERT_EQ(first, 3);
  Seconds(130, step);
  // Repeats at 1, 3, 7, 15, 31, 63 and 123 s after the first answer.
  EXPECT_EQ(time.answers, first * 8);
  EXPECT_FLOAT_EQ(Widget(GiftType::Hearts)->retryDelay(), web::Backoff::kLongest);
  EXPECT_FALSE(Widget(GiftType::Hearts)->canClaimGift);
  time.body.clear();
  Seconds(61, step);
  EXPECT_TRUE(Widget(GiftType::Hearts)->canClaimGift);
  EXPECT_FLOAT_EQ(Widget(GiftType::Hearts)->retryDelay(), web::Backoff::kFirst);
}

TEST_F(DailyGiftTest, OfflineTheGiftsHideBehindTheirNotice) {
  Application::SetReachable(false);
  OpenGifts();
  for (GiftType type : {GiftType::Hearts, GiftType::Tokens, GiftType::SpinTheWheel}) {
    DailyGift* g = Widget(type);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->gameObject().activeSelf());
    EXPECT_TRUE(g->offlineNotice->activeSelf());
  }
  EXPECT_EQ(time.answers, 0);
}

TEST_F(DailyGiftTest, TheFreeSpinIsRecordedAndOpensTheWheel) {
  OpenGifts();
  TapClaim(GiftType::SpinTheWheel);
  Frames(3);
  // Owed until the wheel settles the prize.
  EXPECT_EQ(Saved(GiftType::SpinTheWheel), (DailyGiftData{time.now.ToIso8601(), 1, 1, 1}));
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05GamePlay_SpinTheWheel), 1);
  EXPECT_TRUE(Widget(GiftType::SpinTheWheel)->countdownRunning());
}

// What a game closed right after the claim finds on disk: the claim and the hearts.
TEST_F(DailyGiftTest, AGameClosedRightAfterAHeartsClaimKeepsTheClaimAndTheHearts) {
  const auto dir = std::filesystem::temp_directory_path() / ("daily-gift-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "prefs.db").string();
  KeyValueStore::SetCurrent(KeyValueStore::Open(path));
  PlayFabDataManager::Current->SeralizePlayFabDataToPrefsManager();
  OpenGifts();
  const int hearts = Record().PlayerHearts;
  const int amount = Widget(GiftType::Hearts)->giftAmount;
  TapClaim(GiftType::Hearts);
  // Another copy reads the file now, as the next run after a kill would.
  auto after = KeyValueStore::Open(path);
  const auto saved = PlayFabData::FromJsonText(after->GetString("playFabData"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->PlayerHearts, hearts + amount);
  EXPECT_EQ(DailyGiftData::FromJsonText(saved->HeartsGiftData)->FirstTime, 1);
  // The reward scene shows the hearts landing and pays nothing more.
  Seconds(5);
  EXPECT_EQ(Record().PlayerHearts, hearts + amount);
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rewards_test
