// The main menu's own steps: what it resets when it opens, and what the profile's answer
// leads to.

#include "menu_test_support.h"

#include "kit/NavigationController.h"
#include "audio/SoundResolver.h"
#include "localization/ButtonShrinkAnim.h"
#include "menus/TabsCanvas.h"
#include "onboarding/MainMenuScreenOnboardingManager.h"
#include "rewards/MegaGift.h"
#include "scenes/PanelLayout.h"
#include "scenes/RewardScenes.h"
#include "scenes/RoadScene.h"
#include "scenes/StoreScenes.h"
#include "state/PrefsManager.h"

namespace menu_test {
namespace {

using ZelboHelpers::NavigationController;
using ZelboHelpers::SceneResult;

// A profile screen that closes by itself with a given answer.
class ClosingProfile : public Component {
 public:
  SceneResult answer;
  void Start() override { GetComponent<NavigationController>()->NavigateBack(nullptr, -1, answer); }
};

class MainMenuTest : public MenuTest {
 protected:
  void OpenMenu() {
    RegisterScreens();
    SceneManager::LoadScene(Scenes::MainModule_MainMenu);
    Frames(2);
  }
  int Index(const std::string& part) const {
    for (std::size_t i = 0; i < logs().size(); ++i)
      if (logs()[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

// Both due at once, the mega gift comes first and the first visit's tutorial once the gift
// has gone, never the one over the other.
TEST_F(MainMenuTest, OpeningResetsTheRunAndShowsTheMegaGiftBeforeTheTutorial) {
  for (const char* key : {"Count_Player_Win", "Count_Player_lose", "ResultBank", "LastScene"})
    PlayerPrefs::SetInt(key, 3);
  PrefsManager::UsedContinue(2);
  Record().FirstLaunch = true;
  Record().MegaGift = true;
  OpenMenu();
  for (const char* key : {"Count_Player_Win", "Count_Player_lose", "ResultBank", "LastScene"})
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  EXPECT_EQ(PrefsManager::UsedContinue(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("RateUs_New"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("RateUs_Show"), "true");
  EXPECT_EQ(PrefsManager::LaunchCount(), 1);
  EXPECT_GE(Index("mega gift is due"), 0);
  EXPECT_TRUE(Record().MegaGift);
  auto tutorialUp = [] {
    const auto* steps = MainMenuScreenOnboardingManager::Current.get();
    return steps && steps->StepIsUp();
  };
  Seconds(3);
  EXPECT_EQ(Index("menu tutorial"), -1);
  EXPECT_FALSE(tutorialUp());
  TapAt(scenes::RewardLayout::kChestX, scenes::RewardLayout::kChestY);
  Seconds(4);
  EXPECT_FALSE(tutorialUp()) << "not while the gift's coins are shown";
  ASSERT_TRUE(RunUntil(tutorialUp, 4));
  EXPECT_FALSE(Record().MegaGift);
  EXPECT_FALSE(MegaGift::Current->showing());
}

TEST_F(MainMenuTest, OnlyAProfileClosedWithTrueOpensTheFirstPlayReward) {
  struct Case {
    const char* what;
    SceneResult answer;
    bool reward;
  };
  for (const Case& c : {Case{"false", SceneResult(false), false}, Case{"no answer", SceneResult(), false},
                        Case{"true", SceneResult(true), true}}) {
    SCOPED_TRACE(c.what);
    loads_.clear();
    Record().FirstLaunch = false;
    OpenMenu();
    SceneRegistry::Register(Scenes::AdditiveMenus_01MainMenu_PlayerProfile, [answer = c.answer](Scene& s) {
      GameObject& o = s.CreateObject("Profile");
      o.AddComponent<NavigationController>();
      o.AddComponent<ClosingProfile>().answer = answer;
    });
    Seconds(1);
    Tap(FromTopLeft(layout::kAvatarX, layout::kAvatarY));
    EXPECT_FALSE(TabsCanvas::Current->isInMainMenu);
    Seconds(1);
    EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_01MainMenu_PlayerProfile), 1);
    EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05RewardingCoin), c.reward ? 1 : 0);
    if (c.reward) {
      // Claimed, the bonus flies to the counter and both overlays close; the coins were the
      // profile's to credit, so the claim pays nothing more.
      const int coins = Record().PlayerCoins;
      TapAt(scenes::RewardLayout::kClaimX, scenes::RewardLayout::kClaimY);
      Seconds(5);
      EXPECT_EQ(Record().PlayerCoins, coins);
      EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Bonus_Portrait), 1);
    }
    EXPECT_TRUE(TabsCanvas::Current->isInMainMenu);
    EXPECT_FLOAT_EQ(TabsCanvas::Current->canvasGroup->alpha, 1);
    EXPECT_TRUE(TabsCanvas::Current->canvasGroup->interactable);
    EXPECT_EQ(ZelboHelpers::NavigationManager::GetHistory().size(), 1u);
  }
}

// The counters follow the record on the next frame and open their stores; closing a store
// leaves the menu as it was.
TEST_F(MainMenuTest, PlaySqueezesWhenPressed) {
  Record().FirstLaunch = false;
  OpenMenu();
  Seconds(1);
  GameObject* play = GameObject::FindWithName("Play");
  ButtonShrinkAnim* squeeze = play->GetComponent<ButtonShrinkAnim>();
  ASSERT_TRUE(squeeze);
  // The game opens within the tap's frame, so look while the press is handled.
  bool squeezing = false;
  play->GetComponent<Button>()->onClick.Subscribe(*squeeze, [&] { squeezing = squeeze->isAnimating; });
  TapAt(layout::kPlayX, layout::kPlayY);
  EXPECT_TRUE(squeezing);
}

// The counters' row hangs below the top edge, lowered by half the bottom inset a notched
// phone reports; every press on the menu gives the idle voice prompt its full wait again.
TEST_F(MainMenuTest, TheCountersClearTheInsetAndPressesPutOffTheIdlePrompt) {
  Record().FirstLaunch = false;
  struct Case {
    float inset, barY;
  } cases[] = {{0, -24}, {34, -41}, {120, -84}};
  float restingY = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inset);
    Screen::SetSafeArea({0, c.inset, 1242, 2208 - c.inset});
    OpenMenu();
    Seconds(1);
    RectTransform* bar = &GameObject::FindWithName("Top bar")->transform();
    EXPECT_FLOAT_EQ(bar->anchoredPosition.y, c.barY);
    // The coins come to rest with the bar, where the entrance took them.
    const float coinsY = bar->Find("Coins")->position().y;  // the tutorial has a "Coins" step too
    if (c.inset == 0) restingY = coinsY;
    EXPECT_NEAR(coinsY, restingY - (-24 - c.barY), 0.5f);

