/*
 * Checks how tiles are drawn, how a set is dealt and how the boneyard behaves. Some tests place
 * single tiles by hand; the deal tests let the driver list all 28 tiles with InitializeRockList,
 * and one goes on to MoveRockToTheirPosition, which empties that list into the seats and the
 * boneyard. The stored RoundOne value links games: at 0 a two-seat game takes a fixed deal and
 * stores 1, so the tests of a first game set it to 0 before the tiles are listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MatchTestSupport.h"
#include "rewards/ThemeView.h"

using namespace engine;

namespace {

std::vector<bool> Lit(const std::vector<Ref<Image>>& dots) {
  std::vector<bool> out;
  for (const auto& d : dots) out.push_back(d->gameObject().activeSelf());
  return out;
}

// The smaller number goes first, so [5|2] and [2|5] count as one tile. Duplicates collapse in the
// set, so 28 tiles equal the full set only if each occurs once.
std::set<std::pair<int, int>> AsSet(const std::array<DominoTile, 28>& tiles) {
  std::set<std::pair<int, int>> s;
  for (DominoTile t : tiles) s.insert({std::min(t.top, t.bottom), std::max(t.top, t.bottom)});
  return s;
}

}  // namespace

// Seven images per half serve every number: 1 lights index 3, 3 lights indexes 1, 3 and 5, and 6
// lights all but index 3.
TEST_F(MatchTest, PipsLightTheImagesOfTheirNumberAndAZeroLightsNone) {
  Build();
  RockView* r = Rock(0, 6);
  r->ShowRockDots();
  EXPECT_TRUE(r->IsFaceUp());
  EXPECT_EQ(Lit(r->upDots), std::vector<bool>(7, false));
  EXPECT_EQ(Lit(r->downDots), (std::vector<bool>{true, true, true, false, true, true, true}));
  r->SetRockDotsNumber(3, 1);  // nothing is redrawn until asked
  EXPECT_EQ(Lit(r->upDots), std::vector<bool>(7, false));
  r->ShowRockDots();
  EXPECT_EQ(Lit(r->upDots), (std::vector<bool>{false, true, false, true, false, true, false}));
  EXPECT_EQ(Lit(r->downDots), (std::vector<bool>{false, false, false, true, false, false, false}));
  r->TurnRock();
  EXPECT_FALSE(r->IsFaceUp());
  EXPECT_TRUE(r->backImage->gameObject().activeSelf());
}

TEST_F(MatchTest, ThemeLeavesTheBlankHalfsPipPicturesAlone) {
  Build();
  RockView* r = Rock(0, 2);
  auto original = Sprite::Create(nullptr, "original");
  for (auto& d : r->upDots) d->sprite = original;
  ThemeView theme;
  theme.dotsScale = 0.5f;
  theme.rockFrontSprite = Sprite::Create(nullptr, "front");
  auto two = Sprite::Create(nullptr, "two");
  // The first value of each entry is the pip number. There is none for 0, so the blank half has no
  // picture to take, while the other half takes the entry for 2.
  theme.boneDotViewList = {{1, Sprite::Create(nullptr, "one")}, {2, two}};
  r->SetTheme(theme);
  EXPECT_EQ(r->frontImage->sprite, theme.rockFrontSprite);
  for (auto& d : r->upDots) EXPECT_EQ(d->sprite, original);
  for (auto& d : r->downDots) {
    EXPECT_EQ(d->sprite, two);
    // The scale applies to x and y only; z is set to 0.
    EXPECT_EQ(d->transform().localScale, Vector3(0.5f, 0.5f, 0));
  }
}

TEST_F(MatchTest, TheFixedFirstDealsHoldEveryTileOnceAndGiveTheHumanTheDoubleSix) {
  const auto all = AsSet(DominoRules::CreationOrder());
  for (const auto& deal : GameModuleController::FixedDeals()) {
    EXPECT_EQ(AsSet(deal), all);
    // The first seven places are the human's hand; find returns the end of that range when [6|6]
    // is not in it.
    EXPECT_NE(std::find(deal.begin(), deal.begin() + 7, DominoTile(6, 6)), deal.begin() + 7);
  }
}

// Several seeds are tried because the choice of fixed deal may differ. Tiles are compared place by
// place, so the same tiles in another order would not count as that deal.
TEST_F(MatchTest, ThePlayersFirstTwoSeatGameDealsAFixedDealAndStoresRoundOne) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // The pass before left 1 in the store, which would make this game a shuffled one.
    KeyValueStore::Current().SetInt("RoundOne", 0);
    Random::InitState(seed);
    Build();
    m.driver->InitializeRockList();
    EXPECT_EQ(KeyValueStore::Current().GetInt("RoundOne"), 1);
    std::array<DominoTile, 28> dealt;
    for (int k = 0; k < 28; ++k) dealt[k] = m.driver->rocks[k]->Tile();
    const auto& fixed = GameModuleController::FixedDeals();
    EXPECT_TRUE(std::find(fixed.begin(), fixed.end(), dealt) != fixed.end()) << "seed " << seed;
    // The next game is shuffled.
    Build();
    m.driver->InitializeRockList();
    for (int k = 0; k < 28; ++k) dealt[k] = m.driver->rocks[k]->Tile();
    EXPECT_TRUE(std::find(fixed.begin(), fixed.end(), dealt) == fixed.end());
  }
}

TEST_F(MatchTest, AFourSeatFirstGameKeepsItsShuffleButStillStoresRoundOne) {
  KeyValueStore& store = KeyValueStore::Current();
  store.SetInt("RoundOne", 0);
  // Flushes the test's own write, so that a pending count of 0 below speaks for the driver's write
  // alone.
  store.Save();
  Build({4});
  m.driver->InitializeRockList();
  EXPECT_EQ(store.GetInt("RoundOne"), 1);
  EXPECT_EQ(store.PendingCount(), 0u) << "written through at once";
  std::array<DominoTile, 28> dealt;
  for (int k = 0; k < 28; ++k) dealt[k] = m.driver->rocks[k]->Tile();
  EXPECT_EQ(AsSet(dealt), AsSet(DominoRules::CreationOrder()));
  const auto& fixed = GameModuleController::FixedDeals();
  EXPECT_TRUE(std::find(fixed.begin(), fixed.end(), dealt) == fixed.end());
}

TEST_F(MatchTest, TheDealFillsTwoBoneyardRowsAndTheShadowFollowsTheTopRow) {
  Random::InitState(9);
  Build();
  m.driver->InitializeRockList();
  m.driver->MoveRockToTheirPosition();
  BoardRocksController* board = m.board;
  // Two hands of seven leave 28 - 14 = 14 tiles; the assert stops the test before the loop indexes
  // a shorter list.
  ASSERT_EQ(board->Count(), 14);
  for (int k = 0; k < 14; ++k) {
    RectTransform* parent = board->rocksList[k]->transform().parent();
    EXPECT_EQ(parent, k < 7 ? board->bottomRowAnchor.get() : board->topRowAnchor.get()) << k;
  }
  for (PlayerView* seat : m.seats) EXPECT_EQ(seat->RocksCount(), 7);
  EXPECT_TRUE(m.driver->rocks.empty());
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(board->rockShadow->color.a, 0.0f) << "the fades wait 1 s";
  // Hold the first turn back: this test only looks at the boneyard.
  m.machine->SwitchState(GameStateMachine::Pause);
  Seconds(2);
  EXPECT_NEAR(board->rockShadow->color.a, 0.7f, 1e-5);

  // Drawing the bottom row leaves the shadow; the top row lightens it by 0.125 a tile.
  for (int k = 0; k < 7; ++k) board->GetRockFromBoard();
  Seconds(0.5f);
  EXPECT_NEAR(board->rockShadow->color.a, 0.7f, 1e-5);
  // The eighth draw is the first from the top row: 0.7 - 0.125 = 0.575. RemoveRock takes off the
  // same step, down to 0.45, and leaves 14 - 9 = 5 tiles.
  board->GetRockFromBoard();
  Seconds(0.5f);
  EXPECT_NEAR(board->rockShadow->color.a, 0.575f, 1e-5);
  board->RemoveRock(board->rocksList.back().get());
  Seconds(0.5f);
  EXPECT_NEAR(board->rockShadow->color.a, 0.45f, 1e-5);
  EXPECT_EQ(board->Count(), 5);
}

TEST_F(MatchTest, BlockingBoneyardTilesNeedsAnExceptedTile) {
  Build();
  RockView* a = Rock(1, 2);
  RockView* b = Rock(3, 4);
  m.board->AddRock(a);
  m.board->AddRock(b);
  a->SetPickable(true);
  b->SetPickable(false);
  // The two flags start out opposite, so a write of either value to both tiles would show. Without
  // an excepted tile nothing changes.
  m.board->BlockBoardRocks(false, nullptr);
  EXPECT_TRUE(a->IsPickable());
  EXPECT_FALSE(b->IsPickable());
  m.board->BlockBoardRocks(true, a);
  EXPECT_TRUE(a->IsPickable());
  // Only b can show the change here, as a was pickable from the start.
  EXPECT_TRUE(b->IsPickable());
  EXPECT_EQ(m.board->GetRockFromTransform(&b->transform()), b);
  EXPECT_EQ(m.board->GetRockFromTransform(&m.seats[0]->transform()), nullptr);
}

// Picking and the sorting override switch at once, while the panel needs time to reach its anchor.
// Hiding therefore stops picking before the panel has moved away, and the tile stays counted.
TEST_F(MatchTest, ShowingAndHidingTheBoneyardMovesThePanelAndSwitchesItsLayer) {
  Build();
  RockView* a = Rock(1, 2);
  m.board->AddRock(a);
  m.board->ShowBoard(true);
  EXPECT_TRUE(a->IsPickable());
  Seconds(0.4f);
  EXPECT_TRUE(m.board->canvas->overrideSorting);
  EXPECT_EQ(m.board->board->position(), m.board->shownAnchor->position());
  m.board->HideBoard();
  EXPECT_FALSE(m.board->canvas->overrideSorting);
  EXPECT_FALSE(a->IsPickable());
  Seconds(0.4f);
  EXPECT_EQ(m.board->board->position(), m.board->hiddenAnchor->position());
  EXPECT_EQ(m.board->RockCount->text, "1");
}
