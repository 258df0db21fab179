// The small views of the result family: the replay button's prices, the player summary's
// spinner pictures, and the win screen's animation hook.

#include "result_flow_support.h"

#include "progression/PlayerShortView.h"
#include "progression/ReplayButtonView.h"
#include "progression/WinScreenTriggerLoad.h"

namespace result_test {
namespace {

// The first argument of SetPrices goes to the win label, the second to both cost labels. A cost of
// 0 swaps the cost badge for the ad badge, yet the cost label is still written, as "0".
TEST_F(ResultFlowTest, ReplayButtonShowsTheCostOrTheAdBadge) {
  ReplayButtonView* view = nullptr;
  LoadScene("Tests/Replay button", [&view](Scene& scene) {
    GameObject& o = scene.CreateObject("Replay");
    view = &o.AddComponent<ReplayButtonView>();
    view->costPriceText = scene.CreateObject("Cost", &o.transform()).AddComponent<Text>();
    view->costPriceTextAr = scene.CreateObject("CostAr", &o.transform()).AddComponent<Text>();
    view->winPriceText = scene.CreateObject("Win", &o.transform()).AddComponent<Text>();
    view->gameCostObject = &scene.CreateObject("Cost badge", &o.transform());
    view->watchAdsObject = &scene.CreateObject("Ad badge", &o.transform());
  });
  view->SetPrices(200, 100);
  EXPECT_TRUE(view->gameCostObject->activeSelf());
  EXPECT_FALSE(view->watchAdsObject->activeSelf());
  EXPECT_EQ(view->costPriceText->text, "100");
  EXPECT_EQ(view->costPriceTextAr->text, "100");
  EXPECT_EQ(view->winPriceText->text, "200");
  // The same view is used again, so SetPrices has to set both badges on each call: the cost badge
  // that the first call left on must go off here.
  view->SetPrices(50, 0);
  EXPECT_FALSE(view->gameCostObject->activeSelf());
  EXPECT_TRUE(view->watchAdsObject->activeSelf());
  EXPECT_EQ(view->costPriceText->text, "0");
}

// The blank sprites differ by address alone, so the expectations compare identity. Inside the list
// the step is two with either flag: 0 goes to 2 and 2 goes to 4. Past the end, picture 3 with true
// gives picture 0, and picture 4 with false gives picture 1.
TEST_F(ResultFlowTest, TheSpinnerStepsTwoPicturesOnAndWrapsToItsStart) {
  PlayerShortView view;
  std::vector<SpriteRef> pictures;
  for (int i = 0; i < 5; ++i) pictures.push_back(std::make_shared<Sprite>());
  view.opponentSprite = pictures;
  EXPECT_EQ(view.GetIndex(pictures[0], true), pictures[2]);
  EXPECT_EQ(view.GetIndex(pictures[2], false), pictures[4]);
  EXPECT_EQ(view.GetIndex(pictures[3], true), pictures[0]);   // k + 2 past the end
  EXPECT_EQ(view.GetIndex(pictures[4], false), pictures[1]);
  EXPECT_EQ(view.GetIndex(std::make_shared<Sprite>(), false), pictures[1]);  // not in the list
  PlayerShortView one;
  one.opponentSprite = {pictures[0]};
  EXPECT_EQ(one.GetIndex(pictures[0], false), pictures[0]);  // no second picture to go to
}

TEST_F(ResultFlowTest, PlayerNumberTicksTheBox) {
  PlayerShortView* view = nullptr;
  LoadScene("Tests/Player summary", [&view](Scene& scene) {
    GameObject& o = scene.CreateObject("Summary");
    view = &o.AddComponent<PlayerShortView>();
    view->checkBoxTickImage = scene.CreateObject("Tick", &o.transform()).AddComponent<Image>();
    view->playerNumberText = scene.CreateObject("Number", &o.transform()).AddComponent<Text>();
  });
  int clicks = 0;
  // The handler adds one when the event carries this very view. It is subscribed before the number
  // is set and reset, so the final count of 1 also shows that neither of those calls raises the
  // event.
  view->CheckBoxClickEvent.Subscribe([&](PlayerShortView* v) { clicks += v == view; });
  view->SetPlayerNumber(2);
  EXPECT_TRUE(view->isChoosed);
  EXPECT_TRUE(view->checkBoxTickImage->enabled());
  EXPECT_EQ(view->playerNumberText->text, "PLAYER 2");
  view->ResetPlayerNumber();
  EXPECT_FALSE(view->isChoosed);
  EXPECT_FALSE(view->playerNumberText->gameObject().activeSelf());
  view->OnCheckBoxButtonClick();
  EXPECT_EQ(clicks, 1);
}

// The hook starts the three waits again: called early in the win animation, a second result
// screen follows the first before the win screen goes.
TEST_F(ResultFlowTest, TheAnimationHookStartsTheHandOverAgain) {
  OpenFinishedGame(Outcome::HumanWon);
  OpenWinScreen();
  Seconds(0.5f);
  auto* hook = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_05Game_WinScreen)->FindObjectOfType<WinScreenTriggerLoad>();
  ASSERT_NE(hook, nullptr);
  hook->LoadNextScenes();
  // The first hand-over opens the result screen about 4.25 s after the win screen appears. The
  // hook, called at 0.5 s, opens the second at about 4.75 s. Running to 4.9 s takes in both loads
  // and stops before the win screen goes at about 5 s.
  Seconds(4.4f);
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05Game_Result), 2);
}

}  // namespace
}  // namespace result_test
