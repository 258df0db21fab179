/*
 * Assembles a playable table from bare scene objects, runs games on it and audits the outcome.
 * BuildHeadlessMatch links controllers, seats and, for two seats, the boneyard, and gathers
 * non-owning pointers to them in HeadlessMatch. StartHeadlessGame then fills in the seat records
 * and queues the deal, unless the driver does its own setup. HeadlessGameRunner loads a fresh
 * scene per game, steps the engine until the state machine announces a winner, and passes the
 * final table to CheckMatchInvariants.
 */
#include "match/HeadlessMatch.h"

#include <functional>
#include <string>

#include "match/App.h"
#include "match/BoardRocksController.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/HumanSeatBot.h"
#include "match/Player.h"
#include "match/PlayerView.h"
#include "match/RockPositionController.h"
#include "match/RockView.h"
#include "match/RoundController.h"
#include "match/SendTextView.h"
#include "match/TableController.h"
#include "match/ThemesViewController.h"
#include "progression/PlayerAvatarView.h"
#include "platform/tween.h"

using namespace engine;

namespace {

GameObject& Make(Scene& scene, const std::string& name, RectTransform* parent, Vector2 pos = {}, Vector2 size = {100, 100}) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform().sizeDelta = size;
  o.transform().anchoredPosition = pos;
  return o;
}

Image& MakeImage(Scene& scene, const std::string& name, RectTransform* parent, Vector2 pos = {}, Vector2 size = {100, 100}) {
  return Make(scene, name, parent, pos, size).AddComponent<Image>();
}

// Seat placement: seat 0 at the bottom, then round the table.
struct SeatPlace {
  Vector2 position;
  float angle;  // the anchor's own turn
  float rockRotation;
};
// Four seats run bottom, right, top, left, so seat 1 sits at x 560 and seat 3, the default case,
// at x -560. The side seats turn the hand anchor by 90 or -90 degrees, which makes the row of
// slots under it run vertically.
SeatPlace PlaceOf(int seat, int seats) {
  if (seats == 2) return seat == 0 ? SeatPlace{{0, -950}, 0, 0} : SeatPlace{{0, 950}, 0, 0};
  switch (seat) {
    case 0: return {{0, -950}, 0, 0};
    case 1: return {{560, 0}, 90, 90};
    case 2: return {{0, 950}, 0, 0};
    default: return {{-560, 0}, -90, -90};
  }
}

