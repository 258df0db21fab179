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
  // Before the deal the boneyard is empty only because nothing is in it yet.
  const bool dealt = n > 0 || (driver && !driver->isStartGame);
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
