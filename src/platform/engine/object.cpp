/*
 * Carries game objects and components from waking to freeing. Attach, SetEnabled and
 * PropagateActive all go through Wake, which runs Awake and OnEnable at once or, while a build
 * scope is open, queues the component for FlushPendingWake. Routines and invocations sit in
 * vectors on their component; MarkTicking lists it in the context, and TickRoutines and
 * TickInvokes work the vectors off. Destroy only queues; DestroyNow and DestroyComponentNow run
 * the closing handlers and free the memory. The queues, the clock and the build depth live in the
 * context from Ctx(), which may be null.
 */
#include <algorithm>

#include "platform/engine/context.h"
#include "platform/engine/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace engine {

using detail::Ctx;

// ---------------------------------------------------------------- destruction

void Object::Destroy(GameObject* obj, float delaySeconds) {
  auto* ctx = Ctx();
  if (!obj || obj->IsDestroyed() || !ctx) return;
  // A delayed request leaves destroyQueued_ unset, so an immediate Destroy of the same object
  // still gets through while the delay runs.
  if (delaySeconds > 0) {
    ctx->delayedDestroy.push_back({obj, ctx->time + delaySeconds});
    return;
  }
  if (obj->destroyQueued_) return;
  obj->destroyQueued_ = true;
  ctx->destroyQueue.push_back(obj);
}

void Object::Destroy(Component* component) {
  auto* ctx = Ctx();
  if (!component || component->IsDestroyed() || !ctx) return;
  // The object keeps a raw transform_ pointer into components_[0] and uses it throughout, so
  // removing the transform alone would leave that pointer dangling.
  if (dynamic_cast<RectTransform*>(component)) {
    Debug::LogWarning("a RectTransform goes only with its object");
    return;
  }
  ctx->componentDestroyQueue.push_back(component);
}

void Object::DontDestroyOnLoad(GameObject* obj) {
  auto* ctx = Ctx();
  if (!obj || !ctx) return;
  // Only roots can change scene, so a call on a nested object moves the whole tree it belongs to.
  // Each object stores its own scene_, hence the recursive update after the root is adopted.
  RectTransform* root = &obj->transform();
  while (root->parent()) root = root->parent();
  GameObject& top = root->gameObject();
  if (top.scene_ == ctx->persistent.get()) return;
  std::unique_ptr<GameObject> owned = top.scene_->DetachRoot(&top);
  if (!owned) return;
  ctx->persistent->AdoptRoot(std::move(owned));
  top.SetSceneRecursive(ctx->persistent.get());
}

// ---------------------------------------------------------------- build scope

BuildScope::BuildScope() {
  if (auto* ctx = Ctx()) ++ctx->buildDepth;
}

BuildScope::~BuildScope() {
  auto* ctx = Ctx();
  if (!ctx) return;
  if (--ctx->buildDepth == 0) EngineAccess::FlushPendingWake();
}

