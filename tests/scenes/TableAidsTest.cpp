// What the game screen shows a player beyond the rules themselves: the playable tiles
// lifted and the rest dimmed, taps that play, the your-turn badge that leaves with the move,
// and the hands turned over with their pip totals when a game ends.

#include <string>

#include "match/GameEndReveal.h"
#include "match/PlayableHints.h"
#include "match/TapToPlay.h"
#include "match/TurnIndicator.h"
#include "platform/localization.h"
#include "scenes/GameScreenFixture.h"

using namespace engine;
using game_screen_test::GameScreenTest;

namespace {

class TableAidsTest : public GameScreenTest {
 protected:
  template <class T>
  T& Aid() {
    T* aid = driver->gameObject().GetComponent<T>();
    EXPECT_NE(aid, nullptr);
    return *aid;
  }
  static bool Lifted(const RockView& rock) { return rock.frontImage->transform().localPosition().y > 1; }
  static bool Dimmed(const RockView& rock) { return rock.frontImage->color.r < 0.9f; }

  // What the rules allow, worked out from the pips alone: the opening's marked tile, any
  // tile on an empty table, else a tile showing the number of an open end.
  bool MayPlay(const RockView& rock) {
    for (const auto& r : Human().playerRocks)
      if (r->isStartRock) return r.get() == &rock;
    const int top = Table().TopNumber(), bottom = Table().BottomNumber();
    return top < 0 || rock.HasNumber(top) || rock.HasNumber(bottom);
  }
  bool FitsBoth(const RockView& rock) {
    return !Table().rocksOnTable.empty() && rock.HasNumber(Table().TopNumber()) &&
           rock.HasNumber(Table().BottomNumber());
  }
  RockView* Find(const std::function<bool(const RockView&)>& wanted) {
    for (const auto& r : Human().playerRocks)
      if (r->gameObject().activeInHierarchy() && wanted(*r)) return r.get();
    return nullptr;
  }
  Vector2 MarkerAt(int end) { return Aid<PlayableHints>().endMarker[end]->position().xy(); }
  bool MarkerShown(int end) { return Aid<PlayableHints>().endMarker[end]->gameObject().activeInHierarchy(); }
  bool BadgeShown() { return Aid<TurnIndicator>().HumanBadgeShown(); }
};

TEST_F(TableAidsTest, InSeededGamesEveryHandShowsExactlyTheTilesTheRulesAllow) {
  RoundOneFlag::Set(1);
  Time::SetTimeScale(8);
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    Open();
    PlayToTheEnd([] {}, [&] {
      Frames(1);
      if (!driver->HumanMayMove()) return false;
      for (const auto& r : Human().playerRocks) {
        const bool allowed = MayPlay(*r);
        EXPECT_EQ(Lifted(*r), allowed) << r->topDotsCount << "|" << r->bottomDotsCount << " with ends "
                                       << Table().TopNumber() << ", " << Table().BottomNumber();
        EXPECT_EQ(Dimmed(*r), !allowed) << r->topDotsCount << "|" << r->bottomDotsCount;
      }
      ++checked;
      return false;
    });
    if (HasFailure()) return;
  }
  EXPECT_GT(checked, 20);
  // Once the game is over nothing stands lifted or dimmed.
  for (const auto& r : Human().playerRocks) EXPECT_FALSE(Lifted(*r) || Dimmed(*r));
}

