#include "match/TapToPlay.h"

#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/PlayableHints.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/TableController.h"

using namespace engine;

void TapToPlay::Start() {
  if (driver) driver->onRockTapped = Bind(this, &TapToPlay::OnRockTapped);
}

bool TapToPlay::OnRockTapped(RockView& rock) {
  pending_.reset();
  GameModuleController* d = driver.get();
  const TableController* table = d ? d->tableController.get() : nullptr;
  if (!d || !table || !hints || !d->HumanMayMove() || !hints->Playable(rock)) return false;
  const bool both =
      !table->rocksOnTable.empty() && table->IsMatchTopTableRock(rock) && table->IsMatchBottomTableRock(rock);
  if (both) {
    // Back into the hand; the next tap on a marker names the end.
    pending_ = &rock;
    return false;
  }
  return d->PlayHandRock(rock);
}

void TapToPlay::ChooseEnd(bool top) {
  RockView* rock = pending_.get();
  pending_.reset();
  if (!rock || !driver || !driver->HumanMayMove()) return;
  driver->PlayHandRock(*rock, true, top);
}

void TapToPlay::LateUpdate() {
  // The choice lapses when the turn is no longer the human's to play, or when the tile has
  // been picked up again.
  if (!pending_) return;
  GameModuleController* d = driver.get();
  const bool inHand = d && d->mainPlayer && d->mainPlayer->GetRockFromTransform(&pending_->transform());
  const GameStateMachine* machine = d ? d->stateMachine.get() : nullptr;
  const RectTransform* held = machine && machine->touchInput ? machine->touchInput->picked() : nullptr;
  if (!d || !inHand || !d->HumanMayMove() || (held && held != &pending_->transform())) pending_.reset();
}
