#include "match/GameController.h"

#include <algorithm>

#include "match/AppConfig.h"

#include "audio/SoundResolver.h"
#include "match/BoardRocksController.h"
#include "match/DominoRules.h"
#include "match/GamePace.h"
#include "match/GameSetting.h"
#include "match/Player.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/RoundController.h"
#include "match/TableController.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"
#include "progression/PlayerAvatarView.h"

using namespace engine;

namespace {

// Without a tutorial on the screen every step counts as shown: nothing is offered.
bool OnboardingShown(const std::string& step) {
  GameplayOnboardingLogic* logic = GameplayOnboardingLogic::Current.get();
  return !logic || logic->AlreadyShown(step);
}

}  // namespace

void GameController::InitialiseGameController(PlayerView* _mainPlayer, const std::vector<Ref<PlayerView>>& _players,
                                              TableController* _tableController) {
  mainPlayer = _mainPlayer;
  players = _players;
  tableController = _tableController;
  const GameSetting* settings = GameSetting::Instance();
  playMode = settings->playMode;
  for (std::size_t i = 0; i < players.size() && i < settings->seatStrength.size(); ++i)
    if (players[i]) players[i]->strength = settings->seatStrength[i];
  playPoints.assign(players.size(), 0);
  moveLog.clear();
  cannotAnswer_.assign(players.size(), 0);
  line_ = {};
  lineTiles_ = 0;
  lineFollowed_ = 0;
}

int GameController::DrawableCount() const {
  const BoardRocksController* board = boardRocksController.get();
  return board && DominoRules::CanDraw(playMode) ? board->Count() : 0;
}

void GameController::NoteCannotAnswer(const PlayerView* seat, bool drew) {
  const int i = SeatIndex(seat);
  if (i < 0 || !tableController || i >= static_cast<int>(cannotAnswer_.size())) return;
  const int t = tableController->TopNumber(), b = tableController->BottomNumber();
  cannotAnswer_[i] = drew ? DominoRules::AfterDraw(t, b) : DominoRules::AfterPass(cannotAnswer_[i], t, b);
}

DominoRules::HardView GameController::SeenBy(const PlayerView* seat) const {
  DominoRules::HardView view;
  view.line = line_;
  view.lineTiles = lineTiles_;
  view.mode = playMode;
  const int i = SeatIndex(seat);
  const int seats = static_cast<int>(cannotAnswer_.size());
  if (i >= 0 && seats > 0) {
    const int next = (i + 1) % seats;
    view.opponentVoid = cannotAnswer_[next];
    if (next < static_cast<int>(players.size()) && players[next]) view.opponentTiles = players[next]->RocksCount();
  }
  return view;
}

void GameController::FollowLine(PlayerView* seat) {
  if (!tableController) return;
  const auto& tiles = tableController->rocksOnTable;
  bool played = false;
  for (; lineFollowed_ < tiles.size(); ++lineFollowed_) {
    if (!tiles[lineFollowed_]) continue;
    const DominoTile t = tiles[lineFollowed_]->Tile();
    // Which end it joined shows in the table's numbers: a tile that is not a double changes
    // the number of its end; a double joins an end showing its number.
    const bool top = line_.Empty() || (t.IsDouble() ? line_.ends.top == t.top
                                                    : tableController->TopNumber() != line_.ends.top);
    line_.Place(t, top);
    lineTiles_ |= DominoRules::TileBit(t);
    moveLog.push_back({std::max(SeatIndex(seat), 0), PlayedGame::MoveKind::Play, {t.top, t.bottom}, top});
    played = true;
  }
  if (!played || !DominoRules::ScoresPlays(playMode)) return;
  const int points = DominoRules::FivesPlayScore(line_.Count());
  const int i = SeatIndex(seat);
  if (points == 0 || i < 0) return;
  playPoints[i] += points;
  if (seat->opponentView) RoundController::Instance()->AddPlayPoints(*seat->opponentView, points);
  if (!PlayScored.Empty()) PlayScored.Invoke(seat, points);
}

void GameController::NoteDrawn(const PlayerView* seat, const RockView* tile) {
  if (!tile) return;
  const DominoTile t = tile->Tile();
  moveLog.push_back({std::max(SeatIndex(seat), 0), PlayedGame::MoveKind::Draw, {t.top, t.bottom}, false});
}

