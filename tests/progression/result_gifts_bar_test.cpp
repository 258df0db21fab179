// The result screen's gifts bars: the win face pays the gift of the streak reached, the lose
// face only shows the streak.

#include "result_flow_support.h"

#include "scenes/RewardScenes.h"

namespace result_test {
namespace {

class ResultGiftsBarTest : public ResultFlowTest {};

TEST_F(ResultGiftsBarTest, OnlyTheWinFacePaysTheGiftOfTheStreak) {
  struct Case {
    Outcome outcome;
    int gifts;
  };
  for (const Case c : {Case{Outcome::HumanWon, 1}, Case{Outcome::ComputerWon, 0}}) {
    SCOPED_TRACE(c.gifts);
    SceneRegistry::Register(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, scenes::BuildBonusScene);
    loads_.clear();
    Record().CurrentWinsNumber = 2;
    Record().GiftBarData.clear();
    const int coins = Record().PlayerCoins;
    OpenFinishedGame(c.outcome);
    OpenResultScreen();
    Seconds(8);
    EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait), c.gifts);
    // The first arena's gift at two wins.
    EXPECT_EQ(Record().PlayerCoins, coins + 10 * c.gifts);
  }
}

}  // namespace
}  // namespace result_test
