#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/ScrollRectContentController.h"
#include "kit/ScrollRectContentItem.h"
#include "kit/ScrollRectContentLazyItem.h"
#include "kit/VerticalListLayout.h"
#include "online/LeaderboardListing.h"
#include "online/LeaderboardManager.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "scenes/MainMenuPanels.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using namespace ZelboHelpers;
using V = ScrollRectContentVisibility;

constexpr float kViewHeight = 1000, kPitch = 100;

// A 1000-high scroll view whose rows are 100 apart, the first at the top.
struct List {
  ScrollRect* scroll = nullptr;
  ScrollRectContentController* controller = nullptr;
  std::vector<BaseScrollRectContentItem*> items;
  int built = 0;
};

class ScrollContentTest : public testing_support::EngineTest {
 protected:
  // `keepPlaces`: rows switched off out of sight keep their places in the layout (the
  // controller then judges the list by slot).
  List Build(int rows, bool lazy, ScrollRectPadding padding = {}, bool keepPlaces = false) {
    List list;
    LoadScene("List", [&](Scene& s) {
      GameObject& view = s.CreateObject("View");
      view.transform().sizeDelta = {800, kViewHeight};
      view.AddComponent<Image>();
      list.scroll = &view.AddComponent<ScrollRect>();
      GameObject& content = s.CreateObject("Rows", &view.transform());
      RectTransform& c = content.transform();
      c.anchorMin = {0, 1};
      c.anchorMax = {1, 1};
      c.pivot = {0.5f, 1};
      c.sizeDelta = {0, 0};
      auto& layout = content.AddComponent<VerticalListLayout>();
      layout.pitch = kPitch;
      layout.includeInactive = keepPlaces;
      list.scroll->content = c;
      list.controller = &view.AddComponent<ScrollRectContentController>();
      list.controller->occlusionCullingPadding = padding;
      int* built = &list.built;
      for (int i = 0; i < rows; ++i) {
        GameObject& row = s.CreateObject("Row " + std::to_string(i), &c);
        row.transform().sizeDelta = {800, 90};
        BaseScrollRectContentItem* item;
        if (lazy) {
          auto& l = row.AddComponent<ScrollRectContentLazyItem>();
          l.childItemPrefab = Template([built](Scene& sc, RectTransform* parent) -> GameObject& {
            ++*built;
            GameObject& child = sc.CreateObject("Content", parent);
            child.AddComponent<ScrollRectContentItem>();
            return child;
          });
          item = &l;
        } else {
          item = &row.AddComponent<ScrollRectContentItem>();
        }
        list.controller->contentItems.emplace_back(item);
        list.items.push_back(item);
      }
    });
    return list;
  }
  int Count(const List& l, V v) const {
    int n = 0;
    for (auto* item : l.items) n += item->ItemVisibility == v;
    return n;
  }
};

TEST_F(ScrollContentTest, EdgesAndPaddingDecideWhatCountsAsVisible) {
  // Row k spans [-(100k + 95), -(100k + 5)] below the top; the view is 1000 high.
  struct Case {
    const char* what;
    ScrollRectPadding padding;
    float scrolledDown;
    int firstVisible, lastVisible;
  } cases[] = {
      {"at the top", {}, 0, 0, 9},
      {"straddling the bottom edge", {}, 50, 0, 10},
      {"straddling the top edge", {}, 150, 1, 11},
      {"top inset -100 keeps a row just above", {0, 0, -100, 0}, 300, 2, 12},
      {"bottom inset 200 drops the last rows", {0, 0, 0, 200}, 0, 0, 7},
  };
  for (const bool keepPlaces : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (keepPlaces ? ", rows keeping their places" : ""));
      List l = Build(30, false, c.padding, keepPlaces);
      Frames(1);
      l.scroll->content->anchoredPosition.y = c.scrolledDown;
      Frames(2);
      for (int k = 0; k < 30; ++k)
        EXPECT_EQ(l.items[k]->ItemVisibility, k >= c.firstVisible && k <= c.lastVisible ? V::Visible : V::Invisible) << k;
    }
}

