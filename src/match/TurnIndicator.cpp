/*
 * Drives the turn display each frame from the state machine, the players and the number of tiles
 * on the table. LateUpdate works out what should be shown and moves the badge and the thinking cue
 * towards it. HumanBadgeShown reads the alpha and so lags by the fade, while ComputerThinking
 * answers from the state at once.
 */
#include "match/TurnIndicator.h"

#include <algorithm>
#include <cmath>

#include "match/GameModuleController.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/TableController.h"

using namespace engine;

namespace {

float Toward(float value, float target, float step) {
  // The min and max stop the value at the target. With a fade time of 0.12 s, a frame of 0.03 s
  // moves it by 0.25.
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void TurnIndicator::Start() {
  if (yourTurnGroup) yourTurnGroup->alpha = 0;
  if (thinking) thinking->alpha = 0;
}

bool TurnIndicator::HumanBadgeShown() const { return yourTurnGroup && yourTurnGroup->alpha > 0.01f; }

bool TurnIndicator::ComputerThinking() const {
  const GameModuleController* d = driver.get();
  const GameStateMachine* m = d ? d->stateMachine.get() : nullptr;
  if (!m || !computer || d->GameHasWinner() || m->currentPlayer.get() != computer.get()) return false;
  // Thinking from the start of its turn until its tile has landed or it has passed.
  return !computer->pass && m->curState != GameStateMachine::CheckMove;
}

void TurnIndicator::LateUpdate() {
  const GameModuleController* d = driver.get();
  const GameStateMachine* m = d ? d->stateMachine.get() : nullptr;
  const PlayerView* human = d ? d->mainPlayer.get() : nullptr;
  const TableController* table = d ? d->tableController.get() : nullptr;
  if (!m || !human || !table) return;

  const bool humanTurn = m->currentPlayer.get() == human && !d->GameHasWinner();
  // Counted only on the frame the human's turn begins; refreshed every frame, the count would
  // never show a tile as played.
  if (humanTurn && !humanTurn_) tableAtTurnStart_ = table->rocksOnTable.size();
  humanTurn_ = humanTurn;
  // The move is made the moment the tile joins the line, not when it lands.
  const bool moved = table->rocksOnTable.size() > tableAtTurnStart_;
  // A pause entered from CheckMove comes after the move, so it does not count as waiting.
  const bool waiting = m->curState == GameStateMachine::FindRock || m->curState == GameStateMachine::GetRock ||
                       m->curState == GameStateMachine::GetPlayer ||
                       (m->curState == GameStateMachine::Pause && m->prevState != GameStateMachine::CheckMove);
  const bool badge = humanTurn && !moved && !human->pass && waiting;

  const float step = fadeTime > 0 ? Time::deltaTime() / fadeTime : 1.f;
  if (yourTurnGroup) yourTurnGroup->alpha = Toward(yourTurnGroup->alpha, badge ? 1.f : 0.f, step);

  const bool thinkingNow = ComputerThinking();
  if (thinking) thinking->alpha = Toward(thinking->alpha, thinkingNow ? 1.f : 0.f, step);
  const float t = static_cast<float>(Time::unscaledTime());
  for (std::size_t k = 0; k < thinkingDots.size(); ++k) {
    Image* dot = thinkingDots[k].get();
    if (!dot) continue;
    // One dot after another brightens, as if counting.
    const float phase = std::fmod(t * 2.2f - static_cast<float>(k) * 0.33f, 1.f);
    // fmod keeps the sign, so a negative phase is wrapped by adding 1: for dot 1 at t = 0, -0.33
    // becomes 0.67, the sine is about 0.86 and the alpha about 0.91.
    const float a = 0.35f + 0.65f * std::max(0.f, std::sin((phase < 0 ? phase + 1 : phase) * 3.14159f));
    dot->color.a = a;
  }
  if (computerHalo) {
    const float s = thinkingNow ? 1.f + 0.07f * std::sin(t * 6.f) : 1.f;
    computerHalo->localScale = Vector3(s, s, 1);
  }
}
