#include "sim/HeadlessMatch.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "kit/Scenes.h"
#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/Player.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundController.h"
#include "match/TableController.h"
#include "progression/OpponentGenericData.h"
#include "progression/PlayerRecordLink.h"
#include "sim/HumanSeatBot.h"
#include "sim/RuleChecks.h"

using namespace engine;

// Copies tile values out of the live views, so the result stays valid when the scene changes.
// Empty slots are skipped, and a missing board gives an empty boneyard.
MatchSnapshot TakeSnapshot(const HeadlessMatch& match) {
  MatchSnapshot s;
  for (PlayerView* seat : match.seats) {
    std::vector<DominoTile> hand;
    for (const auto& r : seat->playerRocks)
      if (r) hand.push_back(r->Tile());
    s.hands.push_back(std::move(hand));
  }
  if (match.board)
    for (const auto& r : match.board->rocksList)
      if (r) s.boneyard.push_back(r->Tile());
  for (const auto& r : match.table->rocksOnTable)
    if (r) s.line.push_back(r->Tile());
  return s;
}

std::string CheckMatchInvariants(const HeadlessMatch& match) {
  const MatchSnapshot s = TakeSnapshot(match);
  int seen[7][7] = {};
  int total = 0;
  auto count = [&](DominoTile t) {
    // Orders the two numbers so that [5|2] and [2|5] share the cell seen[2][5].
    const int a = t.top < t.bottom ? t.top : t.bottom;
    const int b = t.top < t.bottom ? t.bottom : t.top;
    // A tile outside 0 to 6 is left uncounted, which keeps the array index in bounds and lowers
    // the total checked below.
    if (a < 0 || b > 6) return;
    ++seen[a][b];
    ++total;
  };
  for (const auto& h : s.hands)
    for (DominoTile t : h) count(t);
  for (DominoTile t : s.boneyard) count(t);
  for (DominoTile t : s.line) count(t);
  if (total != DominoRules::kSetSize)
    return "the hands, boneyard and line hold " + std::to_string(total) + " tiles, not 28";
  // Starting b at a visits each of the 28 pairs once (7 + 6 + ... + 1). The total alone is not
  // enough, since one tile missing and another doubled still add up to 28.
  for (int a = 0; a <= 6; ++a)
    for (int b = a; b <= 6; ++b)
      if (seen[a][b] != 1)
        return "tile [" + std::to_string(a) + "|" + std::to_string(b) + "] is there " + std::to_string(seen[a][b]) + " times";

  // Replay the line: every tile must match an open end, and the ends must come out as the
  // table says, each showing a number of the tile that lies there. A tile matching both
  // ends may have joined either (the human chooses by the drop point), so both are tried.
  const TableController& table = *match.table;
  if (s.line.empty()) {
    if (table.TopNumber() != -1 || table.BottomNumber() != -1) return "an empty line has open numbers";
    return {};
  }
  // Passed by value, so a branch that fails leaves its caller's ends untouched for the other side.
  struct Replay {
    DominoRules::TableEnds ends;
    DominoTile topTile, bottomTile;
  };
  // The first fault of an abandoned branch is kept here and reported only if no branch fits.
  std::string firstFault;
  int budget = 1 << 14;  // branches are rare; this only stops a pathological line
  std::function<bool(std::size_t, Replay)> replay = [&](std::size_t i, Replay r) -> bool {
    if (--budget < 0) return false;
    if (i == s.line.size()) {
      std::string fault;
      if (table.TopNumber() != r.ends.top || table.BottomNumber() != r.ends.bottom)
        fault = "open numbers " + std::to_string(table.TopNumber()) + "/" + std::to_string(table.BottomNumber()) +
                " do not follow from the line (" + std::to_string(r.ends.top) + "/" + std::to_string(r.ends.bottom) + ")";
      else if (!r.topTile.HasNumber(r.ends.top) || !r.bottomTile.HasNumber(r.ends.bottom))
        fault = "an open number is not on its end tile";
      if (fault.empty()) return true;
      if (firstFault.empty()) firstFault = fault;
      return false;
    }
    const DominoTile t = s.line[i];
    if (r.ends.Empty()) {
      r.ends.Place(t, true);
      r.topTile = r.bottomTile = t;
      return replay(i + 1, r);
    }
    // With ends 3 and 5, tile [3|5] sets both flags and the loop tries the top first, then the
    // bottom; tile [3|1] has only one way.
    const bool top = t.HasNumber(r.ends.top), bottom = t.HasNumber(r.ends.bottom);
    if (!top && !bottom) {
      if (firstFault.empty()) firstFault = "line tile " + std::to_string(i) + " matches neither open end";
      return false;
    }
    for (bool side : {true, false}) {
      if (side ? !top : !bottom) continue;
      Replay next = r;
      // The end tile is recorded by what Place reports rather than by the side asked for.
      const bool joinedTop = next.ends.Place(t, side);
      (joinedTop ? next.topTile : next.bottomTile) = t;
      if (replay(i + 1, next)) return true;
    }
    return false;
  };
  if (replay(0, Replay{})) return {};
  return firstFault.empty() ? "the line could not be replayed" : firstFault;
}

