// Touch picking: topmost collider under a press, follow with the grab offset, handlers in
// order, and what disabling the input or a collider does.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The handlers installed by Build keep a reference to this struct and append to calls, so tests
// clear calls between gestures. The pointers lead into the loaded scene and share one index:
// tiles[i] and canvases[i] belong to "Tile<i>".
struct Tiles {
  TouchInput* input = nullptr;
  std::vector<RectTransform*> tiles;
  std::vector<Canvas*> canvases;
  std::vector<std::string> calls;
  Vector2 dragVector;
};

// Tiles of 100 x 200, each on its own canvas as the game's tiles are.
void Build(Scene& s, Tiles& t, const std::vector<Vector2>& positions) {
  GameObject& table = s.CreateObject("Table");
  table.AddComponent<Canvas>();
  table.transform().StretchToParent();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    GameObject& tile = s.CreateObject("Tile" + std::to_string(i), &table.transform());
    tile.transform().anchoredPosition = positions[i];
    tile.transform().sizeDelta = {100, 200};
    tile.AddComponent<Image>();
    Canvas& c = tile.AddComponent<Canvas>();
    // With overrideSorting on and one sortingOrder for all tiles, overlapping tiles tie until a
    // test changes the order of one of them. The tie is what brings sibling order into play.
    c.overrideSorting = true;
    c.sortingOrder = 14;
    tile.AddComponent<Collider2D>();
    t.tiles.push_back(&tile.transform());
    t.canvases.push_back(&c);
  }
  GameObject& driver = s.CreateObject("Driver");
  t.input = &driver.AddComponent<TouchInput>();
  t.input->onPick = [&t](RectTransform& r) { t.calls.push_back("pick " + r.gameObject().name); };
  t.input->onDragEnd = [&t](Vector2 v, RectTransform& r) {
    t.dragVector = v;
    t.calls.push_back("dragEnd " + r.gameObject().name);
  };
  t.input->onRelease = [&t](RectTransform& r) { t.calls.push_back("release " + r.gameObject().name); };
}

}  // namespace

class UITouchTest : public EngineTest {};

// The press at (120, 50) lies (20, 50) from the centre at (100, 0). The last move to (320, 450)
// less that offset puts the centre at (300, 400).
TEST_F(UITouchTest, PickDragReleaseKeepsTheGrabOffsetAndCallsHandlersInOrder) {
  Tiles t;
  LoadScene("Touch/One", [&](Scene& s) { Build(s, t, {{100, 0}}); });
  PointerDown({120, 50});  // 20 right of and 50 above the tile's centre
  EXPECT_EQ(t.input->picked(), t.tiles[0]);
  PointerMove({220, 250});
  PointerMove({320, 450});
  EXPECT_EQ(t.tiles[0]->position().xy(), (Vector2{300, 400}));
  PointerUp({320, 450});
  EXPECT_EQ(t.calls, (std::vector<std::string>{"pick Tile0", "dragEnd Tile0", "release Tile0"}));
  // The drag vector runs from press to release: 320 - 120 = 200 and 450 - 50 = 400.
  EXPECT_EQ(t.dragVector, (Vector2{200, 400}));
  EXPECT_EQ(t.input->picked(), nullptr);

  // A tap is a pick and a release, with no drag.
  t.calls.clear();
  // The tile stayed where the drag left it, so its new centre is the point to tap.
  Tap({300, 400});
  EXPECT_EQ(t.calls, (std::vector<std::string>{"pick Tile0", "release Tile0"}));
}

TEST_F(UITouchTest, TheTopmostTileByDrawOrderIsPicked) {
  Tiles t;
  LoadScene("Touch/Two", [&](Scene& s) { Build(s, t, {{0, 0}, {50, 0}}); });
  // Tile0 spans x from -50 to 50 and Tile1 from 0 to 100, so x = 25 lies inside both and the draw
  // order has to decide.
  Tap({25, 0});
  ASSERT_FALSE(t.calls.empty());
  EXPECT_EQ(t.calls.front(), "pick Tile1") << "same layer: the later sibling is on top";
  t.calls.clear();
  // 30 against Tile1's 14 must outweigh the sibling order that decided the first tap.
  t.canvases[0]->sortingOrder = 30;  // held tiles draw above the rest
  Tap({25, 0});
  ASSERT_FALSE(t.calls.empty());
  EXPECT_EQ(t.calls.front(), "pick Tile0");
}

