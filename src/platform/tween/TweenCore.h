#pragma once
// The shared state behind a Tween handle, and the seams between the tween library's files.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <string>
#include <vector>

#include "platform/tween.h"
#include "platform/tween/Pool.h"

namespace engine::detail {

// The value a tweener drives. `t` is the linear progress of one loop; plain values ease it
// as a whole, shakes and punches ease each of their segments. `increments` counts whole
// changes already added by incremental loops.
struct TweenPlugin {
  virtual ~TweenPlugin() = default;
  virtual void Capture(bool relative) = 0;  // reads the start value when the tween starts
  virtual void Apply(float t, Ease ease, float overshoot, float increments) = 0;
};

struct SequenceEntry {
  SequenceEntry() noexcept {}  // leaves the callback's space alone, as a tween does its plugin's
  double start = 0;
  std::shared_ptr<TweenCore> tween;   // or
  Callback callback;
  double full = 0;                    // the tween's whole length (loops included)
};

// The callbacks few tweens have, kept apart so a tween without them stays small.
struct RareCallbacks {
  Callback onStart, onUpdate, onStepComplete, onKill;
};

// Sequences of up to this many entries keep them in pooled blocks.
inline constexpr std::size_t kPooledEntries = 16;

struct TweenCore {
  // Only the members below with initialisers are set when a tween is made: tweens come and
  // go by the thousand, and the plugin's space needs no clearing.
  TweenCore() {}
  ~TweenCore() { DropPlugin(); }
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  float duration = 0;  // one loop; a sequence's grows with its entries
  int loops = 1;       // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = 1.70158f;
  float delay = 0;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  bool hasTarget = false;
  LifeToken target;
  std::string id;
  Callback onComplete;
  std::unique_ptr<RareCallbacks> rare;  // made when one of them is set
  RareCallbacks& Rare() {
    if (!rare) rare = std::make_unique<RareCallbacks>();
    return *rare;
  }

  // State.
  bool isSequence = false;
  bool active = true;     // false once killed
  bool paused = false;
  bool nested = false;    // owned by a sequence; the manager drops it from its top level
  bool started = false;   // start values captured, OnStart fired
  bool complete = false;
  bool delayDone = false;
  double elapsedDelay = 0;
  double fullPosition = 0;  // time played, loops included, delay excluded
  int loopIndex = 0;        // the loop being played (the last one once complete)
  double position = 0;      // time into the current loop
  float inheritedIncrements = 0;  // from incremental loops of enclosing sequences
  bool moving = false;             // its playhead is being moved (callbacks may run)
  bool completeRequested = false;  // Complete() or Kill(true) from one of its own callbacks
  bool killRequested = false;

  // The plugin lives inside the tween when it fits, so a tween and its plugin are one
  // allocation.
  TweenPlugin* plugin = nullptr;
  template <class P, class... Args>
  P& MakePlugin(Args&&... args) {
    DropPlugin();
    P* p = nullptr;
    if constexpr (sizeof(P) <= kPluginSpace && alignof(P) <= alignof(std::max_align_t)) {
      p = ::new (static_cast<void*>(pluginSpace)) P(std::forward<Args>(args)...);
      pluginInside = true;
    } else {
      p = new P(std::forward<Args>(args)...);
    }
    plugin = p;
    return *p;
  }
  void DropPlugin() {
    TweenPlugin* p = std::exchange(plugin, nullptr);
    if (!p) return;
    if (std::exchange(pluginInside, false))
      p->~TweenPlugin();
    else
      delete p;
  }

  // Sequences: entries sorted by start time (insertion order among equal times).
  std::vector<SequenceEntry, PoolAllocator<SequenceEntry, kPooledEntries>> entries;
  double lastEntryStart = 0;
  bool cycleStartPending = true;  // callbacks at the very start of a loop are still due

  double FullDuration() const {
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
  }
  bool TargetDead() const { return hasTarget && target.expired(); }

  // Last, away from the state a frame step reads.
  static constexpr std::size_t kPluginSpace = 128;
  bool pluginInside = false;
  alignas(std::max_align_t) unsigned char pluginSpace[kPluginSpace];
};

// Moves a tween's playhead (loops included). `callbacks`: this tween's own callbacks fire;
// `internal`: a sequence's entries and their callbacks fire too. Returns false when the
// tween was killed or a bound target has died on the way.
bool GotoFull(TweenCore& t, double to, bool callbacks, bool internal, float inheritedIncrements);
// Top level: moves the playhead, then handles auto-kill and dead targets.
void TopGoto(TweenCore& t, double to, bool callbacks, bool internal);
// Advances a top-level tween by one frame step (its delay first).
void Advance(TweenCore& t, float dt);
// Killing: fires OnKill unless quiet; nested tweens go with their sequence.
void KillCore(TweenCore& t, bool quiet);
void CompleteCore(TweenCore& t);
// Drops callbacks and values of a killed tween, breaking cycles through captured handles.
void ReleaseCore(TweenCore& t);

// How many playhead moves are running; the manager only drops dead tweens at zero, so no
// sequence ever loses its entries while it walks them.
extern int g_busy;
// Counts tweens killed or nested in a sequence: a manager that has seen no change since it
// last dropped the dead from its top level has none to drop.
extern unsigned g_topLevelChanges;

std::shared_ptr<TweenCore> NewCore();  // registered with the current manager

}  // namespace engine::detail