PlayerView* BuildSeat(Scene& scene, RectTransform* root, int index, int seats, bool human, bool lean) {
  const SeatPlace place = PlaceOf(index, seats);
  GameObject& seatObj = Make(scene, "Seat" + std::to_string(index), root, place.position, {700, 160});
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = human;
  seat.rotation = place.rockRotation;

  GameObject& anchor = Make(scene, "Hand", &seatObj.transform(), {}, {700, 160});
  anchor.transform().localEulerAngles = Vector3(0, 0, place.angle);
  seat.handAnchor = &anchor.transform();
  // Slot 0 is the left overflow spot, 1-7 the visible places, 8 the right overflow spot.
  for (int k = 0; k <= PlayerView::kVisibleSlots + 1; ++k) {
    // Slots are centred on index 4: with a spacing of 80, slot 1 lies at -240, slot 4 at 0 and
    // slot 8 at 320. They must be added in this order, since the list index is the slot number.
    GameObject& slot = Make(scene, "Slot" + std::to_string(k), &anchor.transform(),
                            {(k - 4) * HeadlessMatch::kSlotSpacing, 0}, {10, 10});
    seat.rocksPosition.emplace_back(&slot.transform());
  }
  seat.rockPositionController = &seatObj.AddComponent<RockPositionController>();

  GameObject& avatar = Make(scene, "Avatar", &seatObj.transform(), {-420, 0}, {140, 140});
  PlayerAvatarView& avatarView = avatar.AddComponent<PlayerAvatarView>();
  avatarView.avatarCanvas = &avatar.AddComponent<CanvasGroup>();
  avatarView.playerName = &Make(scene, "Name", &avatar.transform(), {0, -90}, {200, 40}).AddComponent<Text>();
  GameObject& passBanner = Make(scene, "Pass", &avatar.transform(), {0, 90}, {140, 40});
  avatarView.passMenu = &passBanner.AddComponent<CanvasGroup>();
  avatarView.passMenu->alpha = 0;
  avatarView.playerView = &seat;
  seat.playerAvatar = &avatarView;

  GameObject& counter = Make(scene, "Counter", &seatObj.transform(), {420, 0}, {80, 60});
  seat.bonesCounterText = &counter.AddComponent<Text>();

  // A lean seat stops here, so its message bubble and, for a human, both arrows are not assigned,
  // and code that uses them has to allow for that.
  if (lean) return &seat;
  GameObject& bubble = Make(scene, "Bubble", &seatObj.transform(), {0, 150}, {300, 80});
  SendTextView& send = bubble.AddComponent<SendTextView>();
  send.canvasGroup = &bubble.AddComponent<CanvasGroup>();
  send.canvasGroup->alpha = 0;
  GameObject& textObj = Make(scene, "Text", &bubble.transform());
  send.text = &textObj.AddComponent<Text>();
  send.textObject = &textObj;
  textObj.SetActive(false);
  GameObject& emojiObj = Make(scene, "Emoji", &bubble.transform());
  send.emoji = &emojiObj.AddComponent<Image>();
  send.emojiObject = &emojiObj;
  emojiObj.SetActive(false);
  seat.sendTextView = &send;

  if (human) {
    for (int side = 0; side < 2; ++side) {
      GameObject& arrow = Make(scene, side ? "RightArrow" : "LeftArrow", &seatObj.transform(), {side ? 360.f : -360.f, 0}, {50, 80});
      arrow.AddComponent<Image>();
      Button& b = arrow.AddComponent<Button>();
      Ref<PlayerView> s(&seat);
      if (side) {
        b.onClick.Subscribe(seat, [s] { if (s) s->OnRightArrowButtonClick(); });
        seat.mainPlayerRightArrow = &b;
      } else {
        b.onClick.Subscribe(seat, [s] { if (s) s->OnLeftArrowButtonClick(); });
        seat.mainPlayerLeftArrow = &b;
      }
      arrow.SetActive(false);
    }
  }
  return &seat;
}

BoardRocksController* BuildBoneyard(Scene& scene, RectTransform* root) {
  GameObject& panel = Make(scene, "Boneyard", root, {0, -600}, {700, 300});
  BoardRocksController& board = panel.AddComponent<BoardRocksController>();
  board.canvas = &panel.AddComponent<Canvas>();
  board.canvas->sortingOrder = 20;
  board.board = &panel.transform();
  GameObject& bottom = Make(scene, "BottomRow", &panel.transform(), {0, -60}, {700, 120});
  GameObject& top = Make(scene, "TopRow", &panel.transform(), {0, 60}, {700, 120});
  board.bottomRowAnchor = &bottom.transform();
  board.topRowAnchor = &top.transform();
  for (int k = 0; k < 14; ++k) {
    // Indices 0 to 6 fill the bottom row and 7 to 13 the top one. Slot 9 gives 9 % 7 = 2, so it
    // lies at (2 - 3) * 90 = -90 in the top row.
    RectTransform* row = k < 7 ? &bottom.transform() : &top.transform();
    GameObject& slot = Make(scene, "Slot" + std::to_string(k), row, {((k % 7) - 3) * 90.f, 0}, {10, 10});
    board.rocksPositionList.emplace_back(&slot.transform());
  }
  // Both anchors hang from the root, not from the panel, so they stay put when the panel moves.
  // Sharing the panel's parent also lets its anchoredPosition be copied straight from an anchor.
  GameObject& hidden = Make(scene, "Hidden", root, {0, -1500}, {10, 10});
  GameObject& shown = Make(scene, "Shown", root, {0, -600}, {10, 10});
  board.hiddenAnchor = &hidden.transform();
  board.shownAnchor = &shown.transform();
  Image& shadow = MakeImage(scene, "Shadow", &bottom.transform(), {}, {700, 120});
  shadow.color = Color(0, 0, 0, 0);
  shadow.raycastTarget = false;
  board.rockShadow = &shadow;
  Image& pointer = MakeImage(scene, "Pointer", &panel.transform(), {380, 0}, {60, 60});
  pointer.color = Color(1, 1, 1, 0);
  board.pointerImage = &pointer;
  GameObject& bar = Make(scene, "CounterBar", &panel.transform(), {0, 180}, {200, 50});
  board.RockCounterBarBoardYard = &bar;
  board.RockCount = &Make(scene, "Count", &bar.transform()).AddComponent<Text>();
  return &board;
}

}  // namespace

