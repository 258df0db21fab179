#include "sim/HumanSeatBot.h"

#include "match/BoardRocksController.h"
#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/TableController.h"

using namespace engine;

void HumanSeatBot::Update() {
  GameModuleController* driver = GameModuleController::Instance.get();
  if (!driver || driver->isStartGame || driver->gameIsOnPause || driver->GameHasWinner()) return;
  GameStateMachine* machine = driver->stateMachine.get();
  PlayerView* human = driver->mainPlayer.get();
  TableController* table = driver->tableController.get();
  if (!machine || !human || !table || !machine->touchInput) return;
  // Only when the finger is free and the human's turn waits for it.
  if (driver->pickedTransform || machine->currentPlayer.get() != human) return;
  if (machine->RunningState() != GameStateMachine::Undefined || !machine->touchInput->enabled()) return;
  if (machine->curState != GameStateMachine::GetRock && machine->curState != GameStateMachine::FindRock) return;

  const int top = table->TopNumber(), bottom = table->BottomNumber();
  if (RockView* rock = human->CheckVariants(top, bottom).empty() ? nullptr : human->FindRockForMove(top, bottom)) {
    if (!rock->IsPickable()) return;
    RectTransform& t = rock->transform();
    driver->RockSelected(t);
    // Dropped on the top end's place on the screen, which the table takes as the end to
    // join when the tile fits both.
    Vector2 drop = table->topTableRock.position.xy();
    if (table->lineRoot) drop = table->lineRoot->TransformPoint(drop);
    if (drop.y <= driver->mainPlayerBondary.y) drop.y = driver->mainPlayerBondary.y + 1;
    t.SetPosition(Vector3(drop.x, drop.y, t.position().z));
    driver->OnMoveEnded(drop - t.position().xy(), t);
    ++plays;
    return;
  }
  BoardRocksController* board = driver->boardRocksController.get();
  if (!board) return;
  for (const auto& r : board->rocksList)
    if (r && r->IsPickable()) {
      // Picked and let go at once: the release check draws it on its next frame.
      driver->RockSelected(r->transform());
      ++draws;
      return;
    }
}