std::string CheckLineInsideFrame(const HeadlessMatch& match) {
  if (!match.frame || !match.table) return "the table has no field";
  const Rect field = match.frame->rect();
  const Matrix2D toField = match.frame->worldToLocal();
  int i = 0;
  for (const auto& r : match.table->rocksOnTable) {
    if (!r) continue;
    const RectTransform& t = r->transform();
    const Rect own = t.rect();
    // Takes a corner from the tile's own space through world space into the field's, where the
    // bounds are a plain minimum and maximum.
    const Matrix2D m = toField * t.localToWorld();
    const Vector2 lo = own.min(), hi = own.max();
    // All four corners are needed: once the tile is turned, lo and hi alone no longer mark its
    // extent.
    for (Vector2 corner : {lo, Vector2(hi.x, lo.y), Vector2(lo.x, hi.y), hi}) {
      const Vector2 p = m.MultiplyPoint(corner);
      // Half a unit of slack for the rounding of turned tiles.
      if (p.x < field.min().x - 0.5f || p.x > field.max().x + 0.5f || p.y < field.min().y - 0.5f ||
          p.y > field.max().y + 0.5f) {
        const DominoTile tile = r->Tile();
        return "line tile " + std::to_string(i) + " [" + std::to_string(tile.top) + "|" + std::to_string(tile.bottom) +
               "] reaches (" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) +
               ") outside the field";
      }
    }
    ++i;
  }
  return {};
}

const RockView* ComputerChoiceFor(const HeadlessMatch& match, const PlayerView& seat, const RockView* played) {
  const int top = match.table->TopNumber(), bottom = match.table->BottomNumber();
  const std::vector<RockView*> candidates = seat.CheckVariants(top, bottom);
  if (candidates.empty()) return nullptr;
  if (seat.strength == DominoRules::Strength::Easy)
    return std::find(candidates.begin(), candidates.end(), played) != candidates.end() ? played : candidates.front();
  if (seat.strength == DominoRules::Strength::Hard) {
    DominoTile hand[DominoRules::kMaxHand];
    RockView* views[DominoRules::kMaxHand];
    DominoRules::HardView view = match.rules->SeenBy(&seat);
    view.count = seat.HandTiles(hand, views);
    view.hand = hand;
    DominoRules::HandMask playable = 0;
    for (int i = 0; i < view.count; ++i)
      if (std::find(candidates.begin(), candidates.end(), views[i]) != candidates.end()) playable |= DominoRules::Bit(i);
    const int pick = DominoRules::HardChoice(view, playable);
    return pick >= 0 ? views[pick] : nullptr;
  }
  DominoTile tiles[DominoRules::kMaxHand];
  const int n = static_cast<int>(std::min<std::size_t>(candidates.size(), DominoRules::kMaxHand));
  for (int k = 0; k < n; ++k) tiles[k] = candidates[k]->Tile();
  const bool twoSeats = match.seats.size() == 2;
  const int choice = DominoRules::ComputerChoice(tiles, DominoRules::AllOf(n), twoSeats);
  return choice >= 0 ? candidates[choice] : nullptr;
}

