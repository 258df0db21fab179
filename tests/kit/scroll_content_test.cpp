#include <gtest/gtest.h>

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
  List Build(int rows, bool lazy, ScrollRectPadding padding = {}) {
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
      content.AddComponent<VerticalListLayout>().pitch = kPitch;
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List l = Build(30, false, c.padding);
    Frames(1);
    l.scroll->content->anchoredPosition.y = c.scrolledDown;
    Frames(2);
    for (int k = 0; k < 30; ++k)
      EXPECT_EQ(l.items[k]->ItemVisibility, k >= c.firstVisible && k <= c.lastVisible ? V::Visible : V::Invisible) << k;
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

// The leaderboard of a thousand players, through its own panel: only the rows in sight (and
// one ahead) are built, and scrolling builds the newly seen ones.
TEST_F(ScrollContentTest, LeaderboardOfAThousandBuildsOnlyWhatIsSeen) {
  if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  Application::SetReachable(false);
  PlayFabDataManager& m = SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
  Scene& board = LoadScene("Board", [](Scene& s) {
    GameObject& panel = s.CreateObject("Panel");
    panel.transform().sizeDelta = {1242, 2208};
    scenes::BuildLeaderboardPanel(s, &panel.transform());
  });
  Frames(1);
  // The board arrives as from the backend.
  m.isLoggedInToPlayFab = m.isConnectedToPlayFab = true;
  for (int i = 0; i < 1000; ++i) m.topPlayers.push_back(PlayfabPlayer{i + 1, "Player " + std::to_string(i), 1000 - i, "id" + std::to_string(i)});
  PlayFabDataManager::OnLeaderboardReceived.Invoke();
  Frames(2);
  auto listings = [&] { return static_cast<int>(board.FindObjectsOfType<LeaderboardListing>().size()); };
  const int seen = listings();
  EXPECT_GT(seen, 5);
  EXPECT_LT(seen, 30);  // the own row and a screenful
  ScrollRect* scroll = board.FindObjectOfType<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frames(2);
  EXPECT_GT(listings(), seen);
  EXPECT_LT(listings(), 2 * seen + 5);
  bool middleBuilt = false;
  for (LeaderboardListing* l : board.FindObjectsOfType<LeaderboardListing>()) {
    if (l->playerRankText && l->playerRankText->text == "#500") middleBuilt = true;
    // A plain row shows its rank, never a medal, whether it was ever out of sight or not.
    if (l->playerRankText && l->playerRankText->text == "#600") ADD_FAILURE() << "built far out of sight";
  }
  EXPECT_TRUE(middleBuilt);
  scroll->SetVerticalNormalizedPosition(1);
  Frames(2);
  for (LeaderboardListing* l : board.FindObjectsOfType<LeaderboardListing>())
    if (l->image && l->playerRankText && l->playerRankText->text == "#500") {
      EXPECT_FALSE(l->image->gameObject().activeSelf());
      EXPECT_FALSE(l->playerRankText->enabled());  // out of sight again: drawn no more
    }
}

}  // namespace
