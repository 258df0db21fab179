#pragma once
// The shared state behind a Tween handle, and the seams between the tween library's files.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween.h"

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
  double start = 0;
  std::shared_ptr<TweenCore> tween;   // or
  std::function<void()> callback;
  double full = 0;                    // the tween's whole length (loops included)
};

struct TweenCore {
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
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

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

  std::unique_ptr<TweenPlugin> plugin;

  // Sequences: entries sorted by start time (insertion order among equal times).
  std::vector<SequenceEntry> entries;
  double lastEntryStart = 0;
  bool cycleStartPending = true;  // callbacks at the very start of a loop are still due

  double FullDuration() const {
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
  }
  bool TargetDead() const { return hasTarget && target.expired(); }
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

std::shared_ptr<TweenCore> NewCore();  // registered with the current manager

}  // namespace engine::detail