// Builds the least a tile needs first: the view, a canvas for its layer and a collider. Lean tiles
// end there, so withPips has no effect on them.
GameObject& BuildHeadlessRock(Scene& scene, RectTransform* parent, bool withPips, bool lean) {
  GameObject& obj = Make(scene, "Rock", parent, {}, {HeadlessMatch::kRockWidth, HeadlessMatch::kRockHeight});
  RockView& rock = obj.AddComponent<RockView>();
  rock.canvas = &obj.AddComponent<Canvas>();
  rock.canvas->overrideSorting = true;
  rock.canvas->sortingOrder = RockLayer::Resting;
  rock.collider = &obj.AddComponent<Collider2D>();
  if (lean) return obj;
  Image& front = MakeImage(scene, "Front", &obj.transform(), {}, {HeadlessMatch::kRockWidth, HeadlessMatch::kRockHeight});
  Image& back = MakeImage(scene, "Back", &obj.transform(), {}, {HeadlessMatch::kRockWidth, HeadlessMatch::kRockHeight});
  back.color = Color::FromHex(0x2E5E4E);
  back.gameObject().SetActive(false);
  rock.frontImage = &front;
  rock.backImage = &back;
  if (withPips) {
    rock.separatorImage = &MakeImage(scene, "Separator", &front.transform(), {}, {HeadlessMatch::kRockWidth - 8, 3});
    // Seven pip places for one half, in an order that upDots and downDots share, so an index means
    // the same place in both. Heights are halved, then shifted to the half's centre: the entry
    // (-15, 20) lands at y 20 / 2 + 30 = 40 in the upper half and at -20 in the lower.
    const Vector2 grid[7] = {{-15, 20}, {15, 20}, {-15, 0}, {0, 0}, {15, 0}, {-15, -20}, {15, -20}};
    for (int half = 0; half < 2; ++half) {
      auto& list = half == 0 ? rock.upDots : rock.downDots;
      const float dy = half == 0 ? 30 : -30;
      for (const Vector2& g : grid) {
        Image& dot = MakeImage(scene, "Dot", &front.transform(), {g.x, g.y / 2 + dy}, {8, 8});
        dot.color = Color::black();
        dot.gameObject().SetActive(false);
        list.emplace_back(&dot);
      }
    }
  }
  return obj;
}

