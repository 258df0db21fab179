#include "match/BoneyardStackView.h"

#include <algorithm>
#include <string>

#include "match/BoardRocksController.h"
#include "match/GameModuleController.h"

using namespace engine;

void BoneyardStackView::Start() {
  if (group) group->alpha = 0;
}

void BoneyardStackView::LateUpdate() {
  if (!board) return;
  const int n = board->Count();
  // Until the deal is over the count means nothing yet: the tray stays where the deal fills
  // it, and slides away once the deal has ended.
  const bool trayHome = board->board && board->shownAnchor &&
                        Vector3::Distance(board->board->position(), board->shownAnchor->position()) < 1;
  const bool dealt = (driver && !driver->isStartGame) || (n > 0 && !trayHome);
  if (group) {
    const float target = dealt ? 1.f : 0.f;
    const float step = Time::deltaTime() / 0.25f;
    group->alpha = group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
  }
  if (count && n != shown_) {
    count->text = std::to_string(n);
    shown_ = n;
  }
}
