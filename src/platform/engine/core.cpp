#include "platform/engine/core.h"

#include <cstdlib>

#include "platform/engine/context.h"
#include "platform/engine/debug.h"
#include "platform/engine/internal.h"
#include "platform/engine/resources.h"
#include "platform/tween.h"

namespace engine {

namespace {
EngineCore* g_current = nullptr;
std::uint64_t g_structure = 1;
// Fixed steps per frame are capped, as the engines we know cap them, so a huge time scale
// cannot stall a frame in physics steps.
constexpr double kMaxFixedTimePerFrame = 1.0 / 3.0;
// Visits, in the frame list's order, its components that have routines or invocations. One
// that gains its first while the pass runs joins it if it comes later in the order, as a walk
// of the whole list would have found it.
template <class Visit>
void ForTicking(EngineCore::Impl& ctx, Visit visit) {
  std::vector<Component*>& list = ctx.tickingInFrame;
  EngineAccess::TickingInFrame(ctx, list);
  std::size_t known = ctx.ticking.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    visit(c);
    if (ctx.ticking.size() == known) continue;
    EngineAccess::TickingInFrame(ctx, list);
    known = ctx.ticking.size();
    // On from the one just visited (it is still in the order: keys are never dropped).
    i = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), c,
                                                  [&](const Component* v, const Component* x) {
                                                    return EngineAccess::FrameBefore(ctx, v, x);
                                                  }) -
                                 list.begin()) - 1;
  }
}

// Puts the components that have just started (in the frame's order) on the rosters of the
// per-frame calls they have, and merges them into the frame's lists of those, keeping order.
void JoinInOrder(EngineCore::Impl& ctx, EngineCore::Impl::Roster roster, bool (*wants)(const Component&)) {
  std::vector<Component*>& list = roster == EngineCore::Impl::kFixed    ? ctx.fixedComponents
                                  : roster == EngineCore::Impl::kUpdate ? ctx.updateComponents
                                                                        : ctx.lateComponents;
  const std::size_t before = list.size();
  for (Component* c : ctx.startedInFrame)
    if (wants(*c)) {
      EngineAccess::Enlist(ctx, *c, roster);
      list.push_back(c);
    }
  if (list.size() == before) return;
  std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(before), list.end(),
                     [&](const Component* a, const Component* b) { return EngineAccess::FrameBefore(ctx, a, b); });
}

// Drops from a frame list, and from its roster, the components found to have no such call.
void DropUnwanted(EngineCore::Impl& ctx, std::vector<Component*>& list, EngineCore::Impl::Roster roster,
                  bool (*wants)(const Component&)) {
  std::erase_if(list, [&](Component* c) {
    if (wants(*c)) return false;
    EngineAccess::Delist(ctx, *c, roster);
    return true;
  });
}

}  // namespace

namespace detail {
EngineCore::Impl* Ctx() { return g_current ? &g_current->impl() : nullptr; }
void StructureChanged() { ++g_structure; }
std::uint64_t StructureVersion() { return g_structure; }
}  // namespace detail

EngineCore::EngineCore(const EngineConfig& config) : impl_(std::make_unique<Impl>()) {
  if (g_current) Debug::LogWarning("a second engine context replaces the first");
  g_current = this;
  impl_->config = config;
  detail::ResetDeviceState(config);
  impl_->persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  impl_->tweens = std::make_unique<TweenManager>();
  TweenManager::SetCurrent(impl_->tweens.get());
  std::string assets = config.assetsDir;
  if (assets.empty()) {
    const char* env = std::getenv("DOMINOES_ASSETS");
    assets = env ? env : "assets";
  }
  Resources::SetRoot(assets);
}

EngineCore::~EngineCore() {
  Impl& ctx = *impl_;
  // Scenes end in reverse load order, then the persistent one, with their lifecycle calls.
  while (!ctx.scenes.empty()) EngineAccess::UnloadScene(ctx, ctx.scenes.back().get());
  EngineAccess::DestroyScene(*ctx.persistent);
  // The manager's destructor kills what is left quietly: no callbacks into a dead scene.
  TweenManager::SetCurrent(nullptr);
  ctx.tweens.reset();
  Resources::UnloadAll();
  ctx.persistent.reset();
  if (g_current == this) g_current = nullptr;
}

EngineCore* EngineCore::Current() { return g_current; }

void EngineCore::SetRenderer(RenderBackend* r) { impl_->renderer = r; }
void EngineCore::SetAudio(AudioBackend* a) { impl_->audio = a; }
RenderBackend* EngineCore::renderer() const { return impl_->renderer; }
AudioBackend* EngineCore::audio() const { return impl_->audio; }
TweenManager& EngineCore::tweens() { return *impl_->tweens; }

void EngineCore::CollectDrawList(DrawList& out) const {
  out.items.clear();
  std::vector<Scene*> scenes{impl_->persistent.get()};
  for (auto& s : impl_->scenes) scenes.push_back(s.get());
  impl_->lastDrawWalk = detail::CollectDraws(scenes, out);
}

EngineCore::FrameStats EngineCore::lastFrameStats() const {
  const Impl& ctx = *impl_;
  return {ctx.lastDrawWalk, ctx.startComponents.size() + ctx.fixedComponents.size() + ctx.updateComponents.size() +
                                ctx.lateComponents.size()};
}