namespace {
constexpr const char* kRunnerScene = "Headless/Match";
constexpr int kMaxFramesPerGame = 20000;

// The driver sets the game up from the match series and the roster, as on the game screen.
// Without the game's assets at hand the roster is topped up with plain records: one for
// every seat, and one more, since the roster's last entry is never drawn.
void PrepareMatchSeries(int seats) {
  App::Instance();
  OpponentGenericData* roster = OpponentGenericData::Instance();
  for (int i = static_cast<int>(roster->genericOpponentsList.size()) + 1; i <= seats + 1; ++i) {
    auto p = std::make_shared<Player>();
    p->id = std::to_string(i);
    p->avatarNameEn = p->avatarNameAr = "Computer " + p->id;
    p->avatarSex = i % 2 ? "male" : "female";
    roster->genericOpponentsList.push_back(std::move(p));
  }
  RoundController::Instance()->RestartGame();
  PlayerRecordLink::SetAvatarIndexReader([] { return std::optional<int>(0); });
  // The end of every game opens the win screen on top; headless games have none to show.
  SceneRegistry::Register(ZelboHelpers::Scenes::AdditiveMenus_05Game_WinScreen, [](Scene&) {});
}
}  // namespace

HeadlessGameRunner::HeadlessGameRunner(HeadlessMatchOptions options) : options_(options) {
  PrepareMatchSeries(options_.seats);
  SceneRegistry::Register(kRunnerScene, [this](Scene& scene) {
    scenes::GameTableOptions table;
    table.seats = options_.seats;
    table.humanSeat = options_.humanSeat;
    table.art = options_.art;
    match_ = scenes::BuildGameTableScene(scene, table);
    if (options_.humanSeat && options_.humanBot) match_.driver->gameObject().AddComponent<HumanSeatBot>();
    built_ = true;
  });
}

