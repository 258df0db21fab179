#pragma once
// The ways to play, beside the plain game of DominoRules.h:
// - Draw: the plain game; a seat that cannot play draws from the boneyard.
// - Block: the same deal, but the 14 undealt tiles stay out unseen; a seat that cannot play
//   passes, and a blocked game ends as in Draw.
// - All Fives: Draw, scored: after each play, open ends that add up to a multiple of five
//   score that sum for the seat that played (a double at an end counts both halves, the
//   opening double too); the winner of a game scores the other hands' pips rounded to the
//   nearest five.
// Draw and Block may also be played as a points match, each win credited with WinScore.
// A points match is decided at the end of a game: the highest score at or above the target
// wins it; an even top score plays on.

#include <cstdint>

#include "match/DominoRules.h"

namespace DominoRules {

enum class PlayMode : std::uint8_t { Draw = 0, Block = 1, AllFives = 2 };

inline constexpr int kPointsTarget = 100;

constexpr bool CanDraw(PlayMode mode) { return mode != PlayMode::Block; }
constexpr bool ScoresPlays(PlayMode mode) { return mode == PlayMode::AllFives; }

// The open ends as All Fives counts them: their numbers, whether the tile lying at each end
// is a double, and how many tiles the line holds.
struct LineEnds {
  TableEnds ends;
  bool topDouble = false;
  bool bottomDouble = false;
  int tiles = 0;

  bool Empty() const { return tiles == 0; }
  // Adds a tile as TableEnds does; returns the end it joined (true: top).
  bool Place(DominoTile t, bool bothEndsTop = true) {
    const bool first = tiles++ == 0;
    const bool top = ends.Place(t, bothEndsTop);
    if (first) topDouble = bottomDouble = t.IsDouble();
    else (top ? topDouble : bottomDouble) = t.IsDouble();
    return top;
  }
  // The sum of the open ends. A lone opening double is both ends at once: its two halves.
  int Count() const {
    if (tiles == 0) return 0;
    if (tiles == 1) return ends.top + ends.bottom;
    return ends.top * (topDouble ? 2 : 1) + ends.bottom * (bottomDouble ? 2 : 1);
  }
};

// What a play scores in All Fives, from the ends' count after it.
constexpr int FivesPlayScore(int endsCount) { return endsCount > 0 && endsCount % 5 == 0 ? endsCount : 0; }

// To the nearest five; halves cannot happen with whole pips (12 -> 10, 13 -> 15).
constexpr int RoundToFive(int pips) { return pips <= 0 ? 0 : (pips + 2) / 5 * 5; }

// The All Fives points of a won game: the other seats' pips, rounded to the nearest five.
inline int FivesWinScore(const int* pipSums, int seats, int winner) {
  int others = 0;
  for (int s = 0; s < seats; ++s)
    if (s != winner) others += pipSums[s];
  return RoundToFive(others);
}

// The points a won game credits its winner in a points match of this mode.
inline int GameScore(PlayMode mode, const int* pipSums, int seats, int winner) {
  return mode == PlayMode::AllFives ? FivesWinScore(pipSums, seats, winner) : WinScore(pipSums, seats, winner);
}

// The winner of a points match once a game has ended: the seat with the highest score at or
// above the target, or -1 while nobody has reached it or the top score is shared.
inline int PointsMatchWinner(const int* scores, int seats, int target = kPointsTarget) {
  int best = -1;
  bool shared = false;
  for (int s = 0; s < seats; ++s) {
    if (scores[s] < target) continue;
    if (best < 0 || scores[s] > scores[best]) {
      best = s;
      shared = false;
    } else if (scores[s] == scores[best]) {
      shared = true;
    }
  }
  return shared ? -1 : best;
}

}  // namespace DominoRules
