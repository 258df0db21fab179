#pragma once
// A game screen's table without art, for headless runs (the simulator and the tests): seats
// with their slots, the line and its table area, the boneyard panel of a two-seat game, the
// controllers wired together, and a tile template. Layout values are plain numbers in the
// reference canvas; nothing is drawn from files.

#include <string>
#include <vector>

#include "match/DominoRules.h"
#include "platform/engine.h"

class GameModuleController;
class GameController;
class TableController;
class BoardRocksController;
class GameStateMachine;
class PlayerView;
class RockView;

struct HeadlessMatch {
  GameModuleController* driver = nullptr;
  GameController* rules = nullptr;
  TableController* table = nullptr;
  BoardRocksController* board = nullptr;  // none with four seats
  GameStateMachine* machine = nullptr;
  std::vector<PlayerView*> seats;
  bool humanSeat = false;  // seat 0 is the human's

  static constexpr float kRockWidth = 60;
  static constexpr float kRockHeight = 120;
  static constexpr float kSlotSpacing = 80;
};

struct HeadlessMatchOptions {
  int seats = 2;            // 2 or 4
  bool humanSeat = false;   // seat 0 is the human's (otherwise every seat is a computer's)
  bool withPips = false;    // tiles carry their fourteen pip images
  // Nothing but what the rules and the flow touch: tiles without face and back pictures,
  // seats without a message bubble. The simulator's choice: fewer objects, faster frames.
  bool lean = false;
  engine::Vector2 tableSize{1100, 1300};
  // The driver sets the game up itself when the table starts, as the game screen does
  // (records from the match series, entry fee, the deal). Otherwise StartHeadlessGame does.
  bool driverSetup = false;
  // Seat 0's tiles are played by a HumanSeatBot through the driver's touch handlers (with
  // humanSeat and driverSetup).
  bool humanBot = false;
};

// Builds the table objects into `scene` and registers the tile template with App.
HeadlessMatch BuildHeadlessMatch(engine::Scene& scene, const HeadlessMatchOptions& options = {});

// Makes one tile object (the template's builder).
engine::GameObject& BuildHeadlessRock(engine::Scene& scene, engine::RectTransform* parent, bool withPips, bool lean = false);

// The steps the game screen takes when it opens, as far as a headless game needs them: the
// settings, the seats' records, the rules engine, and the build-shuffle-deal sequence.
void StartHeadlessGame(HeadlessMatch& match);

// Tile values as they lie: hands in hand order, the boneyard from its next tile, the line
// in the order played.
struct MatchSnapshot {
  std::vector<std::vector<DominoTile>> hands;
  std::vector<DominoTile> boneyard;
  std::vector<DominoTile> line;
};
MatchSnapshot TakeSnapshot(const HeadlessMatch& match);

// Plays whole games through the real components in the running engine, one fresh table
// scene per game, at a very high time scale. Used by the simulator and the benchmark.
class HeadlessGameRunner {
 public:
  struct Result {
    int winner = -1;
    bool blocked = false;
    int turns = 0;
    int frames = 0;
    std::string fault;  // empty when the game ended well and every check held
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
};

// Checks that all 28 tiles are there once each and that the line's open numbers follow
// from its tiles, replayed as computer seats join them (both-ends tiles at the top).
// Returns an empty string, or what is wrong.
std::string CheckMatchInvariants(const HeadlessMatch& match);