TEST_F(TableAidsTest, ATapPlaysAtTheOnlyEndItFitsAndATileFittingBothWaitsForTheChosenEnd) {
  WaitForHumansTurn();
  // The opening: a tap on the double six plays it, and the your-turn badge leaves at once.
  RockView* six = InHand(DominoTile(6, 6));
  ASSERT_TRUE(six);
  Seconds(0.3f);
  EXPECT_TRUE(BadgeShown());
  Tap(At(*six));
  Seconds(0.15f);
  EXPECT_FALSE(BadgeShown());
  ASSERT_TRUE(RunUntil([&] { return six->IsOnTable(); }, 2));

  RoundOneFlag::Set(1);
  Time::SetTimeScale(8);
  bool oneEnd = false, bothEnds = false;
  for (std::uint64_t seed = 1; seed <= 30 && !(oneEnd && bothEnds); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    Open();
    PlayToTheEnd([] {}, [&] {
      Frames(1);
      if (!driver->HumanMayMove() || Table().rocksOnTable.empty()) return false;
      const int top = Table().TopNumber(), bottom = Table().BottomNumber();
      RockView* rock = nullptr;
      bool choose = false;
      if (!bothEnds && (rock = Find([&](const RockView& r) { return FitsBoth(r) && top != bottom; }))) {
        choose = true;
      } else if (!oneEnd && (rock = Find([&](const RockView& r) { return MayPlay(r) && !FitsBoth(r); }))) {
      } else {
        return false;
      }
      const std::size_t line = Table().rocksOnTable.size();
      Tap(At(*rock));
      if (choose) {
        // Back in the hand with both ends marked; the tap on the top marker decides.
        Seconds(0.5f);
        EXPECT_FALSE(rock->IsOnTable());
        EXPECT_TRUE(MarkerShown(0));
        EXPECT_TRUE(MarkerShown(1));
        Tap(MarkerAt(0));
      }
      EXPECT_TRUE(RunUntil([&] { return rock->IsOnTable(); }, 2));
      EXPECT_EQ(Table().rocksOnTable.size(), line + 1);
      if (choose || rock->HasNumber(top)) {
        EXPECT_EQ(Table().TopNumber(), rock->topDotsCount == top ? rock->bottomDotsCount : rock->topDotsCount);
        EXPECT_EQ(Table().BottomNumber(), bottom);
      } else {
        EXPECT_EQ(Table().TopNumber(), top);
        EXPECT_EQ(Table().BottomNumber(), rock->topDotsCount == bottom ? rock->bottomDotsCount : rock->topDotsCount);
      }
      (choose ? bothEnds : oneEnd) = true;
      return true;
    });
    if (HasFailure()) return;
  }
  EXPECT_TRUE(oneEnd);
  EXPECT_TRUE(bothEnds);
}

TEST_F(TableAidsTest, ABlockedGameShowsBothHandsWithTheirPipTotalsBeforeTheWinScreen) {
  RoundOneFlag::Set(1);
  Time::SetTimeScale(8);
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    Open();
    PlayToTheEnd();
    if (HasFailure()) return;
    if (!Human().pass || !Computer().pass) continue;  // won by the last tile

    GameEndReveal& reveal = Aid<GameEndReveal>();
    ASSERT_TRUE(reveal.Revealed());
    const int pips[2] = {GameEndReveal::PipTotal(Human()), GameEndReveal::PipTotal(Computer())};
    int expected[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
      for (const auto& r : driver->players[k]->playerRocks) expected[k] += r->topDotsCount + r->bottomDotsCount;
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(pips[k], expected[k]);
      EXPECT_EQ(reveal.pipsLabels[k]->text, Localization::Render("Game", "Pips", {{"0", expected[k]}}));
    }
    for (const auto& r : Computer().playerRocks) EXPECT_TRUE(r->IsFaceUp());
    EXPECT_EQ(reveal.title->text, Localization::Render("Game", "Blocked"));
    const bool humanWon = Human().isRoundWinner;
    EXPECT_EQ(humanWon, expected[0] <= expected[1]);
    const int mine = humanWon ? expected[0] : expected[1], theirs = humanWon ? expected[1] : expected[0];
    const char* why = mine == theirs ? "BlockedTie" : humanWon ? "BlockedYouWin" : "BlockedOpponentWins";
    EXPECT_EQ(reveal.reason->text, Localization::Render("Game", why, {{"0", mine}, {"1", theirs}}));

    // The win screen waits for the reveal, and the badge never sits under it.
    auto winScreenLoaded = [&] {
      const std::string& last = scenesLoaded().back();
      return last == ZelboHelpers::Scenes::AdditiveMenus_05Game_WinScreen;
    };
    Seconds(0.1f);
    EXPECT_FALSE(winScreenLoaded());
    ASSERT_TRUE(RunUntil(winScreenLoaded, 5));
    EXPECT_FALSE(BadgeShown());
    return;
  }
  FAIL() << "no blocked game in the seeds tried";
}

}  // namespace
