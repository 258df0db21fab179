#pragma once
// The arithmetic of the board's counting tree. A board orders its players by value, highest
// first, then by serial (who got there first), then by id. Under that order sits a tree of
// counts kept in the store: level 0 is the players themselves; every node of level L >= 1
// counts the players below it, and has up to 64 children. Levels 1 to 9 split one value by
// serial (serials are microseconds, below 2^54); levels 10 to 14 group values. A player's
// place is then the sum of the counts of the nodes before theirs on each level (at most 63
// each), and the player at a place is found by walking down from the top: both in time
// that grows with the logarithm of the players, not with their number.

#include <cstdint>

namespace server::rank {

constexpr int kBits = 6;
constexpr int kLevels = 14;
constexpr int kSerialLevels = 9;  // kBits * kSerialLevels >= 54
constexpr long long kFan = 1LL << kBits;
constexpr long long kTopValue = 2147483647;  // values are 32-bit

// Ascending in the board's order: the highest value first.
inline long long Inverted(long long value) { return kTopValue - value; }

struct Node {
  long long hi = 0, lo = 0;
  bool operator==(const Node&) const = default;
};

// Nodes of one level with hi and lo within these bounds (both ends included).
struct Span {
  long long hiFirst, hiLast, loFirst, loLast;
  bool empty() const { return hiFirst > hiLast || loFirst > loLast; }
};

// The node of `level` (1..kLevels) above a player.
inline Node NodeOf(int level, long long inverted, long long serial) {
  if (level <= kSerialLevels) return {inverted, serial >> (kBits * level)};
  return {inverted >> (kBits * (level - kSerialLevels)), 0};
}

// The nodes of `level` that come before the player's own and share its parent.
inline Span Before(int level, long long inverted, long long serial) {
  const Node own = NodeOf(level, inverted, serial);
  if (level < kLevels) {
    const Node parent = NodeOf(level + 1, inverted, serial);
    if (level < kSerialLevels) return {own.hi, own.hi, parent.lo << kBits, own.lo - 1};
    return {parent.hi << kBits, own.hi - 1, 0, 0};
  }
  return {0, own.hi - 1, 0, 0};
}

// The children of a node of `level`, on level - 1 (for level 1: the players' serials).
inline Span Children(int level, Node n) {
  if (level > kSerialLevels) return {n.hi << kBits, (n.hi << kBits) + kFan - 1, 0, 0};
  return {n.hi, n.hi, n.lo << kBits, (n.lo << kBits) + kFan - 1};
}

// Every node of the top level.
inline Span Top() { return {0, kFan - 1, 0, 0}; }

}  // namespace server::rank
