/*
 * Polls three keys in turn and passes the first one pressed to the driver's matching end-of-game
 * call, so one frame triggers at most one result.
 */
#include "match/MatchDebugKeys.h"

#include "match/GameModuleController.h"

using namespace engine;

void MatchDebugKeys::Update() {
  if (!enabled) return;
  GameModuleController* driver = GameModuleController::Instance.get();
  if (!driver) return;
  if (Input::GetKeyDown(KeyCode::W)) {
    Debug::Log("debug key W: the player wins");
    driver->WinMainPlayer();
  } else if (Input::GetKeyDown(KeyCode::L)) {
    Debug::Log("debug key L: the computer wins");
    driver->WinAIPlayer();
  } else if (Input::GetKeyDown(KeyCode::S)) {
    Debug::Log("debug key S: the player wins with a streak of nine");
    driver->WinStreakMainPlayer();
  }
}
