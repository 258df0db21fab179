#pragma once
// Whole games on the game screen's own table (built by its builder, without art), headless
// and fast, with the checks the simulator makes after every game.

#include <string>
#include <vector>

#include "match/ComputerStrength.h"
#include "match/DominoRules.h"
#include "match/PlayModes.h"
#include "platform/engine.h"
#include "scenes/GameTable.h"

class RockView;
class PlayerView;

using HeadlessMatch = scenes::GameTable;

struct HeadlessMatchOptions {
  int seats = 2;           // 2 or 4
  bool humanSeat = false;  // seat 0 is the human's (otherwise every seat is a computer's)
  // Seat 0's tiles are played by a HumanSeatBot through the driver's touch handlers (with
  // humanSeat); the games then form one match, as the player's do.
  bool humanBot = false;
  bool art = false;
  DominoRules::PlayMode mode = DominoRules::PlayMode::Draw;
  std::vector<DominoRules::Strength> strengths;  // per seat; missing seats play Normal
  // A points match to this target (0: none): the games form matches, each decided by the
  // match series once a seat has reached the target, and a new one starts after it.
  int pointsTarget = 0;
};

// Tile values as they lie: hands in hand order, the boneyard from its next tile, the line
// in the order played.
struct MatchSnapshot {
  std::vector<std::vector<DominoTile>> hands;
  std::vector<DominoTile> boneyard;
  std::vector<DominoTile> line;
};
MatchSnapshot TakeSnapshot(const HeadlessMatch& match);

// Plays whole games through the real components in the running engine, one fresh table
// scene per game, at a very high time scale. The driver sets every game up as the game
// screen does; without a human seat every game starts a new match, so the highest tile opens.
// Used by the simulator, the benchmark and the tests.
class HeadlessGameRunner {
 public:
  struct Result {
    int winner = -1;
    bool blocked = false;
    int turns = 0;  // turns taken, the opening one included
    std::vector<int> playPoints;  // All Fives points scored by plays, per seat
    int gameScore = 0;            // what the win credits in a points match
    int matchWinner = -1;         // in a points match, the seat that has just won it
    int frames = 0;
    std::string fault;  // empty when the game ended well and every check held
    std::vector<DominoTile> deal;  // the shuffled set in deal order
  };
  static constexpr float kTimeScale = 1000;
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit HeadlessGameRunner(HeadlessMatchOptions options);
  Result PlayOne();
  const HeadlessMatch& match() const { return match_; }

 private:
  HeadlessMatchOptions options_;
  HeadlessMatch match_;
  bool built_ = false;
  int lastWinnerSeat_ = -1;  // the previous game's winner, who opens the next game of a match
};

// Checks that all 28 tiles are there once each and that the line's open numbers follow
// from its tiles. Returns an empty string, or what is wrong.
std::string CheckMatchInvariants(const HeadlessMatch& match);

// Checks that every tile of the line lies inside the table's marked field.
std::string CheckLineInsideFrame(const HeadlessMatch& match);

// The tile the computer's rule picks from a seat's hand for the open ends, by the seat count
// and the seat's strength. An Easy seat may play any fitting tile: `played` when it fits.
const RockView* ComputerChoiceFor(const HeadlessMatch& match, const PlayerView& seat, const RockView* played = nullptr);
