// The arenas panel over the game's arena list (its first three need 0, 1 and 3 completed
// streaks): choosing, the opening of the next arena after a completed streak with its
// unlock, locked rows, the scroll, and the menu background that follows the arena in play.

#include "PanelsFixture.h"

#include "progression/ArenaBackground.h"
#include "progression/ArenaJsonHandler.h"
#include "progression/ArenaView.h"
#include "scenes/MainMenuPanels.h"

namespace panels_test {
namespace {

// Builds a bare menu holding only the arena background and the arenas panel, then drives it by
// tapping rows and by raising the streak count. Taps and streaks go through the arena manager,
// which changes the record and sends panel requests; the tests compare the rows, the background,
// the record, its local copy and those requests with each other. Each test starts the services
// before it opens the panel, and puts any stored or remote record in place before that.
class ArenasPanelTest : public PanelsTest {
 protected:
  // The panel and the background as the menu hosts them; its strip scrolls the list when
  // panel 0 is asked for.
  void OpenPanel() {
    LoadScene("Test Menu", [](Scene& scene) {
      GameObject& root = scene.CreateObject("Menu");
      root.transform().StretchToParent();
      root.AddComponent<Canvas>();
      scenes::BuildArenaBackground(scene, &root.transform());
      GameObject& panel = scene.CreateObject("Panel 0", &root.transform());
      panel.transform().StretchToParent();
      panel.transform().SetOffsetMax({0, 0});
      panel.transform().SetOffsetMin({0, 250});  // the tab bar below
      scenes::BuildArenasPanel(scene, &panel.transform());
    });
    // Carries the unlock flag from a panel request to the list, so a completed streak reaches the
    // new row. The view is looked up for each request rather than captured, and the arena scrolled
    // to is the one current at that moment. Requests for other panels are ignored.
    MenuRequests::SwitchPanel.Subscribe([](int panel, bool unlock) {
      if (panel != MenuRequests::kArenasPanel) return;
      if (ArenaView* view = FindObjectOfType<ArenaView>()) view->ScrollToArena(Arenas().currentArenaData.Id, unlock);
    });
    Frames(2);
    ASSERT_NE(View(), nullptr);
    ASSERT_EQ(View()->arenaListings.size(), Arenas().arenasData.Arenas.size());
  }
  static ArenaView* View() { return FindObjectOfType<ArenaView>(); }
  static ArenaListing& Row(const std::string& id) {
    for (auto& row : View()->arenaListings)
      if (row->arenaId == id) return *row;
    // A reference has to name some row, so an unknown id records a failure and the test carries on
    // with the first one. The list must not be empty here.
    ADD_FAILURE() << "no row " << id;
    return *View()->arenaListings.front();
  }
  void Choose(const std::string& id) { TapOn(Row(id).chooseArenaButton->gameObject()); }
  // Ids come back in the order the record holds them, which the comparisons rely on. Text that
  // does not parse gives an empty list.
  static std::vector<std::string> OpenInRecord() {
    std::vector<std::string> ids;
    if (auto c = ArenaJsonHandler{}.DeserializeFromJson(Record().UnlockedArenas))
      for (const ArenaData& a : c->Arenas) ids.push_back(a.Id);
    return ids;
  }
  // Compares textures, not sprite objects, so two sprites cut from one texture count as the same
  // picture. A missing sprite on either side is false, so two absent pictures never pass as a
  // match.
  static bool Shows(const Image& image, const SpriteRef& picture) {
    return image.sprite && picture && image.sprite->texture == picture->texture;
  }
  // The count is the new total, not an addition, and it is set before the manager is asked to
  // advance.
  void CompleteStreak(int count) {
    Record().UlvaroStreaks = count;
    Arenas().AdvanceInArena();
    Frames(2);
  }
};

TEST_F(ArenasPanelTest, AStreakOpensTheNextArenaWhenItsRequirementIsReached) {
  StartServices(false);
  OpenPanel();
  Choose("cafe");
  EXPECT_EQ(Record().CurrentArenaID, "cafe");
  EXPECT_EQ(LocalCopy().CurrentArenaID, "cafe");
  EXPECT_EQ(panelRequests_.back(), (PanelRequest{MenuRequests::kHomePanel, false}));
  EXPECT_TRUE(Shows(*ArenaBackground::Current->arenaBackground, Arenas().arenasData.Arenas[0].ArenaLargeBackground(false)));

  ArenaListing& oasis = Row("oasis");
  EXPECT_TRUE(oasis.lockedObject->activeSelf());
  // A total of 1 meets oasis's requirement of 1, so play moves there from cafe without a tap.
  CompleteStreak(1);
  EXPECT_EQ(Record().CurrentArenaID, "oasis");
  EXPECT_EQ(OpenInRecord(), (std::vector<std::string>{"cafe", "oasis"}));
  EXPECT_EQ(LocalCopy().UnlockedArenas, Record().UnlockedArenas);
  EXPECT_EQ(panelRequests_.back(), (PanelRequest{MenuRequests::kArenasPanel, true}));
  EXPECT_EQ(oasis.unlockAnimator->currentState(), ArenaListing::kUnlockState);
  // Oasis is the second of ten rows: 1 - 1/10 = 0.9.
  EXPECT_NEAR(View()->scrollRect->verticalNormalizedPosition(), 0.9f, 1e-3);
  // The lock is checked only after the unlock animation has had time to play out.
  Seconds(2.5f);
  EXPECT_FALSE(oasis.lockedObject->activeSelf());
  EXPECT_FALSE(oasis.arenaRequirements->activeSelf());
  EXPECT_TRUE(oasis.chooseArenaButton->interactable);
  EXPECT_TRUE(Shows(*oasis.arenaImage, oasis.arenaData.ArenaLargeBackground(false)));
  EXPECT_TRUE(Shows(*ArenaBackground::Current->arenaBackground, oasis.arenaData.ArenaLargeBackground(false)));

  // Comparing the whole text also catches a rewrite that leaves the same arenas open.
  const std::string before = Record().UnlockedArenas;
  CompleteStreak(2);  // harbour needs 3
  EXPECT_EQ(Record().UnlockedArenas, before);
  EXPECT_EQ(Record().CurrentArenaID, "oasis");
  CompleteStreak(3);
  EXPECT_EQ(Record().CurrentArenaID, "harbor");
  EXPECT_EQ(OpenInRecord(), (std::vector<std::string>{"cafe", "oasis", "harbor"}));
  EXPECT_EQ(Row("harbor").unlockAnimator->currentState(), ArenaListing::kUnlockState);
}

// A new account that never chose an arena plays in the first open one: its first completed
// streak opens the next arena as it would for a player who had chosen the first.
TEST_F(ArenasPanelTest, ANewAccountsFirstStreakOpensTheSecondArenaWithoutChoosingOne) {
  StartServices(false);
  EXPECT_EQ(OpenInRecord(), (std::vector<std::string>{"cafe"}));
  EXPECT_TRUE(Record().CurrentArenaID.empty());
  OpenPanel();
  EXPECT_FALSE(Row("cafe").lockedObject->activeSelf());
  EXPECT_FALSE(Row("cafe").currentMark->activeSelf());
  EXPECT_EQ(ArenaBackground::Current->arenaBackground->sprite, ArenaBackground::Current->defaultSprite);

  CompleteStreak(1);
  EXPECT_EQ(Record().CurrentArenaID, "oasis");
  EXPECT_EQ(LocalCopy().CurrentArenaID, "oasis");
  EXPECT_EQ(OpenInRecord(), (std::vector<std::string>{"cafe", "oasis"}));
  EXPECT_EQ(panelRequests_.back(), (PanelRequest{MenuRequests::kArenasPanel, true}));
  Seconds(2.5f);
  EXPECT_FALSE(Row("oasis").lockedObject->activeSelf());
  EXPECT_FALSE(Row("oasis").arenaRequirements->activeSelf()) << "no requirement beside a streak that met it";
  CompleteStreak(2);  // harbour needs 3
  EXPECT_EQ(OpenInRecord(), (std::vector<std::string>{"cafe", "oasis"}));
}

TEST_F(ArenasPanelTest, ALockedRowShowsItsRequirementAndCannotBeChosen) {
  StartServices(false);
  OpenPanel();
  ArenaListing& harbor = Row("harbor");
  EXPECT_EQ(harbor.ulvaroRequirementsText->text, "3");
  EXPECT_TRUE(harbor.lockedObject->activeSelf());
  EXPECT_TRUE(harbor.arenaRequirements->activeSelf());
  EXPECT_TRUE(Shows(*harbor.arenaImage, harbor.arenaData.ArenaLargeBackground(true)));
  Choose("harbor");
  EXPECT_TRUE(Record().CurrentArenaID.empty());
  // Choosing an open row asks for the home panel; a tap on a locked one must send no request at
  // all.
  EXPECT_TRUE(panelRequests_.empty());

  // The third of the ten rows sits at 1 - 2/10 of the scroll.
  View()->ScrollToArena("harbor", false);
  Frames(1);
  EXPECT_NEAR(View()->scrollRect->verticalNormalizedPosition(), 0.8f, 1e-3);
  // Without the unlock flag the list only scrolls, even to a row that is still locked.
  EXPECT_NE(harbor.unlockAnimator->currentState(), ArenaListing::kUnlockState);
}

TEST_F(ArenasPanelTest, TheRecordsOpenListIsTakenAndAStaleArenaShowsTheDefaultBackground) {
  PlayFabData stored;
  ArenasDataContainer open;
  for (const char* id : {"cafe", "oasis"}) open.Arenas.push_back({id, "", id, std::string(id) + "_grey", 0, true});
  stored.UnlockedArenas = ArenaJsonHandler{}.SerializeToJson(open);
  // No arena in the list has this id, so the current arena comes out empty and the background
  // falls back to its default.
  stored.CurrentArenaID = "gone";
  // Has to be stored before the services start, since they take up the record then.
  KeyValueStore::Current().SetString("playFabData", stored.ToJsonText());
  StartServices(false);
  EXPECT_TRUE(Arenas().IsUnlocked("oasis"));
  EXPECT_TRUE(Arenas().currentArenaData.Id.empty());
  OpenPanel();
  EXPECT_FALSE(Row("oasis").lockedObject->activeSelf());
  EXPECT_EQ(ArenaBackground::Current->arenaBackground->sprite, ArenaBackground::Current->defaultSprite);
}

// The account's own record, arriving with a login while the list is on screen, shows at once.
TEST_F(ArenasPanelTest, ALoginThatBringsTheAccountsArenasRefreshesTheList) {
  PlayFabData remote;
  ArenasDataContainer open;
  const auto all = ArenasDataScriptible::Load(ArenasManager::kArenasAsset);
  ASSERT_TRUE(all);
  // Of the first three requirements, 0, 1 and 3, this keeps cafe and oasis and leaves harbor
  // closed.
  for (const ArenaData& a : all->Arenas)
    if (a.StreaksToUnlock <= 1) open.Arenas.push_back(a);
  remote.UnlockedArenas = ArenaJsonHandler{}.SerializeToJson(open);
  remote.CurrentArenaID = "oasis";
  remote.UlvaroStreaks = 1;
  // The login comes first because the remote record is filed under the account id it returns.
  auto login = backend_.service().Login({Application::deviceUniqueIdentifier(), true});
  backend_.service().UpdateUserData(std::get<backend::LoginResult>(login).PlayFabId, {{"GameData", remote.ToJsonText()}});

  StartServices(false);
  OpenPanel();
  // The account's record has not arrived yet, so the list still shows the local state; this makes
  // the later unlocked check meaningful.
  EXPECT_TRUE(Row("oasis").lockedObject->activeSelf());
  // Becoming reachable lets the login go through while the panel is open; the wait ends once the
  // remote arena is current, and two more frames let the rows redraw.
  Application::SetReachable(true);
  ASSERT_TRUE(RunUntil([] { return Arenas().currentArenaData.Id == "oasis"; }, 5));
  Frames(2);
  EXPECT_FALSE(Row("oasis").lockedObject->activeSelf());
  EXPECT_TRUE(Row("oasis").currentMark->activeSelf());
  EXPECT_TRUE(Shows(*ArenaBackground::Current->arenaBackground, Row("oasis").arenaData.ArenaLargeBackground(false)));
}

}  // namespace
}  // namespace panels_test
