// The rule book of the other ways to play and of the computer's strengths, case by case.

#include <gtest/gtest.h>

#include <vector>

#include "match/ComputerStrength.h"
#include "match/PlayModes.h"

using namespace DominoRules;
using T = DominoTile;

namespace {

struct Play {
  T tile;
  bool top = true;  // the end it joins when it fits both
};

LineEnds Lay(const std::vector<Play>& plays) {
  LineEnds line;
  for (const Play& p : plays) line.Place(p.tile, p.top);
  return line;
}

}  // namespace

TEST(PlayModes, OnlyBlockKeepsTheBoneyardShutAndOnlyAllFivesScoresPlays) {
  EXPECT_TRUE(CanDraw(PlayMode::Draw));
  EXPECT_FALSE(CanDraw(PlayMode::Block));
  EXPECT_TRUE(CanDraw(PlayMode::AllFives));
  EXPECT_FALSE(ScoresPlays(PlayMode::Draw));
  EXPECT_FALSE(ScoresPlays(PlayMode::Block));
  EXPECT_TRUE(ScoresPlays(PlayMode::AllFives));
}

TEST(PlayModes, TheOpenEndsCountDoublesAtAnEndTwiceAndALoneOpeningDoubleOnce) {
  struct Case {
    const char* what;
    std::vector<Play> plays;
    int count;
    int scored;
  } cases[] = {
      {"an empty line", {}, 0, 0},
      {"an opening tile counts both halves", {{{5, 0}}}, 5, 5},
      {"[6|4] opens at ten", {{{6, 4}}}, 10, 10},
      {"[3|1] opens at four", {{{3, 1}}}, 4, 0},
      {"a lone opening double, both halves", {{{5, 5}}}, 10, 10},
      {"[0|0] opens at nothing", {{{0, 0}}}, 0, 0},
      {"the opening double still counts twice at its end", {{{5, 5}}, {{5, 3}}}, 13, 0},
      {"then 3 and 10 become 2 and 10", {{{5, 5}}, {{5, 3}}, {{3, 2}}}, 12, 0},
      {"both ends off the double", {{{5, 5}}, {{5, 3}}, {{5, 2}}}, 5, 5},
      {"a double at one end", {{{6, 4}}, {{4, 4}}}, 14, 0},
      {"a double at one end stays counted twice", {{{3, 1}}, {{1, 1}}, {{3, 5}}}, 7, 0},
      {"doubles at both ends", {{{6, 2}}, {{6, 6}}, {{2, 2}}}, 16, 0},
      {"a double on the bottom end", {{{4, 1}}, {{1, 1}, false}}, 6, 0},
      {"twenty", {{{6, 4}}, {{6, 6}}, {{4, 4}}}, 20, 20},
      {"a double replaced by a plain tile counts once", {{{6, 4}}, {{4, 4}}, {{4, 1}}}, 7, 0},
      {"a tile fitting both ends joins the end asked", {{{2, 3}}, {{3, 2}, false}}, 4, 0},
      {"five off two plain ends", {{{6, 4}}, {{6, 5}}, {{4, 0}}}, 5, 5},
  };
  for (const Case& c : cases) {
    const LineEnds line = Lay(c.plays);
    EXPECT_EQ(line.Count(), c.count) << c.what;
    EXPECT_EQ(FivesPlayScore(line.Count()), c.scored) << c.what;
  }
}

TEST(PlayModes, LineEndsKeepTheSameNumbersAsThePlainTable) {
  const std::vector<Play> plays{{{6, 6}}, {{6, 2}}, {{6, 1}}, {{2, 2}}, {{1, 4}, false}};
  TableEnds plain;
  LineEnds counted;
  for (const Play& p : plays) {
    EXPECT_EQ(plain.Place(p.tile, p.top), counted.Place(p.tile, p.top));
    EXPECT_EQ(plain.top, counted.ends.top);
    EXPECT_EQ(plain.bottom, counted.ends.bottom);
  }
  EXPECT_EQ(counted.tiles, 5);
}

TEST(PlayModes, AWonGameScoresByTheWaysRule) {
  struct Case {
    PlayMode mode;
    std::vector<int> pips;
    int winner;
    int score;
  } cases[] = {
      // Draw and Block: the others' pips less the winner's own, never below zero.
      {PlayMode::Draw, {0, 23}, 0, 23},
      {PlayMode::Draw, {4, 23}, 0, 19},
      {PlayMode::Block, {12, 10}, 1, 2},
      {PlayMode::Block, {12, 12}, 0, 0},
      {PlayMode::Draw, {3, 5, 6, 2}, 3, 12},
      // All Fives: the others' pips to the nearest five; the winner's own do not count.
      {PlayMode::AllFives, {0, 23}, 0, 25},
      {PlayMode::AllFives, {0, 22}, 0, 20},
      {PlayMode::AllFives, {9, 12}, 0, 10},
      {PlayMode::AllFives, {9, 13}, 0, 15},
      {PlayMode::AllFives, {1, 2}, 1, 0},
      {PlayMode::AllFives, {7, 0}, 1, 5},
      {PlayMode::AllFives, {0, 0}, 0, 0},
      {PlayMode::AllFives, {3, 5, 6, 2}, 3, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameScore(c.mode, c.pips.data(), static_cast<int>(c.pips.size()), c.winner), c.score)
        << static_cast<int>(c.mode) << " winner " << c.winner;
}

TEST(PlayModes, RoundingGoesToTheNearestFive) {
  const int cases[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 5}, {4, 5}, {5, 5}, {7, 5}, {8, 10}, {12, 10}, {13, 15}, {98, 100}};
  for (const auto& c : cases) EXPECT_EQ(RoundToFive(c[0]), c[1]) << c[0];
}

