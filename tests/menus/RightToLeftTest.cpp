// In Arabic every screen reads from the right: the main menu's top bar and tab bar, the gifts
// bar that fills towards the mega gift, the tutorial's cards; the game table keeps its
// places. Switching the language with the screen open turns it round again.

#include "menu_test_support.h"

#include "localization/LanguageSwitch.h"
#include "match/PlayerView.h"
#include "menus/MenuTabsController.h"
#include "menus/UIPanel.h"
#include "platform/localization.h"

namespace menu_test {
namespace {

GameObject* FindIn(RectTransform& t, const std::string& name) {
  for (RectTransform* child : t.children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* found = FindIn(*child, name)) return found;
  }
  return nullptr;
}

// The first object of that name in the scene, where the player sees its middle (reference
// units from the left).
GameObject& Named(const std::string& path, const std::string& name) {
  Scene* scene = SceneManager::GetSceneByPath(path);
  EXPECT_NE(scene, nullptr) << path;
  for (const auto& root : scene->rootObjects())
    if (GameObject* found = FindIn(root->transform(), name)) return *found;
  ADD_FAILURE() << "no " << name << " in " << path;
  static GameObject* none = nullptr;
  return *none;
}

float ScreenX(const GameObject& obj) {
  Vector2 corners[4];
  obj.transform().GetWorldCorners(corners);
  return (corners[0].x + corners[2].x) / 2 + 621;
}

class RightToLeftTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Record().FirstLaunch = false;  // no menu tutorial in the way
    Record().FirstGame = false;
  }
  void TearDown() override {
    Localization::SelectLocale(LanguageSwitch::kEnglishLocale);
    MenuTest::TearDown();
  }
  void OpenMenuIn(int locale) {
    Localization::SelectLocale(locale);
    RegisterScreens();
    SceneManager::LoadScene(Scenes::MainModule_MainMenu);
    Frames(2);
    Seconds(1.5f);  // the entrance and the strip's first slide
  }
  static GameObject& InMenu(const std::string& name) { return Named(Scenes::MainModule_MainMenu, name); }
  static int PanelInView() {
    const MenuTabsController& strip = *MenuTabsController::Current;
    for (std::size_t i = 0; i < strip.panels.size(); ++i)
      if (std::fabs(ScreenX(strip.panels[i]->gameObject()) - 621) < 1) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(RightToLeftTest, TheMenuReadsFromTheRightInArabicAndTurnsRoundWithTheLanguage) {
  OpenMenuIn(LanguageSwitch::kArabicLocale);
  // The tab bar: arenas at the right end, gifts at the left; home in the middle.
  EXPECT_NEAR(ScreenX(InMenu("Tab 0")), 1242 - layout::TabX(0), 1);
  EXPECT_NEAR(ScreenX(InMenu("Tab 4")), 1242 - layout::TabX(4), 1);
  // The top bar: the avatar at the right, the counters to its left.
  EXPECT_GT(ScreenX(InMenu("Avatar")), 900);
  EXPECT_LT(ScreenX(InMenu("Hearts")), ScreenX(InMenu("Coins")));
  // The gifts bar fills from the right towards the mega gift at its left end.
  EXPECT_GT(ScreenX(InMenu("Slot 0")), ScreenX(InMenu("Slot 9")));
  EXPECT_LT(ScreenX(InMenu("Mega gift")), ScreenX(InMenu("Slot 9")));

  // A tap where the arenas tab is seen brings the arenas panel in from the right.
  TapAt(1242 - layout::TabX(0), layout::kTabBarY);
  Seconds(1);
  EXPECT_EQ(PanelInView(), 0);
  EXPECT_NEAR(ScreenX(MenuTabsController::Current->panels[2]->gameObject()), 621 - 2 * 1242, 1) << "home waits on the left, as its tab";
  TapAt(1242 - layout::TabX(2), layout::kTabBarY);
  Seconds(1);
  EXPECT_EQ(PanelInView(), 2);

  // To English with the menu open: every piece goes back to its left-to-right place.
  LanguageSwitch::Toggle();
  Frames(2);
  EXPECT_NEAR(ScreenX(InMenu("Tab 0")), layout::TabX(0), 1);
  EXPECT_LT(ScreenX(InMenu("Avatar")), 400);
  EXPECT_LT(ScreenX(InMenu("Slot 0")), ScreenX(InMenu("Slot 9")));
  TapAt(layout::TabX(4), layout::kTabBarY);
  Seconds(1);
  EXPECT_EQ(PanelInView(), 4);
}

TEST_F(RightToLeftTest, RowsMadeAfterTheScreenOpensReadFromTheRightToo) {
  OpenMenuIn(LanguageSwitch::kArabicLocale);
  GameObject& bar = InMenu("Tab bar");
  // A row a component adds later, laid out for left-to-right reading.
  GameObject& late = SceneManager::GetSceneByPath(Scenes::MainModule_MainMenu)->CreateObject("Late", &bar.transform());
  late.transform().sizeDelta = {100, 100};
  late.transform().anchoredPosition = {-400, 0};
  Frames(1);
  EXPECT_NEAR(late.transform().anchoredPosition.x, 400, 0.01);
}

// The first game's welcome, in both languages: its card reads from the right in Arabic, its
// button is where the player sees it, and the table's seats stay where they are in English.
TEST_F(RightToLeftTest, TheGameTutorialsCardReadsFromTheRightAndTheTableKeepsItsPlaces) {
  std::vector<float> tableInEnglish;
  for (const int locale : {LanguageSwitch::kEnglishLocale, LanguageSwitch::kArabicLocale}) {
    SCOPED_TRACE(locale == LanguageSwitch::kArabicLocale ? "Arabic" : "English");
    Record() = PlayFabData{};  // a brand-new player: the first game and its welcome
    Record().FirstLaunch = false;
    Random::InitState(7);
    Localization::SelectLocale(locale);
    RegisterScreens(true);
    SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait);
    Frames(3);  // the load completes: the screen of the language before is gone
    GameObject* tip = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      Scene* game = SceneManager::GetSceneByPath(Scenes::GameModule_TwoPlayerPortrait);
      if (!game) return false;
      for (const auto& root : game->rootObjects())
        if (GameObject* t = FindIn(root->transform(), "Tip"); t && t->activeInHierarchy()) tip = t;
      return tip != nullptr;
    }, 12));
    Seconds(1);
    const GameObject& card = tip->transform().parent()->gameObject();
    const bool arabic = locale == LanguageSwitch::kArabicLocale;
    EXPECT_EQ(ScreenX(*tip) > ScreenX(card), arabic) << "the bulb stands at the start of the reading";
    // A card that waits for the player has its button at the end of the reading.
    if (GameObject* button = FindIn(card.transform(), "Button"); button && button->activeInHierarchy()) {
      EXPECT_EQ(ScreenX(*button) < ScreenX(card), arabic);
    }

    // The seats (their avatars, names and hands) and the pause button keep their places.
    Scene* game = SceneManager::GetSceneByPath(Scenes::GameModule_TwoPlayerPortrait);
    std::vector<float> tiles;
    for (PlayerView* seat : game->FindObjectsOfType<PlayerView>()) {
      tiles.push_back(ScreenX(seat->gameObject()));
      for (const auto& child : seat->transform().children()) tiles.push_back(ScreenX(child->gameObject()));
    }
    tiles.push_back(ScreenX(Named(Scenes::GameModule_TwoPlayerPortrait, "PauseButton")));
    if (arabic) {
      EXPECT_EQ(tiles, tableInEnglish);
    } else {
      tableInEnglish = tiles;
    }
  }
}

}  // namespace
}  // namespace menu_test
