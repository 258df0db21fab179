#include "match/TurnUndo.h"

#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/PlayableHints.h"
#include "match/PlayerView.h"
#include "match/PointsBoard.h"
#include "match/RockView.h"

using namespace engine;

namespace {

bool FreeGame() { return GameSetting::Instance()->freePlay; }

}  // namespace

void TurnUndo::Start() {
  if (Button* b = undoButton.get()) {
    b->gameObject().SetActive(FreeGame());
    b->onClick.Subscribe(*this, &TurnUndo::Undo);
  }
  GameStateMachine* machine = driver ? driver->stateMachine.get() : nullptr;
  if (!machine) {
    Debug::LogWarning("TurnUndo: no turns to follow; nothing can be taken back");
    return;
  }
  machine->TurnBegins.Subscribe(*this, &TurnUndo::OnTurnBegins);
}

void TurnUndo::OnDestroy() {
  if (GameStateMachine* machine = driver ? driver->stateMachine.get() : nullptr) machine->TurnBegins.Unsubscribe(*this);
}

void TurnUndo::LateUpdate() {
  const bool can = CanUndo();
  if (Button* b = undoButton.get()) b->interactable = can;
  if (CanvasGroup* look = undoLook.get()) look->alpha = can ? 1.f : 0.4f;
}

bool TurnUndo::CanUndo() const { return FreeGame() && !points_.empty() && driver && driver->HumanMayMove(); }

void TurnUndo::OnTurnBegins(PlayerView* seat) {
  if (!FreeGame() || !seat || !seat->isMainPlayer || !driver || !driver->gameController) return;
  // The turn that began last time becomes a point to go back to once the player played in it.
  if (turnStartKept_) {
    const auto& log = driver->gameController->moveLog;
    for (std::size_t i = turnStart_.rules.moveLog.size(); i < log.size(); ++i)
      if (log[i].seat == 0 && log[i].kind == PlayedGame::MoveKind::Play) {
        points_.push_back(std::move(turnStart_));
        break;
      }
  }
  turnStart_ = Take();
  turnStartKept_ = true;
}

TurnUndo::Point TurnUndo::Take() const {
  Point p;
  const GameModuleController& d = *driver;
  if (d.gameController) p.rules = d.gameController->Save();
  if (d.tableController) p.line = d.tableController->Save();
  if (d.boardRocksController) p.boneyard = d.boardRocksController->Save();
  auto keep = [&p](const Ref<RockView>& r) {
    RockView* rock = r.get();
    if (!rock) return;
    const RectTransform& t = rock->transform();
    p.tiles.push_back({r, t.parent(), t.localPosition(), t.localEulerAngles, t.localScale, t.GetSiblingIndex(),
                       rock->Layer(), rock->isOnTable, rock->IsFaceUp(), rock->IsPickable(),
                       rock->gameObject().activeSelf()});
  };
  for (const auto& seat : d.players) {
    Seat s;
    if (seat) {
      s = {seat->playerRocks, seat->pass, seat->rockViewIndex, seat->opponentView ? seat->opponentView->score : 0};
      for (const auto& r : seat->playerRocks) keep(r);
    }
    p.seats.push_back(std::move(s));
  }
  for (const auto& r : p.line.rocks) keep(r);
  for (const auto& r : p.boneyard.rocks) keep(r);
  return p;
}

void TurnUndo::Put(const Point& p) {
  GameModuleController& d = *driver;
  for (const Tile& tile : p.tiles) {
    RockView* rock = tile.rock.get();
    if (!rock) continue;
    RectTransform& t = rock->transform();
    DOTween::Kill(t);
    t.SetParent(tile.parent.get(), false);
    t.SetLocalPosition(tile.position);
    t.localEulerAngles = tile.angles;
    t.localScale = tile.scale;
    t.SetSiblingIndex(tile.siblingIndex);
    rock->isOnTable = tile.onTable;
    rock->SetLayer(tile.layer);
    if (tile.faceUp != rock->IsFaceUp()) {
      if (tile.faceUp) rock->ShowRockDots();
      else rock->TurnRock();
    }
    rock->SetPickable(tile.pickable);
    rock->gameObject().SetActive(tile.active);
  }
  if (d.gameController) d.gameController->Restore(p.rules);
  if (d.tableController) d.tableController->Restore(p.line);
  if (d.boardRocksController) d.boardRocksController->Restore(p.boneyard);
  for (std::size_t i = 0; i < d.players.size() && i < p.seats.size(); ++i) {
    PlayerView* seat = d.players[i].get();
    if (!seat) continue;
    const Seat& s = p.seats[i];
    seat->playerRocks = s.rocks;
    seat->pass = s.pass;
    seat->rockViewIndex = s.rockViewIndex;
    if (seat->opponentView) seat->opponentView->score = s.score;
    seat->UpdateRockCounter();
  }
  // All Fives shows the scores put back.
  if (auto* board = gameObject().scene()->FindObjectOfType<PointsBoard>()) board->ShowScores();
}

void TurnUndo::Undo() {
  if (!CanUndo()) return;
  Point back = std::move(points_.back());
  points_.pop_back();
  Put(back);
  turnStart_ = std::move(back);
  turnStartKept_ = true;
  GameModuleController& d = *driver;
  if (PlayableHints* h = hints.get()) h->DropHint();
  // The player's turn from its start: the boneyard offered again only if nothing fits.
  if (d.boardRocksController) d.boardRocksController->HideBoard();
  if (PlayerView* human = d.mainPlayer.get()) {
    human->RocksColliderEnable(false);
    human->RefreshRocksPosition();
  }
  if (d.stateMachine) d.stateMachine->SwitchState(GameStateMachine::FindRock);
}
