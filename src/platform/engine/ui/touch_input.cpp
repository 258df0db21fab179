// Touch picking: the topmost collider under a press is picked, follows the finger, and is
// reported when the finger lets go.

#include "platform/engine/time.h"
#include "platform/engine/ui.h"
#include "platform/engine/ui/ui_walk.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
  const Vector2 local = transform().InverseTransformPoint(world);
  return (useRect ? transform().rect() : area).Contains(local);
}

namespace {

// Topmost by draw order: the last one drawn wins.
Collider2D* PickCollider(Vector2 world) {
  std::vector<uiwalk::Node> nodes;
  uiwalk::Walk(uiwalk::LiveScenes(), nodes, true);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    for (const auto& c : it->object->components()) {
      auto* col = dynamic_cast<Collider2D*>(c.get());
      if (col && !col->IsDestroyed() && col->enabled() && col->OverlapPoint(world)) return col;
    }
  return nullptr;
}

}  // namespace

void TouchInput::Update() {
  const Vector2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0) && !picked_) {
    if (Collider2D* col = PickCollider(pointer)) {
      RectTransform& t = col->transform();
      picked_ = &t;
      pressPos_ = pointer;
      grabOffset_ = t.position().xy() - pointer;
      dragging_ = false;
      if (onPick) onPick(t);
      // The handler may have disabled us or destroyed the object.
      if (!isActiveAndEnabled()) return;
    }
  }
  RectTransform* t = picked_.get();
  if (!t) {
    picked_.reset();
    dragging_ = false;
    return;
  }
  const bool held = Input::GetMouseButton(0);
  const bool released = Input::GetMouseButtonUp(0) || !held;
  if (!dragging_ && Vector2::Distance(pointer, pressPos_) >= dragThreshold) dragging_ = true;
  if (followPointer) {
    const Vector2 p = pointer + grabOffset_;
    t->SetPosition({p.x, p.y, t->position().z});
  }
  if (!released) return;
  const bool wasDrag = dragging_;
  const Vector2 dragVector = pointer - pressPos_;
  picked_.reset();
  dragging_ = false;
  if (wasDrag && onDragEnd) {
    onDragEnd(dragVector, *t);
    // Disabling the input from the drag handler ends the pick there; destroying it too.
    if (!isActiveAndEnabled() || t->IsDestroyed()) return;
  }
  if (onRelease) onRelease(*t);
}

void TouchInput::OnDisable() {
  picked_.reset();
  dragging_ = false;
}

}  // namespace engine
