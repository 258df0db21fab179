#include "match/BoardRocksController.h"

#include <algorithm>

#include "match/RockView.h"

using namespace engine;

void BoardRocksController::Awake() {
  // The pointer's bounce is built once and then only paused and restarted.
  if (!pointerImage) return;
  RectTransform& p = pointerImage->transform();
  // The resting x is kept so that both halves of the bounce use fixed ends and do not drift.
  pointerRestX_ = p.localPosition().x;
  pointerTween = DOTween::Sequence();
  pointerTween.Append(DOLocalMoveX(p, pointerRestX_ + 30, 0.5f).SetEase(Ease::InSine));
  pointerTween.Append(DOLocalMoveX(p, pointerRestX_, 0.4f).SetEase(Ease::OutSine));
  pointerTween.SetLoops(-1, LoopType::Restart);
  // Keeps the sequence alive so that ShowBoard can restart it after HideBoard pauses it.
  pointerTween.SetAutoKill(false);
  pointerTween.SetTarget(*this);
}

Vector3 BoardRocksController::AddRock(RockView* rock) {
  if (!rock) return {};
  rocksList.emplace_back(rock);
  rock->SetLayer(RockLayer::Boneyard);
  const int n = Count();
  // The first seven tiles form the bottom row, and the eighth starts the top one.
  if (n < 8) {
    if (bottomRowAnchor) rock->transform().SetParent(bottomRowAnchor.get(), true);
  } else {
    if (topRowAnchor) rock->transform().SetParent(topRowAnchor.get(), true);
    topRow_.emplace_back(rock);
    // The shadow darkens with the top row: 0.1 at the eighth tile, 0.7 at the fourteenth.
    if (rockShadow) DOFade(*rockShadow, (n - 7) / 10.0f, 0.2f).SetDelay(1).SetEase(Ease::Linear);
  }
  // The tile is not moved here; the caller gets the slot's local position, slot 7 for the eighth
  // tile.
  const int slot = n - 1;
  if (slot < static_cast<int>(rocksPositionList.size()) && rocksPositionList[slot])
    return rocksPositionList[slot]->localPosition();
  Debug::LogWarning("BoardRocksController: no slot for boneyard tile " + std::to_string(n));
  return {};
}

void BoardRocksController::ApplyShadowRule(RockView* taken) {
  // By the row the tile was laid in: a tile the human draws has already left the row's
  // anchor for the hand when it leaves the boneyard.
  auto it = std::find_if(topRow_.begin(), topRow_.end(), [&](const Ref<RockView>& r) { return r.get() == taken; });
  // Tiles of the bottom row leave the shadow as it is.
  if (it == topRow_.end()) return;
  topRow_.erase(it);
  // Steps down from the alpha of this moment, for example from 0.7 to 0.575.
  if (rockShadow) DOFade(*rockShadow, rockShadow->color.a - 0.125f, 0.3f).SetEase(Ease::Linear);
}

// Draws in the order the tiles were added, dropping entries whose tile no longer exists. Returns
// null once the boneyard is empty.
RockView* BoardRocksController::GetRockFromBoard() {
  while (!rocksList.empty()) {
    RockView* first = rocksList.front().get();
    rocksList.erase(rocksList.begin());
    if (!first) continue;
    ApplyShadowRule(first);
    return first;
  }
  return nullptr;
}

void BoardRocksController::RemoveRock(RockView* rockView) {
  auto it = std::find_if(rocksList.begin(), rocksList.end(), [&](const Ref<RockView>& r) { return r.get() == rockView; });
  if (it == rocksList.end()) return;
  rocksList.erase(it);
  ApplyShadowRule(rockView);
}

BoardRocksController::Saved BoardRocksController::Save() const {
  return {rocksList, topRow_, rockShadow ? rockShadow->color.a : 0.f};
}

void BoardRocksController::Restore(const Saved& s) {
  rocksList = s.rocks;
  topRow_ = s.topRow;
  if (rockShadow) {
    DOTween::Kill(*rockShadow);
    rockShadow->color.a = s.shadow;
  }
  UpdateRockCounter(true);
}

void BoardRocksController::SetAllPickable(bool pickable) {
  for (auto& r : rocksList)
    if (r) r->SetPickable(pickable);
}

Tween BoardRocksController::ShowBoard(bool colliderEnable) {
  // With false the board only slides into view: the tiles stay as they were, and pointer and
  // counter are not touched.
  if (colliderEnable) {
    SetAllPickable(true);
    if (pointerImage) DOFade(*pointerImage, 1, 0.1f).SetEase(Ease::Linear);
    if (pointerTween.IsActive()) pointerTween.Restart();
    UpdateRockCounter(true);
  }
  // Without a board or anchor, a delay of the same 0.3 seconds keeps the caller's timing.
  if (!board || !shownAnchor) return DOTween::Delay(0.3f);
  // Copied so that the completion callback does not depend on this controller still existing.
  Ref<Canvas> c = canvas;
  return DOMove(*board, shownAnchor->position(), 0.3f).SetEase(Ease::Linear).OnComplete([c] {
    if (c) c->overrideSorting = true;
  });
}

Tween BoardRocksController::HideBoard() {
  if (pointerImage) DOFade(*pointerImage, 0, 0.1f).SetEase(Ease::Linear);
  if (pointerTween.IsActive()) pointerTween.Pause();
  // Dropped before the slide begins, whereas ShowBoard raises it only on arrival.
  if (canvas) canvas->overrideSorting = false;
  SetAllPickable(false);
  UpdateRockCounter(true);
  if (!board || !hiddenAnchor) return DOTween::Delay(0.3f);
  return DOMove(*board, hiddenAnchor->position(), 0.3f).SetEase(Ease::Linear);
}

void BoardRocksController::UpdateRockCounter(bool isMainPlayer) {
  if (RockCount) RockCount->text = std::to_string(Count());
  if (RockCounterBarBoardYard) RockCounterBarBoardYard->SetActive(isMainPlayer);
}

RockView* BoardRocksController::GetRockFromTransform(const RectTransform* transform, bool) const {
  if (!transform) return nullptr;
  // Compares addresses, so only the tile's own transform matches, not one of its children.
  for (const auto& r : rocksList)
    if (r && &r->transform() == transform) return r.get();
  return nullptr;
}

// isEnabled goes straight to SetPickable, so false is what blocks the other tiles. Without an
// exempt tile nothing changes.
void BoardRocksController::BlockBoardRocks(bool isEnabled, const RockView* exceptRock) {
  if (!exceptRock) return;
  for (auto& r : rocksList)
    if (r && r.get() != exceptRock) r->SetPickable(isEnabled);
}