GameController::Saved GameController::Save() const {
  return {gameMoveCount, playerIndex, playPoints, moveLog, line_, lineTiles_, lineFollowed_, cannotAnswer_};
}

void GameController::Restore(const Saved& s) {
  gameMoveCount = s.gameMoveCount;
  playerIndex = s.playerIndex;
  playPoints = s.playPoints;
  moveLog = s.moveLog;
  line_ = s.line;
  lineTiles_ = s.lineTiles;
  lineFollowed_ = s.lineFollowed;
  cannotAnswer_ = s.cannotAnswer;
}

// Gives -1 for a seat that is not in this game, which GetScore turns into a score of 0.
int GameController::SeatIndex(const PlayerView* seat) const {
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].get() == seat) return static_cast<int>(i);
  return -1;
}

// Adding the index to the move count lines the count up with the seats. If seat 1 of two opens,
// the count goes from 0 to 1, and 1 % 2 is seat 1; after ResolveMove it is 2, and 2 % 2 is seat 0.
PlayerView* GameController::StartingSeat(int index) {
  PlayerView* seat = players[index].get();
  gameMoveCount += index;
  if (seat && seat->playerAvatar) seat->playerAvatar->isFirstMove = true;
  return seat;
}

// A count of 0 means that nobody has moved yet, so the opener is chosen here; later calls just
// take the remainder. The opener is the previous winner if there is one, otherwise the seat
// FindOpening picks from the hands.
PlayerView* GameController::GetCurentPlayer() {
  const int seats = static_cast<int>(players.size());
  if (seats == 0) return nullptr;
  if (gameMoveCount != 0) return players[gameMoveCount % seats].get();

  // The previous game's winner opens, with any tile.
  RoundController* round = RoundController::Instance();
  if (round->lastWinner) {
    for (int i = 0; i < seats; ++i) {
      if (players[i] && players[i]->opponentView == round->lastWinner) {
        // Cleared before use so that one win gives the right to open one game; the next opener
        // depends on a new winner being stored.
        round->lastWinner.reset();
        return StartingSeat(i);
      }
    }
    Debug::LogWarning("GameController: the last winner sits at no seat; opening by the highest tile");
  }

  DominoTile tiles[DominoRules::kMaxSeats][DominoRules::kMaxHand];
  const DominoTile* hands[DominoRules::kMaxSeats];
  int counts[DominoRules::kMaxSeats];
  const int searched = seats < DominoRules::kMaxSeats ? seats : DominoRules::kMaxSeats;
  for (int s = 0; s < searched; ++s) {
    // HandTiles fills a plain array so the rule functions can work without the seat components. A
    // missing seat counts as an empty hand and so cannot be found as the opener.
    counts[s] = players[s] ? players[s]->HandTiles(tiles[s]) : 0;
    hands[s] = tiles[s];
  }
  const DominoRules::Opening open = DominoRules::FindOpening(hands, counts, searched);
  PlayerView* opener = players[open.seat].get();
  if (!opener) return nullptr;
  // The search ran on copies, so the seat is asked to find the same tile again among its real
  // ones. With [3|3] in seat 0 and [5|5] in seat 1 as the highest doubles, open is seat 1 with
  // double 5, and seat 1 gets HasStartRock(5).
  if (open.doubleNumber >= 0) opener->HasStartRock(open.doubleNumber);
  else if (open.pipSum >= 0) opener->FindRockFromDotsCount(open.pipSum);
  playerIndex = open.seat;

  if (opener->isMainPlayer && opener->HasStartRock(DominoRules::kStartDouble)) {
    if (!OnboardingShown("HighestDouble"))
      if (auto* manager = OnboardingManager::Current.get()) manager->HideOnboardingStep("HighestDouble");
    SoundResolver::Instance()->PlaySoundFromKey(SoundResolver::DoubleSixStart, 0);
  }
  return StartingSeat(playerIndex);
}