TEST(PlayModes, APointsMatchGoesToTheHighestScoreAtTheTarget) {
  struct Case {
    std::vector<int> scores;
    int target;
    int winner;
  } cases[] = {
      {{0, 0}, 100, -1},      {{99, 40}, 100, -1},  {{100, 40}, 100, 0},   {{40, 135}, 100, 1},
      {{110, 125}, 100, 1},   {{120, 120}, 100, -1},  // an even top score plays on
      {{10, 20, 30, 250}, 250, 3}, {{60, 20}, 50, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointsMatchWinner(c.scores.data(), static_cast<int>(c.scores.size()), c.target), c.winner)
        << c.scores[0] << " " << c.scores[1];
}

TEST(ComputerStrength, WhatASeatCouldNotAnswerIsKeptUntilItDraws) {
  NumberSet known = AfterPass(0, 3, 5);
  EXPECT_EQ(known, (1 << 3) | (1 << 5));
  known = AfterPass(known, 3, 1);
  EXPECT_EQ(known, (1 << 1) | (1 << 3) | (1 << 5));
  // Drawn tiles may show anything it lacked before; only this turn's numbers are sure.
  EXPECT_EQ(AfterDraw(2, 2), 1 << 2);
  EXPECT_EQ(AfterDraw(kNoNumber, kNoNumber), 0);
}

TEST(ComputerStrength, EasyTakesTheNthPlayableTile) {
  const HandMask playable = Bit(1) | Bit(4) | Bit(6);
  EXPECT_EQ(PlayableCount(playable), 3);
  EXPECT_EQ(NthPlayable(playable, 0), 1);
  EXPECT_EQ(NthPlayable(playable, 1), 4);
  EXPECT_EQ(NthPlayable(playable, 2), 6);
  EXPECT_EQ(NthPlayable(0, 0), -1);
}

TEST(ComputerStrength, HardChoosesByWhatItHasSeen) {
  struct Case {
    const char* what;
    std::vector<T> hand;
    std::vector<Play> line;
    NumberSet opponentVoid;
    PlayMode mode;
    int expected;
  } cases[] = {
      {"no fitting tile", {{1, 2}}, {{{5, 5}}}, 0, PlayMode::Draw, -1},
      {"it plays towards a number the opponent could not answer",
       {{5, 1}, {5, 4}, {4, 4}},
       {{{5, 5}}},
       1 << 4,
       PlayMode::Draw,
       1},
      {"it keeps the number it holds most of open",
       {{6, 2}, {6, 3}, {3, 1}, {3, 0}},
       {{{6, 6}}},
       0,
       PlayMode::Draw,
       1},
      {"a double goes early",
       {{4, 0}, {3, 3}},
       {{{3, 4}}},
       0,
       PlayMode::Draw,
       1},
      {"in All Fives it takes the twenty",
       {{4, 1}, {4, 4}},
       {{{6, 4}}, {{6, 6}}},
       0,
       PlayMode::AllFives,
       1},
  };
  for (const Case& c : cases) {
    HardView v;
    v.hand = c.hand.data();
    v.count = static_cast<int>(c.hand.size());
    v.line = Lay(c.line);
    for (const Play& p : c.line) v.lineTiles |= TileBit(p.tile);
    v.opponentVoid = c.opponentVoid;
    v.mode = c.mode;
    const HandMask playable = PlayableTiles(v.hand, v.count, v.line.ends.top, v.line.ends.bottom);
    EXPECT_EQ(HardChoice(v, playable), c.expected) << c.what;
  }
}

TEST(ComputerStrength, HardOnlyEverPlaysAFittingTile) {
  // Every hand of a shuffled set against every opening tile of the rest.
  auto set = CreationOrder();
  for (int shift = 0; shift < kSetSize; ++shift) {
    DominoTile hand[7];
    for (int i = 0; i < 7; ++i) hand[i] = set[(shift + i * 3) % kSetSize];
    for (const T& open : set) {
      bool inHand = false;
      for (const T& h : hand) inHand = inHand || h.SameTile(open);
      if (inHand) continue;
      HardView v;
      v.hand = hand;
      v.count = 7;
      v.line.Place(open);
      v.lineTiles = TileBit(open);
      v.mode = shift % 2 ? PlayMode::AllFives : PlayMode::Draw;
      const HandMask playable = PlayableTiles(hand, 7, v.line.ends.top, v.line.ends.bottom);
      const int pick = HardChoice(v, playable);
      if (!playable) EXPECT_EQ(pick, -1);
      else EXPECT_TRUE(playable & Bit(pick)) << shift;
    }
  }
}
