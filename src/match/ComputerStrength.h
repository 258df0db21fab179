#pragma once
// How well a computer seat plays.
// - Easy plays a random fitting tile.
// - Normal is the plain rule of DominoRules::ComputerChoice.
// - Hard reasons from what it has seen: the tiles in the line and in its own hand, and the
//   numbers each other seat could not answer. It plays towards ends its opponent cannot
//   follow and it can (keeping the numbers it holds most of open), sheds heavy tiles and
//   its doubles early, and in All Fives weighs what a play scores against what it leaves the
//   opponent to score.
// Every strength plays only fitting tiles, and a tile that fits both ends joins the top one,
// as every computer seat's does.

#include <cstdint>

#include "match/DominoRules.h"
#include "match/PlayModes.h"

namespace DominoRules {

enum class Strength : std::uint8_t { Easy = 0, Normal = 1, Hard = 2 };

// Sets of numbers 0-6 as bits.
using NumberSet = std::uint8_t;
constexpr NumberSet Numbers(DominoTile t) { return static_cast<NumberSet>((1u << t.top) | (1u << t.bottom)); }
constexpr NumberSet EndNumbers(int top, int bottom) {
  return static_cast<NumberSet>((top >= 0 ? 1u << top : 0u) | (bottom >= 0 ? 1u << bottom : 0u));
}

// A seat that has to draw held none of the open numbers; what it draws before it can play
// shows none of them either, and the one it can play goes straight to the line. So after a
// draw it is known to hold none of that turn's numbers, and nothing of what was known before
// (the drawn tiles may show those). A seat that passes without drawing adds the turn's numbers.
constexpr NumberSet AfterDraw(int top, int bottom) { return EndNumbers(top, bottom); }
constexpr NumberSet AfterPass(NumberSet known, int top, int bottom) {
  return static_cast<NumberSet>(known | EndNumbers(top, bottom));
}

// Tiles of the set as bits of a 49-bit word, one bit per tile whichever half is on top.
using TileSet = std::uint64_t;
constexpr TileSet TileBit(DominoTile t) {
  const int lo = t.top < t.bottom ? t.top : t.bottom;
  const int hi = t.top < t.bottom ? t.bottom : t.top;
  return TileSet{1} << (lo * 7 + hi);
}
inline TileSet TilesOf(const DominoTile* tiles, int count) {
  TileSet set = 0;
  for (int i = 0; i < count; ++i) set |= TileBit(tiles[i]);
  return set;
}
inline constexpr TileSet kWholeSet = [] {
  TileSet set = 0;
  for (DominoTile t : CreationOrder()) set |= TileBit(t);
  return set;
}();

// The Easy choice: the n-th playable position, n drawn by the caller from [0, playable count).
inline int NthPlayable(HandMask playable, int n) {
  for (HandMask m = playable; m; m &= m - 1, --n)
    if (n <= 0) return __builtin_ctz(m);
  return playable ? __builtin_ctz(playable) : -1;
}
inline int PlayableCount(HandMask playable) { return __builtin_popcount(playable); }

// What the Hard seat looks at when it chooses.
struct HardView {
  const DominoTile* hand = nullptr;
  int count = 0;
  LineEnds line;             // the line as it lies
  TileSet lineTiles = 0;     // the tiles in the line
  NumberSet opponentVoid = 0;  // numbers the next seat is known not to hold
  int opponentTiles = 7;       // how many tiles the next seat holds
  PlayMode mode = PlayMode::Draw;
};

// Weights of the Hard choice, in points of a play's value; measured against Normal with
// dominoes-sim (bench/strengths).
struct HardWeights {
  int shutOut = 40;      // the opponent cannot follow the new ends, times the odds of it
  int perAnswer = 6;     // each unseen tile that could follow
  int perOwnFollow = 4;  // each own tile that can follow: the numbers it holds most of stay open
  int perPip = 2;        // heavy tiles go first
  int perDouble = 10;    // doubles go early: they fit one number only and are hard to place late
  int perScored = 4;     // All Fives: each point scored
  int perRisked = 2;     // All Fives: each point the best reply could score
};

// The Hard choice among the playable positions, or -1. Ties go to the earliest in hand order.
inline int HardChoice(const HardView& v, HandMask playable, const HardWeights& w = {}) {
  if (!playable) return -1;
  const TileSet own = TilesOf(v.hand, v.count);
  const TileSet unseen = kWholeSet & ~own & ~v.lineTiles;
  int best = -1;
  int bestValue = 0;
  for (HandMask m = playable; m; m &= m - 1) {
    const int i = __builtin_ctz(m);
    const DominoTile t = v.hand[i];
    LineEnds after = v.line;
    after.Place(t, true);
    const NumberSet ends = EndNumbers(after.ends.top, after.ends.bottom);

    int value = w.perPip * t.PipSum() + (t.IsDouble() ? w.perDouble : 0);
    for (int k = 0; k < v.count; ++k)
      if (k != i && (Numbers(v.hand[k]) & ends)) value += w.perOwnFollow;

    // Unseen tiles the opponent might hold: none showing a number it could not answer.
    int answers = 0, candidates = 0, bestReply = 0;
    for (DominoTile u : CreationOrder()) {
      if (!(unseen & TileBit(u)) || (Numbers(u) & v.opponentVoid)) continue;
      ++candidates;
      if (!(Numbers(u) & ends)) continue;
      ++answers;
      if (ScoresPlays(v.mode))
        for (bool top : {true, false}) {
          if (!u.HasNumber(top ? after.ends.top : after.ends.bottom)) continue;
          LineEnds reply = after;
          reply.Place(u, top);
          const int s = FivesPlayScore(reply.Count());
          bestReply = s > bestReply ? s : bestReply;
        }
    }
    // The odds that none of the opponent's tiles is among the answers, drawn from the
    // tiles it might hold.
    double none = 1;
    for (int k = 0; k < v.opponentTiles && none > 0; ++k)
      none *= candidates - k > 0 ? static_cast<double>(candidates - answers - k) / (candidates - k) : 0;
    value += static_cast<int>(w.shutOut * (none > 0 ? none : 0)) - w.perAnswer * answers;
    if (ScoresPlays(v.mode)) value += w.perScored * FivesPlayScore(after.Count()) - w.perRisked * bestReply;

    if (best < 0 || value > bestValue) {
      best = i;
      bestValue = value;
    }
  }
  return best;
}

}  // namespace DominoRules