Sequence GameController::FindRock(PlayerView* currentPlayer, Ref<RockView>& rock) {
  Sequence s = DOTween::Sequence();
  rock = nullptr;
  if (!currentPlayer || !tableController) return s;
  const int t = tableController->TopNumber();
  const int b = tableController->BottomNumber();
  BoardRocksController* board = boardRocksController.get();

  if (!currentPlayer->isMainPlayer) {
    if (currentPlayer->strength == DominoRules::Strength::Hard) {
      const DominoRules::HardView seen = SeenBy(currentPlayer);
      rock = currentPlayer->FindRockForMove(t, b, &seen);
    } else {
      rock = currentPlayer->FindRockForMove(t, b);
    }
    if (rock && board) s.Append(board->HideBoard());
    if (!rock && DrawableCount() == 0) NoteCannotAnswer(currentPlayer, false);
    return s;
  }
  if (!currentPlayer->CheckVariants(t, b).empty()) {
    currentPlayer->pass = false;
    currentPlayer->RocksColliderEnable(true);
    return s;
  }
  if (DrawableCount() > 0) {
    Ref<PlayerView> seat(currentPlayer);
    Ref<BoardRocksController> yard(board);
    s.AppendCallback([seat, yard] {
      if (seat) seat->RocksColliderEnable(true);
      if (yard) yard->ShowBoard(true);
      if (!OnboardingShown("NoRock"))
        if (auto* logic = GameplayOnboardingLogic::Current.get()) logic->ShowNoMatchingRocks();
    });
    return s;
  }
  if (board) s.Append(board->HideBoard());
  s.Append(currentPlayer->SetPass());
  return s;
}

Sequence GameController::GetRock(PlayerView* currentPlayer) {
  Sequence s = DOTween::Sequence();
  if (!currentPlayer) return s;
  currentPlayer->pass = false;
  BoardRocksController* board = boardRocksController.get();
  if (!board) return s;
  if (DrawableCount() == 0) {
    NoteCannotAnswer(currentPlayer, false);
    s.Append(currentPlayer->SetPass());
    s.Join(board->HideBoard());
    return s;
  }
  RockView* drawn = board->GetRockFromBoard();
  if (!drawn) return s;
  NoteCannotAnswer(currentPlayer, true);
  NoteDrawn(currentPlayer, drawn);
  drawn->SetLayer(RockLayer::Held);
  currentPlayer->AddNewPosition(drawn);

  Ref<PlayerView> seat(currentPlayer);
  Ref<RockView> tile(drawn);
  s.Append(board->ShowBoard(false));
  s.AppendCallback([seat, tile] {
    if (seat && tile) seat->SetParentToRock(tile.get());
  });
  Sequence relayout = currentPlayer->MoveToRocksEnd();
  relayout.AppendCallback([tile] {
    if (tile) tile->SetLayer(RockLayer::Resting);
  });
  s.Join(relayout);
  s.Join(SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::PickFromTable, 0.2f));
  const float pace = GamePace::Scale();
  s.Join(DORotate(drawn->transform(), Vector3(0, 0, currentPlayer->rotation), 0.2f * pace).SetEase(Ease::Linear));
  s.Join(DOScale(drawn->transform(), AppConfig::COMPUTER_ROCK_SCALE, 0.1f * pace)
             .SetDelay(0.05f * pace)
             .SetEase(Ease::Linear));
  s.AppendCallback([seat] {
    if (seat) seat->UpdateRockCounter();
  });
  return s;
}

Sequence GameController::GetRockForMainPlayer() {
  Sequence s = DOTween::Sequence();
  PlayerView* human = mainPlayer.get();
  if (!human || !tableController) return s;
  human->pass = false;
  Ref<PlayerView> seat(human);
  if (!human->CheckVariants(tableController->TopNumber(), tableController->BottomNumber()).empty()) {
    s.AppendCallback([seat] {
      if (seat) seat->RocksColliderEnable(true);
    });
    return s;
  }
  BoardRocksController* board = boardRocksController.get();
  const bool drawing = DrawableCount() > 0;
  NoteCannotAnswer(human, drawing);
  if (!drawing) {
    human->pass = true;  // no pass cue here: the empty boneyard says it all
    return s;
  }
  Ref<BoardRocksController> yard(board);
  s.AppendCallback([seat, yard] {
    if (seat) seat->RocksColliderEnable(true);
    if (yard) yard->ShowBoard(true);
  });
  return s;
}

