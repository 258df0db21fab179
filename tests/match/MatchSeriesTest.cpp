/*
 * Checks what lasts longer than one game: the opponents drawn for a match, the counts and targets
 * a restart takes from the chosen rate, and the theme put on tiles and background. The roster,
 * rate and round state live in singletons, so a test fills in the roster or rate first and then
 * calls RestartGame, which starts the new match from them. Only the theme test that applies
 * sprites needs a built table.
 */
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "match/RateTables.h"
#include "match/ThemesViewController.h"
#include "progression/OpponentGenericData.h"
#include "rewards/ThemeView.h"
#include "state/PrefsManager.h"

using namespace engine;

namespace {

PlayerRef Record(const std::string& id, int score = 0) {
  auto p = std::make_shared<Player>();
  p->id = id;
  p->score = score;
  // Starts as true so that the draw's reset to false can be seen.
  p->isNetworkPlayer = true;
  return p;
}

}  // namespace

class MatchSeries : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // Must run before Roster is called: the app builds its own roster when it first wakes, and
    // that would replace the test's records.
    App::Instance();
  }
  void Roster(std::vector<PlayerRef> records) { OpponentGenericData::Instance()->genericOpponentsList = std::move(records); }
};

TEST_F(MatchSeries, OpponentsAreDrawnOnceAMatchWithTheirScoresReset) {
  const PlayerRef a = Record("a", 7), spared = Record("last", 3);
  // With the last entry left out, "a" is the only candidate, so the result is certain whatever the
  // random draw does.
  Roster({a, spared});
  RoundController* round = RoundController::Instance();
  round->RestartGame();
  const auto first = round->GetOpponentForRound(1);
  ASSERT_EQ(first, (std::vector<PlayerRef>{a})) << "the roster's last entry is never drawn";
  EXPECT_EQ(a->score, 0);
  EXPECT_FALSE(a->isNetworkPlayer);
  a->score = 5;
  EXPECT_EQ(round->GetOpponentForRound(1), first);
  EXPECT_EQ(a->score, 5) << "asking again in the same match draws nothing";
}

TEST_F(MatchSeries, ARosterTooSmallForTheSeatsEndsTheDrawWithALoggedError) {
  Roster({Record("a"), Record("b"), Record("c")});
  RoundController* round = RoundController::Instance();
  round->RestartGame();
  // Three records less the last one leave two for three seats. The draw returns those two and logs
  // an error instead of repeating an opponent.
  EXPECT_EQ(round->GetOpponentForRound(3).size(), 2u);
  EXPECT_TRUE(Logged("too small"));
  Roster({});
  round->RestartGame();
  EXPECT_TRUE(round->GetOpponentForRound(1).empty());
  EXPECT_TRUE(Logged("roster is empty"));
}

TEST_F(MatchSeries, ARestartEmptiesTheMatchAndTakesTheGameCountFromTheRate) {
  RoundController* round = RoundController::Instance();
  GameSetting::Instance()->SetRate(RateTables::roundRates().at("12"));
  // The match is filled with leftovers first, so that each cleared value below is a real change.
  round->roundOpponents = {Record("a")};
  round->lastWinner = round->roundOpponents.front();
  round->roundsPlayedInGame = 3;
  round->gameIsBlocked = true;
  // With an argument UsedContinue stores the count; without one it reads it.
  PrefsManager::UsedContinue(2);
  round->RestartGame();
  EXPECT_TRUE(round->roundOpponents.empty());
  EXPECT_FALSE(round->lastWinner);
  EXPECT_EQ(round->roundsPlayedInGame, 0);
  EXPECT_FALSE(round->gameIsBlocked);
  EXPECT_EQ(round->finishRoundCount, 12);
  // -1 means that the match has no points target and ends by the number of games.
  EXPECT_EQ(round->finishedPointsNumber, -1);
  EXPECT_EQ(PrefsManager::UsedContinue(), 0);

  round->finishedPointsNumber = 100;  // a points match takes the rate as its target
  GameSetting::Instance()->SetRate(RateTables::pointsRates().at("250"));
  round->RestartGame();
  // The old target of 100 only marks the kind of match. The restart keeps that kind and takes 250
  // from the new rate.
  EXPECT_EQ(round->finishedPointsNumber, 250);
}

TEST_F(MatchSeries, AThemeReachesEveryTileActiveOrNotAndTheBackgroundsChildren) {
  Build();
  RockView* shown = Rock(1, 2);
  RockView* hidden = Rock(3, 4);
  hidden->gameObject().SetActive(false);
  GameObject& bg = scene->CreateObject("Background", nullptr);
  Image& bgImage = bg.AddComponent<Image>();
  GameObject& decor = scene->CreateObject("Decor", &bg.transform());
  decor.AddComponent<Image>();

  auto theme = std::make_shared<ThemeViewCollection>();
  // Two themes make index 1 valid and index 5 out of range.
  theme->themesList.resize(2);
  ThemeView& second = theme->themesList[1];
  // Sprites are compared by pointer, so a new object proves that this very sprite reached the
  // tile.
  second.rockFrontSprite = std::make_shared<Sprite>();
  second.rockBackSprite = std::make_shared<Sprite>();
  second.needUseBGChilds = false;
  App::Instance()->themes = theme;

  ThemesViewController* applier = m.driver->themesViewController.get();
  applier->rocksRoot = m.driver->rootRocksRect;
  applier->backgroundImage = &bgImage;
  applier->SetStartTheme();  // no player record: the index reads none and nothing changes
  EXPECT_NE(shown->frontImage->sprite, second.rockFrontSprite);

  applier->ApplyTheme(1);
  EXPECT_EQ(shown->frontImage->sprite, second.rockFrontSprite);
  EXPECT_EQ(hidden->backImage->sprite, second.rockBackSprite);
  // With needUseBGChilds false the background's children are switched off, while the background
  // object itself stays active.
  EXPECT_FALSE(decor.activeSelf());
  EXPECT_TRUE(bg.activeSelf());
  EXPECT_EQ(applier->currentThemeIndex, 1);

  applier->ApplyTheme(5);  // no such theme
  EXPECT_TRUE(Logged("no theme 5"));
  // A refused index must not be remembered, or the current theme would point outside the list.
  EXPECT_EQ(applier->currentThemeIndex, 1);
}

TEST_F(MatchSeries, TheThemeListReadsTheShippedFormAndSurvivesGarbage) {
  auto good = ThemeViewCollection::FromAsset(
      {"themes", R"({"themesList":[{"themeName":"Classic","dotsScale":0.5,"needUseBGChilds":true,
                     "boneDotViewList":[{"dotCount":3},{"dotCount":"x"}]}, 7]})"});
  // The bare 7 is not an object and is dropped, leaving one theme. In the same way the dot entry
  // with "x" as its count is left out and not read as 0.
  ASSERT_EQ(good->themesList.size(), 1u);
  EXPECT_EQ(good->themesList[0].themeName, "Classic");
  EXPECT_FLOAT_EQ(good->themesList[0].dotsScale, 0.5f);
  EXPECT_TRUE(good->themesList[0].needUseBGChilds);
  ASSERT_EQ(good->themesList[0].boneDotViewList.size(), 1u);
  EXPECT_EQ(good->themesList[0].boneDotViewList[0].dotCount, 3);
  // Text that cannot be parsed still gives a collection, only an empty one, so callers can use the
  // result without a null check.
  EXPECT_TRUE(ThemeViewCollection::FromAsset({"themes", "{not json"})->themesList.empty());
  EXPECT_TRUE(Logged("is not a theme list"));
}
