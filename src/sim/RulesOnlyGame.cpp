#include "sim/RulesOnlyGame.h"

#include <random>

using namespace DominoRules;

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

struct Seat {
  DominoTile hand[kMaxHand];
  int count = 0;
  HandMask startMark = 0;
  bool pass = false;
  NumberSet cannotAnswer = 0;  // what the other seats know this one does not hold

  void Remove(int index) {
    for (int i = index; i + 1 < count; ++i) hand[i] = hand[i + 1];
    --count;
    // Marks above the removed place move down with their tiles.
    const HandMask below = startMark & (Bit(index) - 1);
    // With marks 1010 and index 1 removed, nothing is left below and bit 3 drops to bit 2, giving
    // 0100; the removed tile's own mark is lost.
    startMark = below | ((startMark >> 1) & ~(Bit(index) - 1));
  }
};

}  // namespace

// The local seed steps on with each SplitMix call, so the four words differ, even from seed 0. An
// all-zero state would make Next return 0 forever.
SimRandom::SimRandom(std::uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

SimRandom SimRandom::Unseeded() {
  std::random_device device;
  return SimRandom((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

void RulesOnlyGame::Shuffle(DominoTile* deal, SimRandom& random) {
  for (int i = kSetSize - 1; i > 0; --i) {
    // j may equal i; leaving i out would rule out every order in which a tile keeps its place.
    const int j = static_cast<int>(random.Below(static_cast<std::uint32_t>(i + 1)));
    const DominoTile t = deal[i];
    deal[i] = deal[j];
    deal[j] = t;
  }
}

RulesGameResult RulesOnlyGame::Play(const DominoTile* deal, int seats, int lastWinnerSeat,
                                    std::vector<RulesMove>* moves) {
  return Play(deal, seats, RulesGameSetup{}, lastWinnerSeat, moves);
}

RulesGameResult RulesOnlyGame::Play(const DominoTile* deal, int seats, const RulesGameSetup& setup,
                                    int lastWinnerSeat, std::vector<RulesMove>* moves) {
  seats = seats >= kMaxSeats ? kMaxSeats : 2;  // the two layouts the game has
  const bool twoPlayers = seats == 2;

  Seat seat[kMaxSeats];
  for (int s = 0; s < seats; ++s) {
    for (int i = 0; i < kDealtPerSeat; ++i) seat[s].hand[i] = deal[s * kDealtPerSeat + i];
    seat[s].count = kDealtPerSeat;
  }
  // Four seats deal the whole set; two leave the rest in the boneyard.
  int boneyardNext = seats * kDealtPerSeat;
  const int boneyardEnd = twoPlayers ? kSetSize : boneyardNext;

  RulesGameResult result;
  LineEnds line;
  const TableEnds& ends = line.ends;
  TileSet lineTiles = 0;
  int moveCount = 0;

  for (;;) {
    // Whose turn: the opening seat first, then seat order.
    int current;
    if (moveCount != 0) {
      current = moveCount & (seats - 1);  // seats is 2 or 4
    } else if (lastWinnerSeat >= 0 && lastWinnerSeat < seats) {
      current = lastWinnerSeat;
      moveCount += current;
    } else {
      const DominoTile* hands[kMaxSeats];
      int counts[kMaxSeats];
      for (int s = 0; s < seats; ++s) {
        hands[s] = seat[s].hand;
        counts[s] = seat[s].count;
      }
      const Opening open = FindOpening(hands, counts, seats);
      if (open.tileIndex >= 0) seat[open.seat].startMark |= Bit(open.tileIndex);
      current = open.seat;
      moveCount += current;
    }
    if (result.turns == 0) result.openingSeat = current;

    Seat& me = seat[current];
    me.pass = false;
    for (;;) {
      const HandMask playable = PlayableTiles(me.hand, me.count, ends.top, ends.bottom, me.startMark);
      int choice = -1;
      switch (setup.strength[current]) {
        case Strength::Easy:
          choice = NthPlayable(playable, setup.random && playable
                                             ? static_cast<int>(setup.random->Below(PlayableCount(playable)))
                                             : 0);
          break;
        case Strength::Normal: choice = ComputerChoice(me.hand, playable, twoPlayers); break;
        case Strength::Hard: {
          HardView view;
          view.hand = me.hand;
          view.count = me.count;
          view.line = line;
          view.lineTiles = lineTiles;
          view.opponentVoid = seat[(current + 1) % seats].cannotAnswer;
          view.opponentTiles = seat[(current + 1) % seats].count;
          view.mode = setup.mode;
          choice = HardChoice(view, playable, setup.hardWeights);
          break;
        }
      }
      if (choice >= 0) {
        const DominoTile tile = me.hand[choice];
        me.Remove(choice);
        const bool top = line.Place(tile, true);
        lineTiles |= TileBit(tile);
        if (ScoresPlays(setup.mode)) result.playPoints[current] += FivesPlayScore(line.Count());
        if (moves) moves->push_back({RulesMove::Kind::Play, static_cast<std::int8_t>(current), tile, top});
        break;
      }
      if (CanDraw(setup.mode) && twoPlayers && boneyardNext < boneyardEnd) {
        const DominoTile drawn = deal[boneyardNext++];
        me.hand[me.count++] = drawn;
        me.cannotAnswer = AfterDraw(ends.top, ends.bottom);
        if (moves) moves->push_back({RulesMove::Kind::Draw, static_cast<std::int8_t>(current), drawn, false});
        continue;
      }
      me.cannotAnswer = AfterPass(me.cannotAnswer, ends.top, ends.bottom);
      me.pass = true;
      if (moves) moves->push_back({RulesMove::Kind::Pass, static_cast<std::int8_t>(current), {}, false});
      break;
    }

    // End of the turn: a domino, a block, or the next seat.
    ++moveCount;
    ++result.turns;
    int pips[kMaxSeats];
    if (me.count == 0) {
      result.winner = current;
    } else {
      bool allPassed = true;
      for (int s = 0; s < seats; ++s) allPassed = allPassed && seat[s].pass;
      if (!allPassed) continue;
      int sizes[kMaxSeats];
      for (int s = 0; s < seats; ++s) {
        sizes[s] = seat[s].count;
        pips[s] = HandPipSum(seat[s].hand, seat[s].count);
      }
      result.blocked = true;
      result.winner = BlockedWinner(sizes, pips, seats, true);
    }
    for (int s = 0; s < seats; ++s) pips[s] = HandPipSum(seat[s].hand, seat[s].count);
    result.score = GameScore(setup.mode, pips, seats, result.winner);
    return result;
  }
}
