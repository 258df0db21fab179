#pragma once
// A whole game played by the rule functions alone, every seat taking the computer's choice:
// no screen objects, no tweens, no time. The simulator's fast mode and the check that the
// screen components play the same game both use it.

#include <cstdint>
#include <vector>

#include "match/ComputerStrength.h"
#include "match/DominoRules.h"
#include "match/PlayModes.h"

// A small, fast generator for the simulator's own shuffles (xoshiro256**). The game itself
// draws from engine::Random; this one only exists so millions of deals cost nothing.
class SimRandom {
 public:
  explicit SimRandom(std::uint64_t seed);
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  // Uniform in [0, bound), bound > 0.
  std::uint32_t Below(std::uint32_t bound) {
    return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
  }
  // Seeded from the system's entropy.
  static SimRandom Unseeded();

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

// One step of a game, as a seat makes it.
struct RulesMove {
  enum class Kind : std::uint8_t { Play, Draw, Pass };
  Kind kind = Kind::Play;
  std::int8_t seat = 0;
  DominoTile tile;     // the tile played or drawn
  bool isTop = false;  // a played tile joined the top end
  bool operator==(const RulesMove&) const = default;
};

struct RulesGameResult {
  int winner = -1;
  bool blocked = false;  // nobody emptied a hand
  int turns = 0;         // turns ended (the turn counter's raises after the opening seat)
  int score = 0;         // points of the win, for a points match of the game's mode
  int openingSeat = 0;
  int playPoints[DominoRules::kMaxSeats] = {};  // All Fives: points scored by plays, per seat
};

// The way to play and each seat's strength; the default is the plain game, Normal everywhere.
struct RulesGameSetup {
  DominoRules::PlayMode mode = DominoRules::PlayMode::Draw;
  DominoRules::Strength strength[DominoRules::kMaxSeats] = {
      DominoRules::Strength::Normal, DominoRules::Strength::Normal, DominoRules::Strength::Normal,
      DominoRules::Strength::Normal};
  SimRandom* random = nullptr;  // the Easy seats' draws; an Easy seat without it plays its first fitting tile
  DominoRules::HardWeights hardWeights;
};

class RulesOnlyGame {
 public:
  // Plays one game of 2 or 4 seats from a deal in deal order: positions 0-6 go to seat 0,
  // 7-13 to seat 1 and so on; with two seats positions 14-27 are the boneyard, 14 drawn
  // first. With four seats all 28 are dealt and nobody draws. lastWinnerSeat >= 0 opens with any tile.
  // `moves`, when given, receives every play, draw and pass.
  static RulesGameResult Play(const DominoTile* deal, int seats, int lastWinnerSeat = -1,
                              std::vector<RulesMove>* moves = nullptr);
  // The same in another way to play, or with other strengths.
  static RulesGameResult Play(const DominoTile* deal, int seats, const RulesGameSetup& setup, int lastWinnerSeat = -1,
                              std::vector<RulesMove>* moves = nullptr);

  // Shuffles a deal in place (Fisher-Yates).
  static void Shuffle(DominoTile* deal, SimRandom& random);
};
