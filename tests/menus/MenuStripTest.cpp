// The main menu's strip under the tab bar, driven by taps on the tabs.

#include "menu_test_support.h"

#include "menus/MenuRequests.h"
#include "menus/MenuTabsController.h"
#include "menus/TabsCanvas.h"
#include "menus/UIPanel.h"

namespace menu_test {
namespace {

class MenuStripTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Record().FirstLaunch = false;
    RegisterScreens();
    SceneManager::LoadScene(Scenes::MainModule_MainMenu);
    Frames(2);
    ASSERT_TRUE(MenuTabsController::Current);
    strip = MenuTabsController::Current.get();
    width = strip->panelContainer->rect().width;
  }
  float X(int panel) const { return strip->panels[panel]->transform().localPosition().x; }
  // Where every panel stands once panel k is in view.
  void ExpectInView(int k) {
    for (int i = 0; i < MenuTabsController::kPanelCount; ++i) EXPECT_NEAR(X(i), width * (i - k), 0.5f) << i;
  }
  MenuTabsController* strip = nullptr;
  float width = 0;
};

TEST_F(MenuStripTest, OpensOnHomeAndEachTabSlidesItsPanelIntoView) {
  EXPECT_EQ(strip->currentActivePanel.get(), strip->panels[MenuTabsController::kHomePanel].get());
  Seconds(strip->slideDuration + 0.05f);
  EXPECT_EQ(strip->currentPanelIndex, MenuTabsController::kHomePanel);
  ExpectInView(2);
  EXPECT_TRUE(TabsCanvas::Current);

  for (int tab : {0, 4, 1, 3, 2}) {
    SCOPED_TRACE(tab);
    TapTab(tab);
    EXPECT_EQ(strip->currentActivePanel.get(), strip->panels[tab].get());
    Seconds(strip->slideDuration + 0.05f);
    EXPECT_EQ(strip->currentPanelIndex, tab);
    ExpectInView(tab);
  }
}

TEST_F(MenuStripTest, TheSamePanelOrOneFromElsewhereDoesNothing) {
  Seconds(strip->slideDuration + 0.05f);
  GameObject& stray = SceneManager::GetActiveScene()->CreateObject("Stray panel");
  UIPanel& foreign = stray.AddComponent<UIPanel>();
  for (UIPanel* target : {strip->panels[2].get(), &foreign, static_cast<UIPanel*>(nullptr)}) {
    strip->SwitchPanel(target);
    EXPECT_FALSE(strip->sliding());
    EXPECT_EQ(strip->currentActivePanel.get(), strip->panels[2].get());
  }
  TapTab(2);
  EXPECT_FALSE(strip->sliding());
  ExpectInView(2);
}

TEST_F(MenuStripTest, ASwitchDuringASlideStartsFromWhereThePanelsAre) {
  Seconds(strip->slideDuration + 0.05f);
  TapTab(0);
  Seconds(strip->slideDuration / 2 - 0.02f);
  const float midway = X(2);
  ASSERT_GT(midway, 1);
  ASSERT_LT(midway, 2 * width - 1);
  EXPECT_EQ(strip->currentPanelIndex, 2);  // not yet: the slide is still running

  const Vector2 tab4 = FromTopLeft(layout::TabX(4), layout::kTabBarY);
  PointerDown(tab4);
  const float atClick = X(2);
  PointerUp(tab4);
  // The new slide leaves from where the first one stopped: no jump on its first frame.
  EXPECT_NEAR(X(2), atClick, width * 0.02f);
  EXPECT_EQ(strip->currentPanelIndex, 2);
  Seconds(strip->slideDuration + 0.05f);
  EXPECT_EQ(strip->currentPanelIndex, 4);  // the interrupted slide never set 0
  ExpectInView(4);
}

// Screens outside the menu ask for a panel and for the tab bar.
TEST_F(MenuStripTest, RequestsFromOtherScreensReachTheStripAndTheTabBar) {
  Seconds(strip->slideDuration + 0.05f);
  MenuRequests::SwitchPanel.Invoke(MenuRequests::kArenasPanel, false);
  Seconds(strip->slideDuration + 0.05f);
  ExpectInView(0);
  MenuRequests::SwitchPanel.Invoke(7, false);  // no such panel
  EXPECT_FALSE(strip->sliding());

  MenuRequests::MarkTabsInMainMenu.Invoke(false);
  MenuRequests::ShowTabs.Invoke(false);
  Seconds(0.2f);
  EXPECT_FALSE(TabsCanvas::Current->isInMainMenu);
  EXPECT_FLOAT_EQ(TabsCanvas::Current->canvasGroup->alpha, 0);
  TapTab(2);  // a hidden bar takes no taps
  EXPECT_FALSE(strip->sliding());
  MenuRequests::ShowTabs.Invoke(true);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(TabsCanvas::Current->canvasGroup->alpha, 1);
  TapTab(2);
  EXPECT_TRUE(strip->sliding());
}

}  // namespace
}  // namespace menu_test