void EngineCore::Step(float unscaledDelta) {
  Impl& ctx = *impl_;
  if (unscaledDelta < 0) unscaledDelta = 0;

  // Time.
  ++ctx.frame;
  ctx.unscaledDelta = unscaledDelta;
  ctx.delta = unscaledDelta * ctx.timeScale;
  ctx.unscaledTime += unscaledDelta;
  ctx.time += ctx.delta;

  // Input, then work posted from other threads or asked for this frame.
  detail::ApplyPendingInput(ctx.input);
  {
    std::vector<std::function<void()>> posted;
    {
      std::lock_guard lock(ctx.postMutex);
      posted.swap(ctx.posted);
    }
    for (auto& fn : posted) fn();
  }
  if (!ctx.later.empty()) {
    std::vector<std::function<void()>> due;
    std::erase_if(ctx.later, [&](auto& entry) {
      if (entry.first > ctx.frame) return false;
      due.push_back(std::move(entry.second));
      return true;
    });
    for (auto& fn : due) fn();
  }
  detail::ProcessUIEvents();

  // One order of the components serves the whole frame: destruction waits for the frame's
  // end, so the pointers stay good; activity is checked at each call. The order is kept
  // while the tree stays as it was, with the list of those still to start and the lists of
  // those started with their own FixedUpdate, Update and LateUpdate (known from their type,
  // or found out at their first call); each one that starts joins those lists in its place.
  if (ctx.collectedStructure != detail::StructureVersion()) {
    ctx.collectedStructure = detail::StructureVersion();
    EngineAccess::OrderFrame(ctx);
  }

  // Fixed steps.
  ctx.fixedAccumulator = std::min(ctx.fixedAccumulator + ctx.delta, kMaxFixedTimePerFrame + Time::fixedDeltaTime);
  if (ctx.fixedAccumulator >= Time::fixedDeltaTime) {
    std::vector<Component*>& fixed = ctx.fixedComponents;
    while (ctx.fixedAccumulator >= Time::fixedDeltaTime) {
      ctx.fixedAccumulator -= Time::fixedDeltaTime;
      for (Component* c : fixed)
        if (EngineAccess::WantsFixedUpdate(*c) && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    DropUnwanted(ctx, fixed, EngineCore::Impl::kFixed, EngineAccess::WantsFixedUpdate);
  }

  // Start, Update and invocations.
  if (!ctx.startComponents.empty()) {
    std::vector<Component*>& begun = ctx.startedInFrame;
    begun.clear();
    for (Component* c : ctx.startComponents)
      if (!EngineAccess::Started(*c) && c->isActiveAndEnabled()) {
        EngineAccess::RunStart(*c);
        begun.push_back(c);
      }
    if (!begun.empty()) {
      std::erase_if(ctx.startComponents, [](Component* c) { return EngineAccess::Started(*c); });
      for (Component* c : begun) EngineAccess::Delist(ctx, *c, EngineCore::Impl::kUnstarted);
      JoinInOrder(ctx, EngineCore::Impl::kFixed, EngineAccess::WantsFixedUpdate);
      JoinInOrder(ctx, EngineCore::Impl::kUpdate, EngineAccess::WantsUpdate);
      JoinInOrder(ctx, EngineCore::Impl::kLate, EngineAccess::WantsLateUpdate);
    }
  }
  for (Component* c : ctx.updateComponents)
    if (EngineAccess::WantsUpdate(*c) && c->isActiveAndEnabled()) c->Update();
  DropUnwanted(ctx, ctx.updateComponents, EngineCore::Impl::kUpdate, EngineAccess::WantsUpdate);
  EngineAccess::PruneTicking(ctx.ticking);
  ForTicking(ctx, [](Component* c) {
    if (EngineAccess::HasInvokes(*c) && !c->IsDestroyed() && c->gameObject().activeInHierarchy()) EngineAccess::TickInvokes(*c);
  });

  // Tweens, routines, LateUpdate, end of frame.
  ctx.tweens->Update(ctx.delta, ctx.unscaledDelta);
  ForTicking(ctx, [](Component* c) {
    if (EngineAccess::HasRoutines(*c) && !c->IsDestroyed()) EngineAccess::TickRoutines(*c, false);
  });
  for (Component* c : ctx.lateComponents)
    if (EngineAccess::WantsLateUpdate(*c) && c->isActiveAndEnabled()) c->LateUpdate();
  DropUnwanted(ctx, ctx.lateComponents, EngineCore::Impl::kLate, EngineAccess::WantsLateUpdate);
  ForTicking(ctx, [](Component* c) {
    if (EngineAccess::HasRoutines(*c) && !c->IsDestroyed()) EngineAccess::TickRoutines(*c, true);
  });

  // Deferred destruction, then scene changes.
  if (!ctx.delayedDestroy.empty()) {
    std::erase_if(ctx.delayedDestroy, [&](auto& d) {
      if (!d.obj) return true;
      if (d.at > ctx.time) return false;
      Object::Destroy(d.obj.get());
      return true;
    });
  }
  while (!ctx.componentDestroyQueue.empty() || !ctx.destroyQueue.empty()) {
    auto comps2 = std::move(ctx.componentDestroyQueue);
    ctx.componentDestroyQueue.clear();
    for (auto& c : comps2)
      if (c) EngineAccess::DestroyComponentNow(*c);
    auto objs = std::move(ctx.destroyQueue);
    ctx.destroyQueue.clear();
    for (auto& o : objs)
      if (o) EngineAccess::DestroyNow(*o);
  }
  if (!ctx.sceneRequests.empty()) EngineAccess::ProcessSceneRequests(ctx);

  // Drawing.
  if (ctx.renderer) {
    DrawList list;
    CollectDrawList(list);
    ctx.renderer->Render(list);
  }
}

}  // namespace engine