// A long list judged by slot agrees with the plain test of every row wherever it is
// scrolled, in jumps as in small steps, rows switched off out of sight as the leaderboard does.
TEST_F(ScrollContentTest, ListJudgedBySlotAgreesWithTestingEveryRow) {
  List l = Build(400, false, {0, 0, -150, 40}, true);
  std::vector<int> changed;
  l.controller->itemVisibilityChanged.Subscribe([&](BaseScrollRectContentItem& item) {
    item.gameObject().SetActive(item.ItemVisibility == V::Visible);
    changed.push_back(static_cast<int>(std::find(l.items.begin(), l.items.end(), &item) - l.items.begin()));
  });
  Frames(1);
  // Row k spans [-(100k + 95), -(100k + 5)] below the top; the tested band is the view
  // widened by 150 above and narrowed by 40 below.
  for (const float down : {0.f, 35.f, 2000.f, 2003.f, 2190.f, 31000.f, 29950.f, 120.f, 39000.f, 15000.f}) {
    SCOPED_TRACE(down);
    changed.clear();
    l.scroll->content->anchoredPosition.y = down;
    Frames(1);
    for (int k = 0; k < 400; ++k) {
      const float top = -(100.f * k + 5) + down, bottom = -(100.f * k + 95) + down;
      const bool expected = bottom <= 150 && top >= -(kViewHeight - 40);
      ASSERT_EQ(l.items[k]->ItemVisibility, expected ? V::Visible : V::Invisible) << k;
    }
    EXPECT_TRUE(std::is_sorted(changed.begin(), changed.end()));  // told in the list's order
    EXPECT_LT(changed.size(), 40u);                                // only those that changed
  }
}

TEST_F(ScrollContentTest, OnlyChangesAreNotifiedAndOnlyAfterMovement) {
  List l = Build(30, false);
  int notified = 0;
  l.controller->itemVisibilityChanged.Subscribe([&](BaseScrollRectContentItem&) { ++notified; });
  Frames(1);
  EXPECT_EQ(notified, 30);  // every item starts undefined
  notified = 0;
  Frames(3);
  l.controller->Refresh();
  EXPECT_EQ(notified, 0);
  l.scroll->content->anchoredPosition.y = 300;  // rows 0-2 leave, 10-12 enter
  Frames(1);
  EXPECT_EQ(notified, 6);
  EXPECT_EQ(static_cast<int>(l.controller->GetVisibleItems().size()), 10);
  EXPECT_EQ(static_cast<int>(l.controller->GetInvisibleItems().size()), 20);
}

TEST_F(ScrollContentTest, CulledObjectsFollowVisibility) {
  List l = Build(30, false);
  GameObject* part = nullptr;
  auto* item = static_cast<ScrollRectContentItem*>(l.items[20]);
  part = &SceneManager::GetActiveScene()->CreateObject("Picture", &item->transform());
  item->cullingTargetObjects.emplace_back(part);
  Frames(1);
  EXPECT_FALSE(part->activeSelf());
  l.scroll->content->anchoredPosition.y = 1500;
  Frames(1);
  EXPECT_TRUE(part->activeSelf());
}

TEST_F(ScrollContentTest, LazyItemsBuildOnceAndInheritTheirVisibility) {
  List l = Build(30, true);
  Frames(1);
  EXPECT_EQ(l.built, 0);  // visibility alone builds nothing
  l.controller->InitializeOnlyVisibleItems();
  EXPECT_EQ(l.built, 10);
  auto* hidden = static_cast<ScrollRectContentLazyItem*>(l.items[25]);
  hidden->Initialize();
  ASSERT_TRUE(hidden->ChildItem);
  EXPECT_TRUE(hidden->ChildItem->IsInitialized);
  EXPECT_EQ(hidden->ChildItem->ItemVisibility, V::Invisible);
  l.controller->InitializeAllItems();
  l.controller->InitializeAllItems();
  EXPECT_EQ(l.built, 30);
}