Sequence GameController::PlayerMove(PlayerView* currentPlayer, RockView* currentRock, bool isTop) {
  Sequence s = DOTween::Sequence();
  if (!currentPlayer || !currentRock || !tableController) return s;
  if (!ComputerPlays.Empty()) ComputerPlays.Invoke(currentPlayer, currentRock);
  if (MyPlayerCanvas) DOFade(*MyPlayerCanvas, 0, 0.1f).SetEase(Ease::Linear);
  currentPlayer->RemoveRock(currentRock);
  currentRock->gameObject().SetActive(true);
  currentRock->SetLayer(RockLayer::InFlight);
  const bool network = currentPlayer->opponentView && currentPlayer->opponentView->isNetworkPlayer;
  const ReturnRockPosition target = tableController->AddRock(currentRock, currentPlayer, network, isTop);
  currentPlayer->pass = false;
  if (currentPlayer->playerAvatar) currentPlayer->playerAvatar->EndMove();
  currentRock->ShowRockDots();

  RectTransform& t = currentRock->transform();
  const float travel = 0.3f * GamePace::Scale();
  s.Append(DOLocalMove(t, target.position, travel).SetEase(Ease::Linear));
  s.Join(SoundResolver::Instance()->PlaySFXFromKey(
      currentRock->IsDouble() ? SoundResolver::DoubleBone : SoundResolver::BoneMove, 0));
  s.Join(DOScale(t, 1.f, travel).SetEase(Ease::Linear));
  t.localEulerAngles = Vector3(0, 0, target.rotation);  // turned at once
  Ref<PlayerView> seat(currentPlayer);
  Ref<RockView> tile(currentRock);
  s.AppendCallback([seat, tile] {
    if (seat) seat->RefreshRocksPosition();
    if (tile) tile->SetIsOnTable(true);
    if (seat) seat->UpdateRockCounter();
  });
  return s;
}

PlayerView* GameController::ResolveMove(PlayerView* curentPlayer) {
  const std::size_t before = moveLog.size();
  FollowLine(curentPlayer);
  // A turn that put nothing in the line and ended in a pass.
  if (curentPlayer && curentPlayer->pass && moveLog.size() == before)
    moveLog.push_back({std::max(SeatIndex(curentPlayer), 0), PlayedGame::MoveKind::Pass, {}, false});
  ++gameMoveCount;
  return curentPlayer && curentPlayer->RocksCount() == 0 ? curentPlayer : nullptr;
}

// Also stores the answer in gameIsBlocked, which GetWinner reads, so call this first. Starting
// from !players.empty() keeps a game without seats from counting as blocked, and a missing seat
// counts as not passed.
bool GameController::IsGameFinished() {
  bool all = !players.empty();
  for (const auto& p : players) all = all && p && p->pass;
  RoundController::Instance()->gameIsBlocked = all;
  return all;
}

// With hand sizes 3 and 2 and pips 5 and 9, an unblocked game goes to seat 1 for fewer tiles, but
// a blocked one goes to seat 0 for fewer pips.
PlayerView* GameController::GetWinner() {
  const int seats = static_cast<int>(players.size());
  if (seats == 0) return nullptr;
  std::vector<int> sizes(seats), pips(seats);
  for (int s = 0; s < seats; ++s) {
    pips[s] = players[s] ? players[s]->ScoreCalculating() : 0;
    sizes[s] = players[s] ? players[s]->RocksCount() : 0;
  }
  const int w = DominoRules::BlockedWinner(sizes.data(), pips.data(), seats, RoundController::Instance()->gameIsBlocked);
  return players[w].get();
}

int GameController::GetScore(PlayerView* playerView) {
  const int seats = static_cast<int>(players.size());
  const int winner = SeatIndex(playerView);
  if (winner < 0) return 0;
  std::vector<int> pips(seats);
  for (int s = 0; s < seats; ++s) pips[s] = players[s] ? players[s]->ScoreCalculating() : 0;
  return DominoRules::GameScore(playMode, pips.data(), seats, winner);
}
