// The order in which the frame loop calls components: hierarchy order over the loaded
// scenes, the persistent one first, each object's components before its children's.
//
// The tree changes on most frames of a game (tiles change parent, place and activity), but
// few components have anything to be called for. So the engine keeps rosters of those, in no
// order, and when the tree has changed it gives each one whose object is active a key, its
// path from the scene down, and sorts by the keys; the rest of the tree is never walked. The
// keys and lists are kept while no change reaches the components they hold.

#include <algorithm>

#include "platform/engine/context.h"

namespace engine {

using Impl = EngineCore::Impl;

namespace {

std::uint32_t SceneIndex(const Impl& ctx, const Scene* scene) {
  if (scene == ctx.persistent.get()) return 0;
  for (std::size_t i = 0; i < ctx.scenes.size(); ++i)
    if (ctx.scenes[i].get() == scene) return static_cast<std::uint32_t>(i + 1);
  return static_cast<std::uint32_t>(ctx.scenes.size() + 1);
}

template <class List, class T>
std::uint32_t IndexIn(const List& list, const T* item) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == item) return static_cast<std::uint32_t>(i);
  return static_cast<std::uint32_t>(list.size());
}

// The key: scene, root, then each object's sibling key plus one down to the component's
// object, then 0 and the component's index. The 0 puts an object's own components before
// any of its children, whose next element is at least 1.
void MakeKey(Impl& ctx, Component& c) {
  std::vector<std::uint32_t>& keys = ctx.orderKeys;
  const std::size_t at = keys.size();
  const GameObject& obj = c.gameObject();
  keys.push_back(IndexIn(obj.components(), &c));
  keys.push_back(0);
  const RectTransform* t = &obj.transform();
  for (; t->parent(); t = t->parent()) keys.push_back(EngineAccess::SiblingKey(*t) + 1);
  const GameObject& root = t->gameObject();
  const Scene* scene = root.scene();
  keys.push_back(scene ? IndexIn(scene->rootObjects(), &root) : 0);
  keys.push_back(SceneIndex(ctx, scene));
  std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(at), keys.end());
  EngineAccess::SetKey(c, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(keys.size() - at),
                       ctx.keyedAt);
}

}  // namespace

// Whether what the order knew of a component still holds: it was there when the keys were
// made, it is in the order exactly when its object is active, and nothing on its path has
// moved since.
bool EngineAccess::StillPlaced(const Impl& ctx, const Component& c) {
  const GameObject& obj = *c.gameObject_;
  const std::uint64_t keyedAt = ctx.keyedAt;
  const bool ordered = c.framed_ == keyedAt;
  if (c.born_ > keyedAt || obj.activeInHierarchy_ != ordered) return false;
  if (!ordered) return true;
  if (obj.componentsRemovedAt_ > keyedAt) return false;
  for (const RectTransform* t = obj.transform_; t; t = t->parent_)
    if (t->placedAt_ > keyedAt) return false;
  return true;
}

bool EngineAccess::OrderHolds(const Impl& ctx) {
  if (ctx.orderStale) return false;
  for (const auto& roster : ctx.rosters)
    for (const Component* c : roster)
      if (!StillPlaced(ctx, *c)) return false;
  for (const Component* c : ctx.ticking)
    if (c->born_ <= ctx.keyedAt && !StillPlaced(ctx, *c)) return false;
  return true;
}

void EngineAccess::OrderFrame(Impl& ctx) {
  const std::uint64_t version = ctx.collectedStructure;
  auto inOrder = [&](Component* c) {
    if (c->born_ > version || !c->gameObject_->activeInHierarchy_) return false;
    if (c->framed_ != ctx.keyedAt) MakeKey(ctx, *c);
    return true;
  };
  if (OrderHolds(ctx)) {
    // Routines started since on components of the order join it.
    for (Component* c : ctx.ticking) inOrder(c);
    return;
  }
  ctx.orderKeys.clear();
  ctx.keyedAt = version;
  ctx.orderStale = false;
  auto order = [&](std::vector<Component*>& out, Impl::Roster roster) {
    out.clear();
    for (Component* c : ctx.rosters[roster])
      if (inOrder(c)) out.push_back(c);
    std::sort(out.begin(), out.end(), [&](const Component* a, const Component* b) { return FrameBefore(ctx, a, b); });
  };
  order(ctx.startComponents, Impl::kUnstarted);
  order(ctx.fixedComponents, Impl::kFixed);
  order(ctx.updateComponents, Impl::kUpdate);
  order(ctx.lateComponents, Impl::kLate);
  // Keyed now, while the tree is as the order found it.
  for (Component* c : ctx.ticking) inOrder(c);
}

bool EngineAccess::InFrame(Impl& ctx, Component& c) {
  if (c.framed_ == ctx.keyedAt) return true;
  // Added since the frame began, or not active then: not in this frame's order.
  const std::uint64_t version = ctx.collectedStructure;
  if (c.born_ > version) return false;
  const GameObject& obj = *c.gameObject_;
  const bool activeThen = obj.activityStamp_ > version ? obj.activeAtOrder_ : obj.activeInHierarchy_;
  if (!activeThen) return false;
  MakeKey(ctx, c);
  return true;
}

bool EngineAccess::FrameBefore(const Impl& ctx, const Component* a, const Component* b) {
  const std::uint32_t* keys = ctx.orderKeys.data();
  return std::lexicographical_compare(keys + a->keyAt_, keys + a->keyAt_ + a->keyLength_, keys + b->keyAt_,
                                      keys + b->keyAt_ + b->keyLength_);
}

void EngineAccess::Enlist(Impl& ctx, Component& c, Impl::Roster roster) {
  std::uint32_t& slot = c.rosterSlot_[roster];
  if (slot != Component::kUnlisted) return;
  std::vector<Component*>& list = ctx.rosters[roster];
  slot = static_cast<std::uint32_t>(list.size());
  list.push_back(&c);
}

void EngineAccess::Delist(Impl& ctx, Component& c, Impl::Roster roster) {
  std::uint32_t& slot = c.rosterSlot_[roster];
  std::vector<Component*>& list = ctx.rosters[roster];
  // A component of an engine that has been replaced is not on this one's rosters.
  if (slot < list.size() && list[slot] == &c) {
    Component* last = list.back();
    list[slot] = last;
    last->rosterSlot_[roster] = slot;
    list.pop_back();
  }
  slot = Component::kUnlisted;
}

void EngineAccess::DelistEverywhere(Component& c) {
  Impl* ctx = detail::Ctx();
  if (!ctx) return;
  // The frame's lists may hold it.
  ctx->orderStale = true;
  for (int r = 0; r < 4; ++r)
    if (c.rosterSlot_[r] != Component::kUnlisted) Delist(*ctx, c, static_cast<Impl::Roster>(r));
  if (c.ticking_) std::erase(ctx->ticking, &c);
}

void EngineAccess::NoteActivityChange(GameObject& obj, bool before) {
  const Impl* ctx = detail::Ctx();
  // Only the first change since the order was worked out knows what it was then.
  if (!ctx || obj.activityStamp_ <= ctx->collectedStructure) obj.activeAtOrder_ = before;
  // The change is counted just after this; the stamp is that version.
  obj.activityStamp_ = detail::StructureVersion() + 1;
}

}  // namespace engine
