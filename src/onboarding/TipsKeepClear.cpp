#include "onboarding/TipsKeepClear.h"

#include <algorithm>

#include "match/RockView.h"
#include "match/TableController.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/OnboardingStepBehaviour.h"

using namespace engine;

namespace {

constexpr float kReferenceHeight = 2208;

Rect WorldRect(const RectTransform& t) {
  Vector2 c[4];
  t.GetWorldCorners(c);
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Small steps towards the arrow's target keep the arrow on it; a card without an arrow may
// stand anywhere up the screen or down it.
std::vector<float> Candidates(int arrow) {
  if (arrow > 0) return {0, 40, 80, 120, 160};
  if (arrow < 0) return {0, -50, -100, -150, -200};
  std::vector<float> out{0};
  for (float d = 120; d <= 720; d += 120) {
    out.push_back(d);
    out.push_back(-d);
  }
  return out;
}

}  // namespace

std::vector<Rect> TipsKeepClear::KeepClear() const {
  std::vector<Rect> out;
  const TableController* line = table.get();
  if (!line || line->rocksOnTable.empty()) return out;
  float side = 0;
  for (const Ref<RockView>& rock : line->rocksOnTable) {
    if (!rock || !rock->gameObject().activeInHierarchy()) continue;
    const Rect r = WorldRect(rock->transform());
    side = std::max({side, r.width, r.height});
    if (rock->IsOnTable()) out.push_back(r);
  }
  if (const RectTransform* root = line->lineRoot.get(); root && side > 0)
    for (const TableRock* end : {&line->topTableRock, &line->bottomTableRock}) {
      const Vector2 at = root->TransformPoint(end->position.xy());
      out.push_back({at.x - side / 2, at.y - side / 2, side, side});
    }
  return out;
}

Rect TipsKeepClear::CardAt(const OnboardingStepBehaviour& view, float dy) const {
  // Measured at full size: a card growing in will take this much room.
  const RectTransform& t = view.transform();
  const Vector2 size = t.rect().size();
  const auto it = placed_.find(&view);
  const Vector3 now = t.position();
  const float homeY = it != placed_.end() ? now.y - (t.anchoredPosition.y - it->second.home.y) : now.y;
  return {now.x - size.x / 2, homeY + dy - size.y / 2, size.x, size.y};
}

float TipsKeepClear::ChooseOffset(const OnboardingStepBehaviour& view, const std::vector<Rect>& clear) const {
  int arrow = 0;
  if (const RectTransform* p = view.pointer.get(); p && p->gameObject().activeSelf())
    arrow = p->position().y > view.transform().position().y ? 1 : -1;
  const float half = kReferenceHeight / 2;
  float best = 0, least = -1;
  for (const float dy : Candidates(arrow)) {
    const Rect card = CardAt(view, dy);
    if (card.y < -half || card.y + card.height > half) continue;  // off the screen
    float covered = 0;
    for (const Rect& r : clear) covered += Overlap(card, r);
    if (covered <= 0) return dy;
    if (least < 0 || covered < least) {
      least = covered;
      best = dy;
    }
  }
  return best;
}

void TipsKeepClear::Restore(OnboardingStepBehaviour& view) {
  auto it = placed_.find(&view);
  if (it == placed_.end()) return;
  move_.Kill();
  view.transform().anchoredPosition = it->second.home;
  it->second.dy = 0;
}

void TipsKeepClear::LateUpdate() {
  OnboardingManager* m = steps.get();
  OnboardingStepBehaviour* view = m ? m->currentStep.get() : nullptr;
  if (!view || !view->IsShown()) view = nullptr;
  if (OnboardingStepBehaviour* before = moved_.get(); before && before != view) Restore(*before);
  moved_ = view;
  if (!view) return;
  RectTransform& t = view->transform();
  Placed& place = placed_.try_emplace(view, Placed{t.anchoredPosition, 0}).first->second;
  const float dy = ChooseOffset(*view, KeepClear());
  if (dy == place.dy) return;
  place.dy = dy;
  move_.Kill();
  move_ = DOAnchorPosY(t, place.home.y + dy, moveDuration).SetEase(Ease::OutQuad);
}