HeadlessMatch BuildHeadlessMatch(Scene& scene, const HeadlessMatchOptions& options) {
  HeadlessMatch m;
  // Anything from 4 up gives four seats and anything less gives two, so 3 ends up as 2.
  const int seats = options.seats >= 4 ? 4 : 2;
  m.humanSeat = options.humanSeat;
  const bool withPips = options.withPips;
  const bool lean = options.lean;
  // App keeps the template beyond this call, so it captures copies of the two flags and not the
  // options reference. Assigning it replaces the template of a table built earlier.
  App::Instance()->rockTemplate = Template([withPips, lean](Scene& s, RectTransform* parent) -> GameObject& {
    return BuildHeadlessRock(s, parent, withPips, lean);
  });

  GameObject& root = Make(scene, "Game", nullptr, {}, {1242, 2208});
  root.AddComponent<Canvas>();
  RectTransform* r = &root.transform();

  GameObject& tableArea = Make(scene, "Table", r, {0, 0}, options.tableSize);
  GameObject& line = Make(scene, "Line", &tableArea.transform(), {}, {10, 10});
  GameObject& shuffle = Make(scene, "Shuffle", r, {0, 0}, {600, 600});
  GameObject& controllers = Make(scene, "Controllers", r);
  GameObject& badge = Make(scene, "YourTurn", r, {0, -700}, {200, 60});
  // Scaled to nothing at first; the state machine grows it to full size on the human's turn.
  badge.transform().localScale = Vector3(0, 0, 1);

  TableController& table = controllers.AddComponent<TableController>();
  table.tableArea = &tableArea.transform();
  table.lineRoot = &line.transform();
  Image& hand = MakeImage(scene, "Hand", r, {}, {80, 80});
  hand.raycastTarget = false;
  hand.color = Color(1, 1, 1, 0);
  table.hand = &hand;

  GameController& rules = controllers.AddComponent<GameController>();
  GameStateMachine& machine = controllers.AddComponent<GameStateMachine>();
  TouchInput& touch = controllers.AddComponent<TouchInput>();
  touch.SetEnabled(false);
  machine.touchInput = &touch;
  machine.gameController = &rules;
  machine.isTwoPlayersMode = seats == 2;

  GameModuleController& driver = controllers.AddComponent<GameModuleController>();
  driver.rootRocksRect = &shuffle.transform();
  driver.tableController = &table;
  driver.gameController = &rules;
  driver.stateMachine = &machine;
  driver.themesViewController = &controllers.AddComponent<ThemesViewController>();
  driver.isTwoPlayersGame = seats == 2;
  driver.yourTurnObject = &badge.transform();
  driver.setUpOnStart = options.driverSetup;
  if (options.driverSetup) GameSetting::Instance()->IsTwoPlayerGame = seats == 2;  // as the menus set it
  if (options.humanBot) controllers.AddComponent<HumanSeatBot>();
  // Between the hand (y -950) and the table.
  driver.mainPlayerBondary = Vector3(0, -760, 0);

  // Seats go into both lists in the same order, so an index names the same seat in each. Seat 0
  // also becomes mainPlayer below, even when a computer plays it.
  for (int s = 0; s < seats; ++s) {
    PlayerView* seat = BuildSeat(scene, r, s, seats, options.humanSeat && s == 0, options.lean);
    m.seats.push_back(seat);
    driver.players.emplace_back(seat);
  }
  driver.mainPlayer = m.seats[0];

  // One board is shared by the rules, the state machine and the driver. With four seats these
  // pointers are not assigned, which is why the state machine tests its own before updating the
  // counter.
  if (seats == 2) {
    BoardRocksController* board = BuildBoneyard(scene, r);
    board->gameController = &rules;
    board->board->anchoredPosition = board->hiddenAnchor->anchoredPosition;
    rules.boardRocksController = board;
    machine.boardRocksController = board;
    driver.boardRocksController = board;
    m.board = board;
  }

  m.driver = &driver;
  m.rules = &rules;
  m.table = &table;
  m.machine = &machine;
  return m;
}

void StartHeadlessGame(HeadlessMatch& match) {
  GameSetting::Instance()->IsTwoPlayerGame = match.seats.size() == 2;
  // Computers are numbered from 1 in seat order, skipping the human: four computer seats become
  // Computer 1 to Computer 4, odd numbers male and even ones female.
  int computer = 0;
  for (PlayerView* seat : match.seats) {
    auto record = std::make_shared<Player>();
    if (seat->isMainPlayer) {
      record->avatarNameEn = record->avatarNameAr = "Player";
      record->isMainPlayer = true;
    } else {
      record->id = std::to_string(++computer);
      record->avatarNameEn = record->avatarNameAr = "Computer " + record->id;
      record->avatarSex = computer % 2 ? "male" : "female";
    }
    seat->BindOpponentViewToPlayer(record);
  }
  GameModuleController* driver = match.driver;
  PlayerView* human = match.humanSeat ? match.seats[0] : nullptr;
  match.rules->InitialiseGameController(human, driver->players, match.table);
  match.machine->isTwoPlayersMode = driver->isTwoPlayersGame;

  Ref<GameModuleController> d(driver);
  // The deal is not done when this function returns: the sequence advances as the engine steps.
  // The shuffle is created inside the callback, not queued up front, so it starts after the
  // InitializeRockList sequence has ended, and the deal waits for the shuffle in turn. Each stage
  // tests d because the driver may be gone by then.
  Sequence setup = DOTween::Sequence();
  setup.Append(driver->InitializeRockList());
  setup.AppendCallback([d] {
    if (d) d->ShuffleRocks().OnComplete([d] {
      if (d) d->MoveRockToTheirPosition();
    });
  });
  setup.SetTarget(*driver);
}