HeadlessGameRunner::Result HeadlessGameRunner::PlayOne() {
  Result r;
  EngineCore* core = EngineCore::Current();
  if (!core) {
    r.fault = "no engine is running";
    return r;
  }
  RoundController* round = RoundController::Instance();
  // Without a human every game is a match of its own; with one, the games form a match
  // and the previous winner opens. A points match runs until the series names its winner.
  if (options_.pointsTarget > 0) {
    if (round->finishedPointsNumber != options_.pointsTarget || round->roundOpponents.empty()) {
      GameSetting::Instance()->SetRate(GameRate{options_.pointsTarget, 0, 0});
      round->finishedPointsNumber = options_.pointsTarget;
      round->RestartGame();
    }
  } else if (!options_.humanSeat) {
    round->RestartGame();
  }
  const PlayerRef opener = round->lastWinner;
  round->gameIsBlocked = false;
  // Set as the menus set them before the game screen opens.
  GameSetting* settings = GameSetting::Instance();
  settings->SetUpSoloGame(options_.seats == 2);
  settings->playMode = options_.mode;
  for (std::size_t i = 0; i < options_.strengths.size() && i < settings->seatStrength.size(); ++i)
    settings->seatStrength[i] = options_.strengths[i];
  Time::SetTimeScale(kTimeScale);
  built_ = false;
  SceneManager::LoadScene(kRunnerScene);
  for (int f = 0; f < 10 && !built_; ++f) core->Step(kFrame);
  if (!built_) {
    r.fault = "the table could not be built";
    return r;
  }
  PlayerView* winner = nullptr;
  int raised = 0;
  match_.machine->GameIsWon.Subscribe(*match_.machine, [&](PlayerView* p) {
    winner = p;
    ++raised;
  });
  std::string choiceFault;
  const HeadlessMatch& match = match_;
  match_.rules->ComputerPlays.Subscribe(*match_.rules, [&](PlayerView* seat, RockView* rock) {
    if (!choiceFault.empty() || !seat) return;
    const RockView* expected = ComputerChoiceFor(match, *seat, rock);
    if (expected != rock) {
      const DominoTile t = rock ? rock->Tile() : DominoTile();
      choiceFault = "computer seat " + std::to_string(match.rules->SeatIndex(seat)) + " played [" +
                    std::to_string(t.top) + "|" + std::to_string(t.bottom) + "], not the choice of the " +
                    std::to_string(match.seats.size()) + "-seat rule at its strength";
    }
  });
  // The hands as dealt: the last look at them, all full, before the line's first tile.
  const std::size_t dealtTiles = match_.seats.size() * DominoRules::kDealtPerSeat;
  sim_checks::Hands dealt;
  while (!winner && r.frames < kMaxFramesPerGame) {
    if (r.deal.empty() && match_.driver->rocks.size() == DominoRules::kSetSize)
      for (const auto& rock : match_.driver->rocks) r.deal.push_back(rock ? rock->Tile() : DominoTile());
    if (match_.table->rocksOnTable.empty()) {
      MatchSnapshot now = TakeSnapshot(match_);
      std::size_t held = 0;
      for (const auto& hand : now.hands) held += hand.size();
      if (held == dealtTiles) dealt = std::move(now.hands);
    }
    core->Step(kFrame);
    ++r.frames;
  }
  if (!winner) {
    r.fault = "no winner after " + std::to_string(r.frames) + " frames";
    return r;
  }
  r.blocked = round->gameIsBlocked;
  r.winner = match_.rules->SeatIndex(winner);
  int openingSeat = match_.rules->playerIndex;
  if (opener)
    for (std::size_t k = 0; k < match_.seats.size(); ++k)
      if (match_.seats[k]->opponentView == opener) openingSeat = static_cast<int>(k);
  r.turns = match_.rules->gameMoveCount - openingSeat;
  r.playPoints = match_.rules->playPoints;
  r.gameScore = match_.rules->GetScore(winner);
  if (options_.pointsTarget > 0)
    if (const PlayerRef won = round->PointsMatchWinner()) {
      for (std::size_t k = 0; k < match_.seats.size(); ++k)
        if (match_.seats[k]->opponentView == won) r.matchWinner = static_cast<int>(k);
      round->roundOpponents.clear();  // the next game starts a new match
    }

  const int previousWinner = opener ? (lastWinnerSeat_ >= 0 ? lastWinnerSeat_ : openingSeat) : -1;
  lastWinnerSeat_ = r.winner;
  const MatchSnapshot end = TakeSnapshot(match_);

  r.fault = CheckMatchInvariants(match_);
  if (r.fault.empty()) r.fault = CheckLineInsideFrame(match_);
  if (r.fault.empty())
    r.fault = dealt.empty() ? "the hands were never seen full before the first play"
                            : sim_checks::CheckOpening(dealt, previousWinner, end.line);
  if (r.fault.empty() && r.blocked) r.fault = sim_checks::CheckBlockedWinner(end.hands, r.winner);
  if (r.fault.empty()) r.fault = choiceFault;
  if (r.fault.empty() && !r.blocked && winner->RocksCount() != 0) r.fault = "the winner of a domino still holds tiles";
  if (r.fault.empty() && r.blocked)
    for (PlayerView* seat : match_.seats)
      if (!seat->pass) r.fault = "a blocked game where a seat did not pass";
  if (r.fault.empty() && raised != 1) r.fault = "the winner was announced " + std::to_string(raised) + " times";
  return r;
}