    SoundResolver::Instance()->targetTime = 2;
    TapAt(layout::kCoinsX, layout::kCountersY + (-24 - c.barY));
    EXPECT_NEAR(SoundResolver::Instance()->targetTime, 30, 0.05f);  // less the frame's physics step
  }
}

TEST_F(MainMenuTest, TheCountersFollowTheRecordAndOpenTheirStores) {
  Record().FirstLaunch = false;
  OpenMenu();
  Seconds(1);
  Text* coins = GameObject::FindWithName("Coins")->Find("Count")->GetComponent<Text>();
  Text* hearts = GameObject::FindWithName("Hearts")->Find("Count")->GetComponent<Text>();
  EXPECT_EQ(coins->text, "500");
  EXPECT_EQ(hearts->text, "3");
  Record().PlayerCoins = 750;
  Record().PlayerHearts = 5;
  Frames(1);
  EXPECT_EQ(coins->text, "750");
  EXPECT_EQ(hearts->text, "5");

  TapAt(layout::kCoinsX, layout::kCountersY);
  Seconds(0.5f);
  EXPECT_TRUE(Logged("Store = OpenStore"));
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Store_Store), 1);
  EXPECT_FALSE(TabsCanvas::Current->isInMainMenu);
  TapAt(scenes::StoreLayout::kCloseX, scenes::StoreLayout::kCloseY);
  Seconds(0.5f);
  EXPECT_TRUE(TabsCanvas::Current->isInMainMenu);
  TapAt(layout::kHeartsPlusX, layout::kCountersY + 40);
  EXPECT_FALSE(TabsCanvas::Current->isInMainMenu);
  Seconds(0.5f);
  EXPECT_TRUE(Logged("Store = OpenHeartsStore"));
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_00Shared_Hearts_Store), 1);
  TapAt(scenes::RewardLayout::kStoreCloseX, scenes::RewardLayout::kStoreCloseY);
  Seconds(0.5f);
  EXPECT_TRUE(TabsCanvas::Current->isInMainMenu);
  EXPECT_FLOAT_EQ(TabsCanvas::Current->canvasGroup->alpha, 1);
  EXPECT_EQ(ZelboHelpers::NavigationManager::GetHistory().size(), 1u);
}

// The arenas panel's road button: the road takes the menu's place and its back button
// brings the menu back.
TEST_F(MainMenuTest, TheArenasPanelsRoadButtonOpensTheRoadAndItsBackReturns) {
  Record().FirstLaunch = false;
  PrefsManager::LaunchCount(3);
  OpenMenu();
  Seconds(1);
  TapTab(0);
  Seconds(1);
  TapAt(1242 - scenes::PanelLayout::kRoadButtonX, scenes::PanelLayout::kBannerY - 14);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_roads); }, 2));
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::MainModule_MainMenu)) << "in the menu's place";
  EXPECT_EQ(ZelboHelpers::NavigationManager::LastScene()->name, Scenes::AdditiveMenus_05Game_roads);
  Seconds(2);
  TapAt(scenes::RoadLayout::kBackX, scenes::RoadLayout::kTopY);
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::MainModule_MainMenu); }, 3));
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_roads));
  EXPECT_EQ(ZelboHelpers::NavigationManager::GetHistory().size(), 1u);
}

}  // namespace
}  // namespace menu_test