// Empty references are skipped, and without a board, as with four seats, the boneyard list comes
// back empty.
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
    // The smaller number goes first, so 5|2 and 2|5 are counted in the same cell, seen[2][5]. A
    // tile with a number outside 0 to 6 is not counted and so lowers the total.
    const int a = t.top < t.bottom ? t.top : t.bottom;
    const int b = t.top < t.bottom ? t.bottom : t.top;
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
  // A right total can still hide one tile missing and another doubled, so each of the 7 + 6 + 5 +
  // 4 + 3 + 2 + 1 = 28 pairs is checked separately.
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
  // One branch of the search: the open numbers and the tile lying at each end. It is copied by
  // value, so trying one end leaves the other attempt untouched.
  struct Replay {
    DominoRules::TableEnds ends;
    DominoTile topTile, bottomTile;
  };
  std::string firstFault;
  int budget = 1 << 14;  // branches are rare; this only stops a pathological line
  std::function<bool(std::size_t, Replay)> replay = [&](std::size_t i, Replay r) -> bool {
    // Once 16384 calls are spent, each further call fails, so the search unwinds and the line is
    // reported as a fault.
    if (--budget < 0) return false;
    // With all tiles placed, a branch succeeds when its ends equal the table's, top for top and
    // bottom for bottom, and each open number is on the tile at that end. The first fault met is
    // kept, but it is dropped if another branch succeeds.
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
    const bool top = t.HasNumber(r.ends.top), bottom = t.HasNumber(r.ends.bottom);
    if (!top && !bottom) {
      if (firstFault.empty()) firstFault = "line tile " + std::to_string(i) + " matches neither open end";
      return false;
    }
    // Suppose 6|4 and 4|2 leave 6 and 2 open and the next tile is 2|6. Joined at the 6 it leaves 2
    // and 2, joined at the 2 it leaves 6 and 6; later tiles or the table's own numbers tell which
    // was played. The top is tried first.
    for (bool side : {true, false}) {
      if (side ? !top : !bottom) continue;
      Replay next = r;
      // The end tile to replace follows from what Place returns, not from the side that was asked
      // for.
      const bool joinedTop = next.ends.Place(t, side);
      (joinedTop ? next.topTile : next.bottomTile) = t;
      if (replay(i + 1, next)) return true;
    }
    return false;
  };
  if (replay(0, Replay{})) return {};
  return firstFault.empty() ? "the line could not be replayed" : firstFault;
}

namespace {
constexpr const char* kRunnerScene = "Headless/Match";
// At 60 frames a second this allows 20000 / 60, about 333 seconds of unscaled time, before a game
// counts as stuck.
constexpr int kMaxFramesPerGame = 20000;
}  // namespace

// The registered builder captures this object, so the runner has to stay alive at the same address
// for as long as the scene may be loaded.
HeadlessGameRunner::HeadlessGameRunner(HeadlessMatchOptions options) : options_(options) {
  SceneRegistry::Register(kRunnerScene, [this](Scene& scene) {
    match_ = BuildHeadlessMatch(scene, options_);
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
  Time::SetTimeScale(kTimeScale);
  // Reset before the load, since a value left from the previous game would end the wait at once
  // and leave match_ describing the old table.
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
  // The round controller is shared between games, so a block from the previous one could otherwise
  // be taken for this game's result.
  RoundController::Instance()->gameIsBlocked = false;
  if (!options_.driverSetup) StartHeadlessGame(match_);
  while (!winner && r.frames < kMaxFramesPerGame) {
    core->Step(kFrame);
    ++r.frames;
  }
  if (!winner) {
    r.fault = "no winner after " + std::to_string(r.frames) + " frames";
    return r;
  }
  // The first fault found is the one reported, because the later checks leave a filled fault
  // alone.
  r.fault = CheckMatchInvariants(match_);
  r.blocked = RoundController::Instance()->gameIsBlocked;
  r.winner = match_.rules->SeatIndex(winner);
  r.turns = match_.rules->gameMoveCount - match_.rules->playerIndex;
  if (r.fault.empty() && !r.blocked && winner->RocksCount() != 0) r.fault = "the winner of a domino still holds tiles";
  // The state machine clears pass when a seat's turn begins, so at a blocked end the flags still
  // show each seat's last turn, and all of them must be passes.
  if (r.fault.empty() && r.blocked)
    for (PlayerView* seat : match_.seats)
      if (!seat->pass) r.fault = "a blocked game where a seat did not pass";
  // The loop ends with the frame that brought the winner, so this catches an announcement repeated
  // up to and within that frame.
  if (r.fault.empty() && raised != 1) r.fault = "the winner was announced " + std::to_string(raised) + " times";
  return r;
}
