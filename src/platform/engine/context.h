#pragma once
// The state of one engine context, shared by the engine's own files. Not for game code.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/core.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace engine {

struct InputState {
  struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vector2 pos;
  };
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  // Injected, applied at the start of a frame: at most one press or release per frame so
  // that a quick tap is seen as a press in one frame and a release in the next.
  std::deque<PointerEvent> pendingPointer;
  std::deque<KeyEvent> pendingKeys;
  std::string pendingText;

  bool pointerHeld = false, pointerDown = false, pointerUp = false;
  Vector2 pointer, pointerPrev;
  std::set<KeyCode> held, down, up;
  std::string text;
};

struct EngineCore::Impl {
  EngineConfig config;

  float delta = 0, unscaledDelta = 0;
  double time = 0, unscaledTime = 0;
  float timeScale = 1;
  long long frame = 0;
  double fixedAccumulator = 0;

  std::unique_ptr<Scene> persistent;
  std::vector<std::unique_ptr<Scene>> scenes;  // load order
  Scene* active = nullptr;
  struct SceneRequest {
    bool load;
    std::string path;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation::State> op;
  };
  std::vector<SceneRequest> sceneRequests;
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  std::vector<Ref<GameObject>> destroyQueue;
  struct DelayedDestroy {
    Ref<GameObject> obj;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy;
  std::vector<Ref<Component>> componentDestroyQueue;

  int buildDepth = 0;
  std::vector<Ref<Component>> pendingWake;

  std::mutex postMutex;
  std::vector<std::function<void()>> posted;
  std::vector<std::pair<long long, std::function<void()>>> later;

  std::uint64_t nextRoutineId = 0;

  RenderBackend* renderer = nullptr;
  AudioBackend* audio = nullptr;
  std::unique_ptr<TweenManager> tweens;

  InputState input;
  // Every live component (transforms aside) by what the frame loop owes it, in no order: the
  // ones still to start, and the started ones with their own FixedUpdate, Update, LateUpdate.
  enum Roster { kUnstarted, kFixed, kUpdate, kLate };
  std::vector<Component*> rosters[4];
  // The frame's order, worked out again only when the tree changed (objects or components
  // added or removed, activation, parents, sibling order, scenes): the rosters' components
  // whose objects are active, in hierarchy order. Their keys are in orderKeys.
  std::vector<Component*> startComponents, fixedComponents, updateComponents, lateComponents;
  std::vector<std::uint32_t> orderKeys;
  // The tree version the keys were made at. Most changes leave every key and list as they
  // were (a tile moves, nothing the loop calls does), so the order is kept until a change
  // reaches one of its components; orderStale says one has, or that a scene or a listed
  // component has gone.
  std::uint64_t keyedAt = 0;
  bool orderStale = true;
  std::vector<Component*> startedInFrame;  // reused: those the frame's Start pass started
  std::uint64_t collectedStructure = 0;    // the tree version the order was worked out for
  // Components that have had routines or invocations since the frame began, unordered; each
  // pass ticks those of the frame's order among them, in that order.
  std::vector<Component*> ticking, tickingInFrame;
  std::size_t lastDrawWalk = 0;  // objects the last draw walk visited
};

namespace detail {
EngineCore::Impl* Ctx();  // the current context, or nullptr
void ApplyPendingInput(InputState& in);
void ResetDeviceState(const EngineConfig& config);
// The hierarchy changed (objects, components, activation, parents, order, scenes): the
// frame's component list and cached activity are worked out again. The version only grows,
// across engine contexts too.
void StructureChanged();
std::uint64_t StructureVersion();
}  // namespace detail

// The engine's own reach into objects' private state.
struct EngineAccess {
  // Runs Awake/OnEnable for a component whose object is active, unless a build scope holds it.
  static void Wake(Component& c);
  static void FlushPendingWake();
  // Lifecycle end and removal, now (the frame's destruction point or a scene unload).
  static void DestroyNow(GameObject& obj);
  static void DestroyComponentNow(Component& c);
  // The frame's order (frame_order.cpp): the components of the loaded scenes (persistent
  // first) that the frame loop calls, in hierarchy order; those still to start, and the
  // started ones with their own FixedUpdate, Update and LateUpdate.
  static void OrderFrame(EngineCore::Impl& ctx);
  // Whether a component was in the frame's order when it was worked out (active and there);
  // one that was gets its key now if it had none.
  static bool InFrame(EngineCore::Impl& ctx, Component& c);
  static bool FrameBefore(const EngineCore::Impl& ctx, const Component* a, const Component* b);
  static void Enlist(EngineCore::Impl& ctx, Component& c, EngineCore::Impl::Roster roster);
  static void Delist(EngineCore::Impl& ctx, Component& c, EngineCore::Impl::Roster roster);
  static void DelistEverywhere(Component& c);
  static void NoteActivityChange(GameObject& obj, bool before);
  static std::uint32_t SiblingKey(const RectTransform& t) { return t.siblingKey_; }
  static bool StillPlaced(const EngineCore::Impl& ctx, const Component& c);
  // Whether the frame's order still stands for the tree as it is now.
  static bool OrderHolds(const EngineCore::Impl& ctx);
  static void SetKey(Component& c, std::uint32_t at, std::uint32_t length, std::uint64_t keyedAt) {
    c.keyAt_ = at;
    c.keyLength_ = length;
    c.framed_ = keyedAt;
  }
  static void RunStart(Component& c);
  static bool Started(const Component& c) { return c.started_; }
  static bool WantsUpdate(const Component& c) { return !c.skipUpdate_; }
  static bool WantsLateUpdate(const Component& c) { return !c.skipLateUpdate_; }
  static bool WantsFixedUpdate(const Component& c) { return !c.skipFixedUpdate_; }
  static void TickRoutines(Component& c, bool endOfFrame);
  static void TickInvokes(Component& c);
  static bool HasRoutines(const Component& c) { return !c.routines_.empty(); }
  static bool HasInvokes(const Component& c) { return !c.invocations_.empty(); }
  static void MarkTicking(Component& c);
  // Those of `ticking` in the frame's order, in that order.
  static void TickingInFrame(EngineCore::Impl& ctx, std::vector<Component*>& out) {
    out.clear();
    for (Component* c : ctx.ticking)
      if (InFrame(ctx, *c)) out.push_back(c);
    std::sort(out.begin(), out.end(), [&](const Component* a, const Component* b) { return FrameBefore(ctx, a, b); });
  }
  // Drops those with nothing left to tick.
  static void PruneTicking(std::vector<Component*>& ticking) {
    std::erase_if(ticking, [](Component* c) {
      if (!c->routines_.empty() || !c->invocations_.empty()) return false;
      c->ticking_ = false;
      return true;
    });
  }
  static void DestroyScene(Scene& s);
  static void UnloadScene(EngineCore::Impl& ctx, Scene* scene);
  static void ProcessSceneRequests(EngineCore::Impl& ctx);
};

}  // namespace engine