// The leaderboard through its own panel, filled as from the backend.
struct Board {
  Scene* scene = nullptr;
  ScrollRect* scroll = nullptr;
};

class LeaderboardListTest : public testing_support::EngineTest {
 protected:
  Board Open(int players) {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    Application::SetReachable(false);
    if (!PlayFabDataManager::Current)
      SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    PlayFabDataManager& m = *PlayFabDataManager::Current;
    m.topPlayers.clear();
    Board b;
    b.scene = &LoadScene("Board " + std::to_string(players), [](Scene& s) {
      GameObject& panel = s.CreateObject("Panel");
      panel.AddComponent<Canvas>();
      panel.transform().sizeDelta = {1242, 2208};
      scenes::BuildLeaderboardPanel(s, &panel.transform());
    });
    Frames(1);
    m.isLoggedInToPlayFab = m.isConnectedToPlayFab = true;
    for (int i = 0; i < players; ++i)
      m.topPlayers.push_back(PlayfabPlayer{i + 1, "Player " + std::to_string(i), players - i, "id" + std::to_string(i)});
    PlayFabDataManager::OnLeaderboardReceived.Invoke();
    Frames(2);
    b.scroll = b.scene->FindObjectOfType<ScrollRect>();
    return b;
  }
  int Listings(const Board& b) const { return static_cast<int>(b.scene->FindObjectsOfType<LeaderboardListing>().size()); }
  // The rows built so far, in sight or not, by their rank labels.
  std::vector<std::string> BuiltRanks(const Board& b) const {
    std::vector<std::string> out;
    for (LeaderboardListing* l : b.scene->FindObjectsOfType<LeaderboardListing>(true))
      if (l->playerRankText) out.push_back(l->playerRankText->text);
    return out;
  }
};

// A thousand players: only the rows in sight are built, and the frame walks only them, as
// for a board of ten; scrolling builds the newly seen ones and switches the others off.
TEST_F(LeaderboardListTest, AThousandRowsBuildAndWalkOnlyWhatIsSeen) {
  std::size_t shortWalk = 0, shortComponents = 0;
  {
    Open(10);
    shortWalk = core().lastFrameStats().objectsWalked;
    shortComponents = core().lastFrameStats().components;
  }
  Board b = Open(1000);
  ASSERT_NE(b.scroll, nullptr);
  const int seen = Listings(b);
  EXPECT_GT(seen, 5);
  EXPECT_LT(seen, 20);  // the own row and a screenful
  auto walkedLikeTheShortBoard = [&] {
    // A few rows more than ten fit the view; a walk of every slot would be a thousand more.
    EXPECT_LT(core().lastFrameStats().objectsWalked, shortWalk + shortWalk / 2);
    EXPECT_LT(core().lastFrameStats().components, shortComponents + shortComponents / 2);
  };
  walkedLikeTheShortBoard();

  b.scroll->SetVerticalNormalizedPosition(0.5f);
  Frames(2);
  walkedLikeTheShortBoard();
  const std::vector<std::string> built = BuiltRanks(b);
  EXPECT_NE(std::find(built.begin(), built.end(), "#500"), built.end());
  EXPECT_EQ(std::find(built.begin(), built.end(), "#600"), built.end()) << "built far out of sight";
  EXPECT_LT(static_cast<int>(built.size()), 2 * seen + 5);

  b.scroll->SetVerticalNormalizedPosition(1);
  Frames(2);
  walkedLikeTheShortBoard();
  for (LeaderboardListing* l : b.scene->FindObjectsOfType<LeaderboardListing>(true))
    if (l->playerRankText && l->playerRankText->text == "#500") {
      // Out of sight again: kept, switched off, and a plain row shows its rank, not a medal.
      EXPECT_FALSE(l->gameObject().activeInHierarchy());
      EXPECT_FALSE(l->image->gameObject().activeSelf());
    }
}

}  // namespace