TEST_F(UITouchTest, DisabledCollidersAndInactiveTilesAreNotPicked) {
  Tiles t;
  LoadScene("Touch/Two", [&](Scene& s) { Build(s, t, {{0, 0}, {50, 0}}); });
  // Only the collider goes off; the tile's object stays active, so this separates being shown from
  // being touchable.
  t.tiles[1]->gameObject().GetComponent<Collider2D>()->SetEnabled(false);
  Tap({25, 0});
  ASSERT_FALSE(t.calls.empty());
  EXPECT_EQ(t.calls.front(), "pick Tile0") << "the tile below is reached";
  t.calls.clear();
  // Tile1's collider is still off, so with Tile0 inactive nothing under the point can be picked.
  t.tiles[0]->gameObject().SetActive(false);
  Tap({25, 0});
  EXPECT_TRUE(t.calls.empty());
}

TEST_F(UITouchTest, DisabledInputIgnoresTouchesAndDisablingMidDragDropsThePickSilently) {
  Tiles t;
  LoadScene("Touch/One", [&](Scene& s) { Build(s, t, {{0, 0}}); });
  t.input->SetEnabled(false);
  // The press lands on the tile's centre and would pick it if the input were enabled.
  Drag({0, 0}, {300, 300});
  EXPECT_TRUE(t.calls.empty());
  EXPECT_EQ(t.tiles[0]->position().xy(), (Vector2{0, 0}));

  t.input->SetEnabled(true);
  PointerDown({0, 0});
  PointerMove({100, 100});
  // Disabled between two moves, with the pick made and the finger still down. The tile must stay
  // at (100, 100), and neither dragEnd nor release may follow, which is why calls holds the pick
  // alone.
  t.input->SetEnabled(false);
  PointerMove({200, 200});
  PointerUp({200, 200});
  EXPECT_EQ(t.calls, (std::vector<std::string>{"pick Tile0"}));
  EXPECT_EQ(t.tiles[0]->position().xy(), (Vector2{100, 100})) << "stops following once disabled";

  // Enabled again, a fresh touch works; a handler that disables the input ends it there.
  t.calls.clear();
  t.input->SetEnabled(true);
  // Replaces the handler from Build. Release normally comes after dragEnd, so switching the input
  // off in here must suppress it.
  t.input->onDragEnd = [&](Vector2, RectTransform&) {
    t.calls.push_back("dragEnd");
    t.input->SetEnabled(false);
  };
  // Starts at (100, 100) because the interrupted drag left the tile there.
  Drag({100, 100}, {100, 400});
  EXPECT_EQ(t.calls, (std::vector<std::string>{"pick Tile0", "dragEnd"}));
}

TEST_F(UITouchTest, ColliderAreaCanDifferFromTheRectangle) {
  Tiles t;
  LoadScene("Touch/One", [&](Scene& s) { Build(s, t, {{0, 0}}); });
  Collider2D* col = t.tiles[0]->gameObject().GetComponent<Collider2D>();
  col->useRect = false;
  // The area reaches 150 from the centre on every side, while the rectangle reaches only 50
  // sideways. So x = 140 hits through the area alone, and x = 160 misses.
  col->area = {-150, -150, 300, 300};  // a finger-sized margin around the tile
  EXPECT_TRUE(col->OverlapPoint({140, 0}));
  EXPECT_FALSE(col->OverlapPoint({160, 0}));
  // A quarter turn maps this centred square onto itself, so the scale decides: 150 * 0.5 = 75,
  // which takes in y = 70 and leaves out y = 80.
  t.tiles[0]->localEulerAngles.z = 90;
  t.tiles[0]->localScale = {0.5f, 0.5f, 1};
  EXPECT_TRUE(col->OverlapPoint({0, 70}));
  EXPECT_FALSE(col->OverlapPoint({0, 80}));
}