// Can be called repeatedly: awoken_ lets Awake through once, and enabledCalled_ pairs each
// OnEnable with one OnDisable. Both flags are set before their handler, so a nested Wake does not
// run it twice. A disabled component of an active object still gets Awake; its OnEnable waits for
// SetEnabled(true).
void EngineAccess::Wake(Component& c) {
  if (c.IsDestroyed() || !c.gameObject_->activeInHierarchy()) return;
  auto* ctx = Ctx();
  if (ctx && ctx->buildDepth > 0) {
    ctx->pendingWake.push_back(&c);
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed or deactivated the object (a second singleton does).
    if (c.IsDestroyed() || c.gameObject_->destroyQueued_ || !c.gameObject_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

// An Awake that opens and closes its own BuildScope reenters this, starts again at index 0 and
// clears the list. Components already woken pass through Wake unharmed thanks to their flags, and
// the outer loop then ends at its size check.
void EngineAccess::FlushPendingWake() {
  auto* ctx = Ctx();
  if (!ctx) return;
  // Waking may add more (Awake creating objects); take them in order until none are left.
  for (std::size_t i = 0; i < ctx->pendingWake.size(); ++i) {
    Component* c = ctx->pendingWake[i].get();
    if (c) Wake(*c);
  }
  ctx->pendingWake.clear();
}

// ---------------------------------------------------------------- Component

Component::~Component() { EngineAccess::DelistEverywhere(*this); }

void EngineAccess::MarkTicking(Component& c) {
  if (c.ticking_) return;
  if (auto* ctx = Ctx()) {
    c.ticking_ = true;
    ctx->ticking.push_back(&c);
  }
}

RectTransform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes: OnDisable has already run, and Wake reads
  // enabled_ when the object comes back. Disabling leaves routines_ alone, unlike deactivating the
  // object.
  if (!gameObject_->activeInHierarchy()) return;
  if (enabled) {
    EngineAccess::Wake(*this);
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  auto* ctx = Ctx();
  if (!routine.Valid() || !ctx) return {};
  if (!gameObject_->activeInHierarchy()) {
    Debug::LogWarning("routine not started: object '" + gameObject_->name + "' is inactive");
    return {};
  }
  // The id is taken before the first tick, so a routine that finishes without waiting still
  // returns a handle; it was never stored, so stopping it later matches nothing.
  const std::uint64_t id = ++ctx->nextRoutineId;
  // Runs at once until its first wait, like the engines we know.
  if (routine.Tick(false)) return {id};
  routines_.push_back({id, std::move(routine)});
  EngineAccess::MarkTicking(*this);
  return {id};
}

void Component::StopCoroutine(Coroutine c) {
  std::erase_if(routines_, [&](const Running& r) { return r.id == c.id; });
}

void Component::StopAllCoroutines() { routines_.clear(); }

int Component::RunningCoroutines() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const Running& r) { return !r.routine.Done(); }));
}

void EngineAccess::TickRoutines(Component& c, bool endOfFrame) {
  if (c.routines_.empty()) return;
  // A routine may start or stop others on its component: tick by id over a snapshot.
  std::vector<std::uint64_t> ids;
  ids.reserve(c.routines_.size());
  for (auto& r : c.routines_) ids.push_back(r.id);
  // Routines started during this pass are not in ids, so their next tick comes with a later call.
  // Those stopped by an earlier one are no longer found and are skipped.
  for (std::uint64_t id : ids) {
    if (c.IsDestroyed() || !c.gameObject_->activeInHierarchy()) return;
    auto it = std::find_if(c.routines_.begin(), c.routines_.end(), [&](auto& r) { return r.id == id; });
    if (it == c.routines_.end()) continue;
    // Move out while it runs so that the vector may change under it.
    Routine running = std::move(it->routine);
    const bool done = running.Tick(endOfFrame);
    it = std::find_if(c.routines_.begin(), c.routines_.end(), [&](auto& r) { return r.id == id; });
    if (it == c.routines_.end()) continue;  // stopped from inside
    if (done) c.routines_.erase(it);
    else it->routine = std::move(running);
  }
}

void Component::Invoke(const std::string& method, std::function<void()> fn, float delay) {
  auto* ctx = Ctx();
  invocations_.push_back({method, std::move(fn), (ctx ? ctx->time : 0) + delay, -1});
  EngineAccess::MarkTicking(*this);
}

void Component::InvokeRepeating(const std::string& method, std::function<void()> fn, float delay, float rate) {
  auto* ctx = Ctx();
  // A rate of zero or less is stored as -1, which TickInvokes treats as a single call.
  invocations_.push_back({method, std::move(fn), (ctx ? ctx->time : 0) + delay, rate > 0 ? rate : -1});
  EngineAccess::MarkTicking(*this);
}

void Component::CancelInvoke(const std::string& method) {
  // Entries are emptied, not erased, because this may run from inside the TickInvokes loop, whose
  // index must stay valid. IsInvoking ignores emptied entries, and TickInvokes erases them at the
  // end of a full pass.
  for (auto& inv : invocations_)
    if (inv.name == method) inv.fn = nullptr;
}

