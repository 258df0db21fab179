/*
 * Places rectangles in a tree of parents: anchors, pivot, offset and size give each one a local
 * rectangle and position, and matrices multiplied up the parent chain turn these into world
 * values. Position, rectangle and matrix are worked out anew on each call from the stored fields,
 * so the setters for world values solve backwards for anchoredPosition, localZ, rotation or scale.
 * The second half keeps the tree itself: children_ in sibling order, activeChildren_ as its active
 * part, and the owning pointers, which move between a parent's object and the scene's roots.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/context.h"
#include "platform/engine/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace engine {

// A root has no parent rectangle, so the screen's reference size centred on the origin stands in:
// 800 by 600 gives {-400, -300, 800, 600}.
Rect RectTransform::ParentRect() const {
  if (parent_) return parent_->rect();
  const Vector2 ref = Screen::referenceSize();
  return {-ref.x / 2, -ref.y / 2, ref.x, ref.y};
}

Rect RectTransform::rect() const {
  // With its anchors together a rectangle keeps its own size, whatever its parent's: most
  // do, and the parents' chain need not be walked for them.
  Vector2 size = sizeDelta;
  if (anchorMax.x != anchorMin.x || anchorMax.y != anchorMin.y) {
    const Rect p = ParentRect();
    // With anchors apart, sizeDelta is added to the anchored share of the parent: width 200,
    // anchors 0 to 1 and sizeDelta -20 give 180.
    size = {p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  }
  // The local origin is the pivot, so a width of 100 with pivot 0.25 starts at x = -25.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's space that anchoredPosition is measured from: the pivot's fraction of
// the way between the anchors. Anchors 0 and 1 with pivot 0.5 give the parent's middle.
Vector2 RectTransform::AnchorReference() const {
  const Rect p = ParentRect();
  const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                  anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {p.x + p.width * a.x, p.y + p.height * a.y};
}

Vector3 RectTransform::localPosition() const {
  const Vector2 p = AnchorReference() + anchoredPosition;
  return {p.x, p.y, localZ};
}

// The inverse of localPosition. The result depends on the current anchors, pivot and parent, so
// set those first.
void RectTransform::SetLocalPosition(Vector3 p) {
  anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
  localZ = p.z;
}

Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left edges and leaves the upper-right ones where they were. With pivot 0.5, size
// 100 and position 0, going from -50 to -30 gives d = 20, size 80 and position 10, so the far edge
// is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 d = v - offsetMin();
  sizeDelta -= d;
  anchoredPosition += Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += Vector2{d.x * pivot.x, d.y * pivot.y};
}

// Solves the size formula of rect() for sizeDelta, so the rectangle gets this size while its
// anchors stay as they are. The pivot point does not move.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  const Rect p = ParentRect();
  if (horizontal) sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
}

// The pivot needs no change: AnchorReference and rect() both use it, so it cancels out and the
// edges meet the parent's for any pivot.
void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Matrix2D RectTransform::localToWorld() const {
  // Turning about x or y squeezes the other axis: a cheap flip for cards and tiles.
  const float sx = localScale.x * std::cos(localEulerAngles.y * Mathf::Deg2Rad);
  const float sy = localScale.y * std::cos(localEulerAngles.x * Mathf::Deg2Rad);
  const Vector3 lp = localPosition();
  const Matrix2D local = Matrix2D::TRS({lp.x, lp.y}, localEulerAngles.z, {sx, sy});
  // The parent's matrix goes on the left, so a point is first placed in the parent and then
  // carried on upwards.
  return parent_ ? parent_->localToWorld() * local : local;
}

Vector3 RectTransform::position() const {
  const Matrix2D m = localToWorld();
  float z = 0;
  // The matrix is flat and carries no depth, so z is summed separately along the chain.
  for (const RectTransform* t = this; t; t = t->parent_) z += t->localZ;
  return {m.tx, m.ty, z};
}

// Takes x and y back through the parent's inverse matrix and z by subtraction, mirroring
// position().
void RectTransform::SetPosition(Vector3 world) {
  Vector2 local{world.x, world.y};
  float parentZ = 0;
  if (parent_) {
    local = parent_->worldToLocal().MultiplyPoint(local);
    parentZ = parent_->position().z;
  }
  SetLocalPosition({local.x, local.y, world.z - parentZ});
}

// A plain sum of the chain's angles, not wrapped: 350 under 20 gives 370.
float RectTransform::worldRotationZ() const {
  float z = 0;
  for (const RectTransform* t = this; t; t = t->parent_) z += t->localEulerAngles.z;
  return z;
}

void RectTransform::SetWorldRotationZ(float degrees) {
  localEulerAngles.z = degrees - (parent_ ? parent_->worldRotationZ() : 0);
}

// Multiplies localScale alone along the chain; the squeeze that localToWorld adds for x and y
// turns is not in it.
Vector3 RectTransform::lossyScale() const {
  Vector3 s = localScale;
  for (const RectTransform* t = parent_; t; t = t->parent_) s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
  return s;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  const Rect r = rect();
  const Matrix2D m = localToWorld();
  // With y up, the order is bottom left, top left, top right, bottom right.
  out[0] = m.MultiplyPoint({r.x, r.y});
  out[1] = m.MultiplyPoint({r.x, r.y + r.height});
  out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height});
  out[3] = m.MultiplyPoint({r.x + r.width, r.y});
}

int RectTransform::GetSiblingIndex() const {
  if (parent_) {
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
  }
  Scene* scene = gameObject().scene();
  if (!scene) return 0;
  auto& roots = scene->rootObjects();
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == &gameObject()) return static_cast<int>(i);
  return 0;
}

void RectTransform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& s = parent_->children_;
    const auto at = std::find(s.begin(), s.end(), this);
    // Clamping before the comparison lets a huge index mean "last": with 4 children, 1 << 30
    // becomes 3, and a child already there returns without renumbering.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (at != s.end() && at - s.begin() == index) return;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The list is one shorter after the erase, so its size is now a valid index and means
    // insertion at the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->Renumber();
    detail::StructureChanged();
    return;
  }
  Scene* scene = gameObject().scene();
  if (!scene) return;
  // A root's place is in the scene's list, so ownership is taken out and handed back at the new
  // index.
  std::unique_ptr<GameObject> me = scene->DetachRoot(&gameObject());
  if (me) scene->AdoptRoot(std::move(me), index);
}

void RectTransform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void RectTransform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as its own child here, which lets SetParent refuse itself as well as its
// descendants. A null ancestor gives false.
bool RectTransform::IsChildOf(const RectTransform* ancestor) const {
  for (const RectTransform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Goes down one level for each part between slashes, taking the first child of that name, active
// or not. "a/b" looks for "a" among the children, then "b" among its children.
RectTransform* RectTransform::Find(const std::string& path) const {
  const RectTransform* here = this;
  std::size_t start = 0;
  while (here && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const RectTransform* next = nullptr;
    for (RectTransform* k : here->children_)
      if (k->gameObject().name == part) { next = k; break; }
    here = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<RectTransform*>(here == this ? nullptr : here);
}

void RectTransform::SetParent(RectTransform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("cannot parent '" + gameObject().name + "' under its own descendant");
    return;
  }
  GameObject& me = gameObject();
  // World values must be read before parent_ changes, because they are computed through the old
  // chain.
  const Vector3 worldPos = position();
  const float worldRot = worldRotationZ();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = me.activeInHierarchy();

  // Take ownership out of the old owner.
  std::unique_ptr<GameObject> owned;
  if (parent_) {
    parent_->RemoveChild(this);
    auto& list = parent_->gameObject().owned_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &me; });
    // Holding the pointer here keeps the object alive between its two owners.
    owned = std::move(*it);
    list.erase(it);
  } else {
    owned = me.scene()->DetachRoot(&me);
  }

  parent_ = newParent;
  if (newParent) {
    newParent->AddChild(this);
    newParent->gameObject().owned_.push_back(std::move(owned));
    if (newParent->gameObject().scene() != me.scene()) me.SetSceneRecursive(newParent->gameObject().scene());
  } else {
    me.scene()->AdoptRoot(std::move(owned));
  }
  me.RefreshActiveInHierarchy();
  detail::StructureChanged();
  // Read after StructureChanged, so it carries this change's number; Renumber runs before the
  // count and adds one instead.
  placedAt_ = detail::StructureVersion();

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetWorldRotationZ(worldRot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // A parent scale near zero cannot be divided out, so the world scale is kept as the local one.
    // Otherwise a world scale of 2 under a parent of 4 gives 0.5.
    auto safe = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
    localScale = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
  }
  const bool nowActive = me.activeInHierarchy();
  if (wasActive != nowActive) me.PropagateActive(nowActive);
}

// ---------------------------------------------------------------- the children's lists

void RectTransform::AddChild(RectTransform* child) {
  children_.push_back(child);
  // Keys only grow between renumberings, so appending keeps both lists sorted by key. Removal
  // leaves gaps, which do no harm to the order.
  child->siblingKey_ = nextSiblingKey_++;
  if (child->gameObject().activeSelf()) activeChildren_.push_back(child);
  ++childrenVersion_;
}

void RectTransform::RemoveChild(RectTransform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  activeChildren_.erase(std::remove(activeChildren_.begin(), activeChildren_.end(), child), activeChildren_.end());
  ++childrenVersion_;
}

void RectTransform::ChildActiveChanged(RectTransform* child) {
  auto& list = activeChildren_;
  // The binary search relies on activeChildren_ being sorted by siblingKey_, and puts a
  // reactivated child back between its old neighbours.
  const auto at = std::lower_bound(list.begin(), list.end(), child->siblingKey_,
                                   [](const RectTransform* t, std::uint32_t key) { return t->siblingKey_ < key; });
  const bool listed = at != list.end() && *at == child;
  if (child->gameObject().activeSelf()) {
    if (!listed) list.insert(at, child);
  } else if (listed) {
    list.erase(at);
  }
}

// Call after reordering children_: the keys are dealt out again from 0 in list order and
// activeChildren_ is rebuilt to match.
void RectTransform::Renumber() {
  activeChildren_.clear();
  nextSiblingKey_ = 0;
  const std::uint64_t now = detail::StructureVersion() + 1;  // the change counted just after
  for (RectTransform* child : children_) {
    child->siblingKey_ = nextSiblingKey_++;
    child->placedAt_ = now;
    if (child->gameObject().activeSelf()) activeChildren_.push_back(child);
  }
  ++childrenVersion_;
}

}  // namespace engine