void Component::CancelInvoke() {
  for (auto& inv : invocations_) inv.fn = nullptr;
}

bool Component::IsInvoking(const std::string& method) const {
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](const Invocation& i) { return i.fn && i.name == method; });
}

void EngineAccess::TickInvokes(Component& c) {
  auto* ctx = Ctx();
  if (c.invocations_.empty() || !ctx) return;
  const double now = ctx->time;
  // Index loop: a call may add invocations.
  for (std::size_t i = 0; i < c.invocations_.size(); ++i) {
    if (c.IsDestroyed() || !c.gameObject_->activeInHierarchy()) return;
    auto& inv = c.invocations_[i];
    if (!inv.fn || inv.due > now) continue;
    // Calls a copy, since fn may add invocations and reallocate the vector under inv, or cancel
    // itself and clear the stored function. The entry is fully updated before the call for the
    // same reason.
    std::function<void()> fn = inv.fn;
    if (inv.rate > 0) {
      // With due 1.0 and rate 0.5, a tick at 1.2 sets due to 1.5 and keeps the rhythm. A tick at
      // 3.0 would leave 1.5 in the past, so due becomes 3.5 and the missed calls are dropped.
      inv.due += inv.rate;
      if (inv.due <= now) inv.due = now + inv.rate;  // a long frame skips the backlog
    } else {
      inv.fn = nullptr;
    }
    fn();
  }
  std::erase_if(c.invocations_, [](const Component::Invocation& i) { return !i.fn; });
}

void EngineAccess::RunStart(Component& c) {
  if (c.started_) return;
  c.started_ = true;
  c.Start();
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Scene* scene, std::string n) : scene_(scene) {
  name = std::move(n);
  // The transform is put in place directly, not through Attach, so it is neither enlisted nor
  // woken here, and it stays at components_[0].
  auto t = std::make_unique<RectTransform>();
  t->gameObject_ = this;
  t->name = name;
  t->born_ = ~std::uint64_t{0};  // a transform is never called by the frame loop
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, then our own components; handles read none from here on.
  owned_.clear();
  MarkDestroyed();
  // All components are marked before any is freed, so a destructor that follows a handle to a
  // sibling component reads none.
  for (auto& c : components_) c->MarkDestroyed();
  components_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
  const RectTransform* parent = transform_->parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // the subtree below is as it was
  // Must come before the assignment, as it is handed the old value.
  EngineAccess::NoteActivityChange(*this, activeInHierarchy_);
  activeInHierarchy_ = active;
  for (RectTransform* k : transform_->children()) k->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  if (RectTransform* parent = transform_->parent_) parent->ChildActiveChanged(transform_);
  // The flags of the whole subtree are settled before any handler runs, so OnEnable and OnDisable
  // see the final state. Switching on an object under an inactive parent gives was and now both
  // false, and no handler runs.
  RefreshActiveInHierarchy();
  detail::StructureChanged();
  const bool now = activeInHierarchy();
  if (was != now) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
  // Goes by index and rereads the size, because a handler may add components and reallocate the
  // vector.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.IsDestroyed()) continue;
    if (nowActive) {
      EngineAccess::Wake(c);
    } else {
      c.routines_.clear();  // deactivation stops routines
      if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
      }
    }
    // That flip ran its own pass, so carrying on would send the children outdated calls.
    if (activeInHierarchy() != nowActive) return;  // a handler flipped it again
  }
  // Copy: handlers may reparent.
  std::vector<RectTransform*> kids = transform_->children();
  for (RectTransform* k : kids)
    if (k->gameObject().activeSelf_) k->gameObject().PropagateActive(nowActive);
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  c->name = name;
  Component& ref = *c;
  components_.push_back(std::move(c));
  detail::StructureChanged();
  // Stamped after StructureChanged, so born_ holds the version that includes this component. Wake
  // comes last because Awake may add more components; ref survives that, as the vector moves only
  // the owning pointers.
  ref.born_ = detail::StructureVersion();
  if (auto* ctx = Ctx()) EngineAccess::Enlist(*ctx, ref, EngineCore::Impl::kUnstarted);
  EngineAccess::Wake(ref);
  return ref;
}

void GameObject::EnsureAwake() {
  auto* ctx = Ctx();
  if (!ctx) return;
  const int depth = ctx->buildDepth;
  // At depth zero Wake runs handlers instead of queueing them. Entries already in pendingWake stay
  // there, and the later flush finds their flags set. Parents come before their children.
  ctx->buildDepth = 0;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    for (std::size_t i = 0; i < g->components_.size(); ++i) EngineAccess::Wake(*g->components_[i]);
    for (RectTransform* k : g->transform_->children()) stack.push_back(&k->gameObject());
  }
  ctx->buildDepth = depth;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (RectTransform* k : transform_->children()) k->gameObject().SetSceneRecursive(scene);
}

GameObject* GameObject::Find(const std::string& path) const {
  RectTransform* t = transform_->Find(path);
  return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::FindWithName(const std::string& name) {
  auto search = [&](Scene& s) -> GameObject* {
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the stack pops roots, and below them children, in sibling order.
    // An inactive object is dropped with its whole subtree.
    for (auto it = s.rootObjects().rbegin(); it != s.rootObjects().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeInHierarchy()) continue;
      if (g->name == name && !g->destroyQueued_) return g;
      const auto& kids = g->transform().children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return nullptr;
  };
  for (Scene* s : SceneManager::LoadedScenes())
    if (GameObject* g = search(*s)) return g;
  if (Ctx()) return search(SceneManager::PersistentScene());
  return nullptr;
}

void EngineAccess::DestroyNow(GameObject& obj) {
  if (obj.IsDestroyed()) return;
  detail::StructureChanged();
  // End of life for the subtree, parents first, then free it all at once.
  std::vector<GameObject*> order{&obj};
  for (std::size_t i = 0; i < order.size(); ++i)
    for (RectTransform* k : order[i]->transform_->children()) order.push_back(&k->gameObject());
  // Every OnDisable in the subtree runs before the first OnDestroy, while all the objects still
  // exist. Components that never woke get no OnDestroy.
  for (GameObject* g : order) {
    for (auto& c : g->components_) {
      c->routines_.clear();
      c->invocations_.clear();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  }
  for (GameObject* g : order)
    for (auto& c : g->components_)
      if (c->awoken_) c->OnDestroy();

  RectTransform* parent = obj.transform_->parent();
  // Ownership is moved out of the parent's or scene's list first, so the destructors run at reset,
  // when the tree no longer refers to this object.
  std::unique_ptr<GameObject> owned;
  if (parent) {
    parent->RemoveChild(obj.transform_);
    auto& list = parent->gameObject().owned_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &obj; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else if (obj.scene_) {
    owned = obj.scene_->DetachRoot(&obj);
  }
  owned.reset();
}

void EngineAccess::DestroyComponentNow(Component& c) {
  if (c.IsDestroyed()) return;
  detail::StructureChanged();
  c.routines_.clear();
  c.invocations_.clear();
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  c.gameObject_->componentsRemovedAt_ = detail::StructureVersion();
  owned->MarkDestroyed();
}

// ---------------------------------------------------------------- Template

GameObject& Template::Instantiate(Scene& scene, RectTransform* parent) const {
  // The scope closes after build_ returns, so the components wake before the caller gets the
  // object, unless an outer scope is still open.
  BuildScope scope;
  return build_(scene, parent);
}

GameObject& Template::Instantiate(RectTransform* parent) const {
  Scene* scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
  if (!scene) scene = &SceneManager::PersistentScene();
  return Instantiate(*scene, parent);
}

}  // namespace engine
