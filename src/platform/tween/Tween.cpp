// The playhead of tweens and sequences, the handles' operations and the DOTween facade.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValuePlugin.h"

namespace engine {
namespace detail {

// Number of TopGoto calls under way. It exceeds one when a callback of one tween moves another.
int g_busy = 0;
// Goes up when a core is killed or nested, that is, when it may stop being a live top-level tween.
unsigned g_topLevelChanges = 0;

namespace {

// Frame steps add up in floating point; a tween due to end within this much has ended.
constexpr double kEps = 1e-5;

// Set when a bound target has died during a playhead move; the top level then kills the
// whole tween quietly.
bool g_targetDied = false;

// Where a playhead time falls: the zero-based loop, the time within that loop, whether this is the
// very end, and the time over all loops after clamping.
struct Placement {
  int loopIndex = 0;
  double position = 0;
  bool complete = false;
  double full = 0;
};

int LoopCount(const TweenCore& t) { return t.loops < 1 ? 1 : t.loops; }

// Splits a time over all loops into loop and position. With loops of 2 seconds, three in all, time
// 5 gives loop 2 at position 1. A time of exactly 4 belongs to the start of loop 2, not to the end
// of loop 1.
Placement Place(const TweenCore& t, double to) {
  const double full = t.FullDuration();
  if (to < 0) to = 0;
  // The very end is the exception: it stays in the last loop at its full length rather than
  // opening one more. A full duration of zero also returns here, before the division by the loop
  // length.
  if (to >= full - kEps) return {LoopCount(t) - 1, t.duration, true, full};
  const double d = t.duration;
  int index = static_cast<int>(std::floor(to / d));
  double pos = to - index * d;
  // Rounding in the subtraction can leave the position a hair outside the loop.
  if (pos < 0) pos = 0;
  if (pos > d) pos = d;
  return {index, pos, false, to};
}

// Whole loops to add to the eased progress. In the third incremental loop this is 2, so half of a
// linear tween applies 2.5 times the change. A nested tween also adds what its sequence passes
// down.
float Increments(const TweenCore& t, int loopIndex) {
  return t.inheritedIncrements + (t.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.f);
}

void ApplyTweener(TweenCore& t) {
  if (!t.plugin) return;
  // A tween of no length has no progress to compute and goes straight to its end.
  float p = t.duration > 0 ? static_cast<float>(t.position / t.duration) : 1.f;
  // Odd loops mirror the progress before easing, so the way back retraces the same curve: a
  // quarter into such a loop is evaluated at 0.75.
  if (t.loopType == LoopType::Yoyo && (t.loopIndex & 1)) p = 1 - p;
  t.plugin->Apply(p, t.ease, t.overshoot, Increments(t, t.loopIndex));
}

// A sequence's timeline time for a place in one of its loops: yoyo loops run backwards and
// the sequence's own ease bends the whole timeline. Overshooting eases stop at the ends, so
// a closing callback is not passed twice.
double InternalPos(const TweenCore& s, int loopIndex, double pos) {
  // A yoyo sequence of 4 seconds at position 1 of its second loop stands at timeline time 3. With
  // InQuad instead, position 2 of a forward loop becomes 4 * 0.25, which is 1.
  double p = pos;
  if (s.loopType == LoopType::Yoyo && (loopIndex & 1)) p = s.duration - p;
  if (s.ease != Ease::Linear && s.duration > 0)
    p = s.duration * Evaluate(s.ease, static_cast<float>(p / s.duration), s.overshoot);
  return std::clamp(p, 0.0, static_cast<double>(s.duration));
}

// Reads and clears the flag in one step, so callbacks placed at the very start fire once for each
// pass.
bool TakeStart(TweenCore& s) { return std::exchange(s.cycleStartPending, false); }

// Reaches nested sequences as well, so their opening callbacks are ready to fire again too.
void MarkStartPending(TweenCore& s) {
  if (!s.isSequence) return;
  s.cycleStartPending = true;
  for (auto& e : s.entries)
    if (e.tween) MarkStartPending(*e.tween);
}

// Moves the timeline from `from` to `to` within one loop. Entries are walked in time order
// (reverse order going back); callbacks fire when the playhead passes them.
bool Cycle(TweenCore& s, double from, double to, bool includeStart, bool internal, float increments) {
  auto& entries = s.entries;
  // Going forward, a callback fires when its time lies after from and up to and including to.
  // Steps of 1 to 2 and 2 to 3 thus fire a callback at 2 once. One at the starting point needs
  // includeStart.
  if (to >= from) {
    for (size_t i = 0; i < entries.size(); ++i) {
      SequenceEntry& e = entries[i];
      // Entries are sorted by start time, so nothing beyond this one can have been reached.
      if (e.start > to) break;
      if (e.tween) {
        TweenCore& n = *e.tween;
        // A finished tween is left alone while the playhead stays past its end. Applying it again
        // would overwrite what a later entry has done to the same property.
        if (n.started && n.complete && to >= e.start + e.full) continue;
        if (!GotoFull(n, std::min(to - e.start, e.full), internal, internal, increments)) return false;
      } else if (e.start > from || (includeStart && e.start >= from)) {
        if (internal && e.callback) e.callback();
      }
      // A callback or nested tween may have killed this sequence, in which case the walk must
      // stop.
      if (!s.active) return false;
    }
  } else {
    for (size_t i = entries.size(); i-- > 0;) {
      SequenceEntry& e = entries[i];
      // Going back, entries that begin after the old playhead were not reached and have nothing to
      // undo.
      if (e.start > from) continue;
      if (e.tween) {
        TweenCore& n = *e.tween;
        // Also skips tweens already standing at their start with the playhead still before them.
        if (!n.started || (n.fullPosition <= 0 && to <= e.start)) continue;
        // Once the playhead is before the entry the clamp gives 0, which puts the tween back on
        // its start value.
        if (!GotoFull(n, std::clamp(to - e.start, 0.0, e.full), internal, internal, increments)) return false;
      } else if (e.start < from && e.start >= to) {
        if (internal && e.callback) e.callback();
      }
      if (!s.active) return false;
    }
  }
  return true;
}

// Back to the loop's start, silently, latest entries first so the earliest start values win.
bool Rewind(TweenCore& s, float increments) {
  // If one entry moves x from 0 to 10 and a later one from 10 to 20, the later one sets 10 and
  // then the earlier sets 0. The opposite order would leave x at 10.
  for (size_t i = s.entries.size(); i-- > 0;) {
    SequenceEntry& e = s.entries[i];
    if (!e.tween || !e.tween->started) continue;
    if (!GotoFull(*e.tween, 0, false, false, increments)) return false;
  }
  MarkStartPending(s);
  return s.active;
}

// Breaks a move into one Cycle per loop, so entries in between are not skipped. With 2-second
// loops, going from 1.5 in loop 0 to 0.5 in loop 1 plays 1.5 to 2, rewinds, then plays 0 to 0.5.
// As a yoyo it plays 1.5 to 2, then 2 back to 1.5.
bool ApplySequence(TweenCore& s, int prevIndex, double prevPos, const Placement& to, bool internal) {
  int cur = prevIndex;
  double curPos = InternalPos(s, cur, prevPos);
  const bool forward = to.loopIndex > prevIndex || (to.loopIndex == prevIndex && to.position >= prevPos);
  if (forward) {
    while (cur < to.loopIndex) {
      const double endPos = InternalPos(s, cur, s.duration);
      if (!Cycle(s, curPos, endPos, TakeStart(s), internal, Increments(s, cur))) return false;
      ++cur;
      if (s.loopType == LoopType::Yoyo) {
        // A yoyo turns round where it stands, so nothing is rewound.
        curPos = endPos;
      } else {
        if (!Rewind(s, Increments(s, cur))) return false;
        curPos = 0;
      }
    }
    return Cycle(s, curPos, InternalPos(s, cur, to.position), TakeStart(s), internal, Increments(s, cur));
  }
  // Backward moves undo the present loop down to its start, then step into the one before, until
  // the wanted loop is reached.
  while (cur > to.loopIndex) {
    const double startPos = InternalPos(s, cur, 0);
    if (!Cycle(s, curPos, startPos, false, internal, Increments(s, cur))) return false;
    --cur;
    if (s.loopType == LoopType::Yoyo) {
      curPos = startPos;
    } else {
      // Going back over a restart: the previous loop stands at its end.
      curPos = InternalPos(s, cur, s.duration);
      // Runs the timeline to its end silently with the earlier loop's increments, so that the
      // values are right before they are played back.
      if (!Cycle(s, 0, curPos, false, false, Increments(s, cur))) return false;
    }
  }
  return Cycle(s, curPos, InternalPos(s, cur, to.position), false, internal, Increments(s, cur));
}

}  // namespace

// Moves one tween or sequence to a time over all its loops. Callbacks governs its own hooks,
// internal those of the entries inside it. False means it is dead or died on the way, and callers
// must stop there.
bool GotoFull(TweenCore& t, double to, bool callbacks, bool internal, float inheritedIncrements) {
  if (!t.active) return false;
  if (t.TargetDead()) {
    g_targetDied = true;
    return false;
  }
  t.inheritedIncrements = inheritedIncrements;
  // The start value is captured at the first move, after any delay. In a sequence this lets a
  // tween set out from where earlier entries left the property.
  if (!t.started) {
    t.started = true;
    if (t.plugin) t.plugin->Capture(t.relative);
    if (callbacks && t.rare && t.rare->onStart) {
      t.rare->onStart();
      if (!t.active) return false;
    }
  }
  // The old place is saved before it is overwritten, because a sequence needs both ends of the
  // move and the step count needs the loops done before.
  const int prevIndex = t.loopIndex;
  const double prevPos = t.position;
  const bool wasComplete = t.complete;
  // Loops finished before this move. Going from loop 0 straight to the end of 3 loops compares 0
  // with 3 and fires onStepComplete three times; a move backward or one that stays complete fires
  // none.
  const int prevDone = wasComplete ? LoopCount(t) : prevIndex;
  const Placement p = Place(t, to);
  t.loopIndex = p.loopIndex;
  t.position = p.position;
  t.fullPosition = p.full;
  t.complete = p.complete;
  if (t.isSequence) {
    if (!ApplySequence(t, prevIndex, prevPos, p, internal)) return false;
  } else {
    ApplyTweener(t);
  }
  // Setters and timeline callbacks may have killed the tween, so its state is checked after each
  // of these steps before further hooks run.
  if (!t.active) return false;
  if (!callbacks) return true;
  if (t.rare && t.rare->onUpdate) {
    t.rare->onUpdate();
    if (!t.active) return false;
  }
  const int done = p.complete ? LoopCount(t) : p.loopIndex;
  // The hook is tested again on each round, since a callback may replace or clear it.
  for (int i = prevDone; i < done && t.rare && t.rare->onStepComplete; ++i) {
    t.rare->onStepComplete();
    if (!t.active) return false;
  }
  // Fires on the change to complete, so a further move that stays at the end does not repeat it.
  if (p.complete && !wasComplete && t.onComplete) t.onComplete();
  return t.active;
}

// Entry point for a move of a top-level tween. Kills due to autoKill, a request or a dead target
// are carried out here, after GotoFull has unwound, so the hooks of the move have run by then.
void TopGoto(TweenCore& t, double to, bool callbacks, bool internal) {
  ++g_busy;
  g_targetDied = false;
  // While this is set, Restart and Goto refuse and CompleteCore leaves a request instead of
  // starting a second move within the first.
  t.moving = true;
  bool ok = GotoFull(t, to, callbacks, internal, 0);
  // Completing from inside its own callback waits until the move in progress is over.
  if (ok && !g_targetDied && std::exchange(t.completeRequested, false) && !t.complete)
    ok = GotoFull(t, t.FullDuration(), callbacks, internal, 0);
  t.moving = false;
  t.completeRequested = false;
  if (g_targetDied) {
    g_targetDied = false;
    // A dead target ends the tween without onKill.
    KillCore(t, true);
  } else if (ok && (std::exchange(t.killRequested, false) || (t.complete && t.autoKill))) {
    KillCore(t, false);
  }
  // Dropped even if unused, so a request cannot carry over into a later move.
  t.killRequested = false;
  --g_busy;
}

// Uses up the delay first and plays with what is left of the step. With a delay of 1, 0.9 elapsed
// and a step of 0.25, the tween starts 0.15 in rather than losing that time.
void Advance(TweenCore& t, float dt) {
  double step = dt;
  if (!t.delayDone) {
    t.elapsedDelay += dt;
    // Nothing moves during the delay, so the start value is not yet captured.
    if (t.elapsedDelay < t.delay - kEps) return;
    step = std::max(0.0, t.elapsedDelay - t.delay);
    t.delayDone = true;
  }
  TopGoto(t, t.fullPosition + step, true, true);
}

void KillCore(TweenCore& t, bool quiet) {
  if (!t.active) return;
  // Cleared before any hook runs, so a Kill from inside onKill returns at once. Callbacks and
  // entries are left in place, because this may have been called from one of them.
  t.active = false;
  ++g_topLevelChanges;
  for (auto& e : t.entries)
    if (e.tween) KillCore(*e.tween, true);
  // Nested tweens were killed quietly above, so onKill is called for the outermost one alone.
  if (!quiet && t.rare && t.rare->onKill) t.rare->onKill();
}

void CompleteCore(TweenCore& t) {
  if (!t.active || t.nested || t.complete) return;
  // An endless tween completes at the end of the loop it is in.
  if (t.loops < 0) t.loops = t.loopIndex + 1;
  // Completing skips whatever is left of the delay.
  t.delayDone = true;
  t.elapsedDelay = t.delay;
  // Called from one of the tween's own callbacks, so TopGoto picks the request up when the present
  // move is over.
  if (t.moving) {
    t.completeRequested = true;
    return;
  }
  TopGoto(t, t.FullDuration(), true, true);
}

// Drops callbacks, plugin and entries. Handles may still share the core or its nested tweens, so
// each is emptied explicitly instead of waiting for the last reference. It must not run while one
// of these callbacks is executing.
void ReleaseCore(TweenCore& t) {
  t.onComplete = nullptr;
  t.rare.reset();
  t.DropPlugin();
  for (auto& e : t.entries)
    if (e.tween) ReleaseCore(*e.tween);
  t.entries.clear();
}

std::shared_ptr<TweenCore> NewCore() {
  // The tween and its count share one pooled block.
  auto core = std::allocate_shared<TweenCore>(PoolAllocator<TweenCore>{});
  // Without a manager the core is still returned, so callers can set it up without a null check.
  if (TweenManager* m = TweenManager::Current()) {
    m->Add(core);
  } else {
    Debug::LogWarning("Tween made with no tween manager running; it will never play");
  }
  return core;
}

}  // namespace detail

using detail::TweenCore;

// ---- Tween ----

bool Tween::IsActive() const { return core_ && core_->active; }
// A tween waiting out its delay counts as playing.
bool Tween::IsPlaying() const { return IsActive() && !core_->paused && !core_->complete; }
// Stays true after the tween has been killed on completion.
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  // An endless tween has no total, so the length of one loop is returned.
  if (!includeLoops || core_->loops < 0) return core_->duration;
  return core_->duration * static_cast<float>(core_->loops);
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  return static_cast<float>(includeLoops ? core_->fullPosition : core_->position);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (core_) {
    core_->ease = ease;
    core_->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!core_) return *this;
  // The sequence took the tween's full length when it was added, so a new loop count would no
  // longer fit its entry.
  if (core_->nested) {
    Debug::LogWarning("SetLoops on a tween already inside a sequence is ignored");
    return *this;
  }
  // Any negative count means endless and is stored as -1; 0 becomes 1.
  core_->loops = loops < 0 ? -1 : std::max(loops, 1);
  core_->loopType = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!core_) return *this;
  // The delay was already added to the entry's start time when the tween joined.
  if (core_->nested) {
    Debug::LogWarning("SetDelay on a tween already inside a sequence is ignored");
    return *this;
  }
  core_->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const Lifetime& target) {
  if (core_) {
    core_->hasTarget = true;
    core_->target = target.Token();
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

// Read when the start value is captured, so a change after the first move has no effect.
Tween& Tween::SetRelative(bool relative) {
  if (core_) core_->relative = relative;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}

// Each hook holds one callback, and setting it again replaces the former one.
Tween& Tween::SetCallback(Hook hook, detail::Callback fn) {
  if (!core_) return *this;
  TweenCore& t = *core_;
  switch (hook) {
    case Hook::Complete: t.onComplete = std::move(fn); break;
    case Hook::Start: t.Rare().onStart = std::move(fn); break;
    case Hook::Update: t.Rare().onUpdate = std::move(fn); break;
    case Hook::StepComplete: t.Rare().onStepComplete = std::move(fn); break;
    case Hook::Kill: t.Rare().onKill = std::move(fn); break;
  }
  return *this;
}

// A nested tween plays as part of its sequence; controlling it alone does nothing.
void Tween::Pause() {
  if (core_ && !core_->nested) core_->paused = true;
}

void Tween::Play() {
  if (core_ && !core_->nested) core_->paused = false;
}

void Tween::Restart(bool includeDelay) {
  if (!IsActive() || core_->nested) return;
  if (core_->moving) {
    Debug::LogWarning("A tween cannot restart from inside its own callbacks");
    return;
  }
  // This copy keeps the core alive if something run by the move drops the handle.
  auto keep = core_;
  if (keep->started) {
    detail::TopGoto(*keep, 0, false, false);
    // A tween of no length counts as complete even at time 0, so autoKill may have ended it here.
    if (!keep->active) return;
    detail::MarkStartPending(*keep);
  }
  keep->paused = false;
  keep->delayDone = !includeDelay;
  // Without the delay, the elapsed time is set as if it had already been waited out.
  keep->elapsedDelay = includeDelay ? 0 : keep->delay;
}

void Tween::Kill(bool complete) {
  if (!IsActive() || core_->nested) return;
  auto keep = core_;
  if (complete && keep->moving && !keep->complete) {
    // From its own callback: finish the move, complete, then die.
    detail::CompleteCore(*keep);
    keep->killRequested = true;
    return;
  }
  // Completing may already have killed the tween through autoKill; KillCore then returns at once,
  // so onKill runs once.
  if (complete) detail::CompleteCore(*keep);
  detail::KillCore(*keep, false);
}

void Tween::Complete() {
  if (!IsActive() || core_->nested) return;
  auto keep = core_;
  detail::CompleteCore(*keep);
}

void Tween::Goto(float seconds, bool andPlay) {
  if (!IsActive() || core_->nested) return;
  if (core_->moving) {
    Debug::LogWarning("A tween cannot jump from inside its own callbacks");
    return;
  }
  auto keep = core_;
  keep->delayDone = true;
  keep->elapsedDelay = keep->delay;
  // Time counts over all loops. The tween's own hooks fire, but callbacks on a sequence's timeline
  // are passed in silence.
  detail::TopGoto(*keep, std::max(0.f, seconds), true, false);
  keep->paused = !andPlay;
}

// ---- Sequence ----

namespace {

// Entry times and the length must stay fixed once time has begun to run, and that includes the
// delay.
bool Editable(TweenCore* s) {
  if (!s || !s->active) return false;
  if (s->started || s->nested || s->elapsedDelay > 0) {
    Debug::LogWarning("A sequence that has started playing or is nested can no longer change");
    return false;
  }
  return true;
}

// Editable has already refused a nested sequence, so the joining tween cannot contain this one and
// no cycle can form.
bool Nestable(TweenCore* s, const Tween& t) {
  TweenCore* n = t.core().get();
  if (!n || n == s || !n->active) {
    Debug::LogWarning("Only a live tween other than the sequence itself can join a sequence");
    return false;
  }
  if (n->nested || n->started || n->elapsedDelay > 0) {
    Debug::LogWarning("A tween that is playing or already in a sequence cannot join another");
    return false;
  }
  return true;
}

// A new, empty entry at its place for `start`; the caller fills it in.
detail::SequenceEntry& InsertSorted(TweenCore& s, double start, bool first = false) {
  auto& entries = s.entries;
  if (entries.empty()) entries.reserve(4);
  // Most entries go at the end of the timeline built so far.
  if (!first && (entries.empty() || entries.back().start <= start)) return entries.emplace_back();
  // A new entry goes after those with the same start, so entries at one time run in the order they
  // were added. With first set it goes ahead of them all.
  auto at = first ? entries.begin()
                  : std::upper_bound(entries.begin(), entries.end(), start,
                                     [](double v, const detail::SequenceEntry& x) { return v < x.start; });
  return *entries.emplace(at);
}

// Hands control of the tween to the sequence and returns its length over all loops, without the
// delay. Callers must use that length for the entry, as endless loops are cut to one here.
double Nest(TweenCore& n) {
  n.nested = true;
  ++detail::g_topLevelChanges;
  if (n.loops < 0) {
    Debug::LogWarning("Endless loops inside a sequence play once");
    n.loops = 1;
  }
  return n.FullDuration();
}

void AddTween(TweenCore& s, double at, const Tween& t) {
  TweenCore& n = *t.core();
  const double full = Nest(n);
  // The tween's delay becomes a gap in the timeline: appended to a 2-second sequence, a 1-second
  // tween with a delay of 0.5 starts at 2.5 and the sequence grows to 3.5.
  const double start = std::max(0.0, at) + n.delay;
  s.lastEntryStart = start;
  s.duration = static_cast<float>(std::max<double>(s.duration, start + full));
  detail::SequenceEntry& e = InsertSorted(s, start);
  e.start = start;
  e.full = full;
  e.tween = t.core();
}

void AddCallbackEntry(TweenCore& s, double at, detail::Callback fn) {
  const double start = std::max(0.0, at);
  s.lastEntryStart = start;
  // A callback takes no time, and it lengthens the sequence if placed beyond its end.
  s.duration = static_cast<float>(std::max<double>(s.duration, start));
  detail::SequenceEntry& e = InsertSorted(s, start);
  e.start = start;
  e.callback = std::move(fn);
}

// Moving each entry by the same amount keeps them in order.
void Shift(TweenCore& s, double by) {
  for (auto& e : s.entries) e.start += by;
  s.duration = static_cast<float>(s.duration + by);
}

}  // namespace

Sequence& Sequence::Append(const Tween& t) {
  if (Editable(core_.get()) && Nestable(core_.get(), t)) AddTween(*core_, core_->duration, t);
  return *this;
}

// Starts together with the entry added last, counted from after that entry's own delay.
Sequence& Sequence::Join(const Tween& t) {
  if (Editable(core_.get()) && Nestable(core_.get(), t)) AddTween(*core_, core_->lastEntryStart, t);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
  if (Editable(core_.get()) && Nestable(core_.get(), t)) AddTween(*core_, at, t);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
  if (!Editable(core_.get()) || !Nestable(core_.get(), t)) return *this;
  TweenCore& n = *t.core();
  const double full = Nest(n);
  // Makes room before inserting. With a delay of 0.5 and a length of 1, an entry at 0 moves to 1.5
  // and the new one starts at 0.5.
  Shift(*core_, n.delay + full);
  core_->lastEntryStart = n.delay;
  detail::SequenceEntry& e = InsertSorted(*core_, n.delay, true);
  e.start = n.delay;
  e.full = full;
  e.tween = t.core();
  return *this;
}

// An interval is no entry, just extra length that the next Append starts after. A Join that
// follows starts where the interval begins.
Sequence& Sequence::AppendInterval(float seconds) {
  if (!Editable(core_.get())) return *this;
  core_->lastEntryStart = core_->duration;
  core_->duration += std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!Editable(core_.get())) return *this;
  Shift(*core_, std::max(0.f, seconds));
  // A Join that follows starts at the beginning of the new gap.
  core_->lastEntryStart = 0;
  return *this;
}

Sequence& Sequence::AddCallback(Place place, float at, detail::Callback fn) {
  if (!Editable(core_.get())) return *this;
  // The time argument counts for neither End nor WithLast, which take their place from the
  // sequence.
  const double start = place == Place::End ? core_->duration : place == Place::WithLast ? core_->lastEntryStart : at;
  AddCallbackEntry(*core_, start, std::move(fn));
  return *this;
}

// ---- DOTween facade ----

namespace {

// No target is bound here. What the getter and setter refer to must outlive the tween, unless the
// caller binds it with SetTarget.
template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto core = detail::NewCore();
  core->MakePlugin<detail::ValuePlugin<T>>(std::move(getter), std::move(setter), end);
  core->duration = std::max(0.f, duration);
  return Tween(std::move(core));
}

}  // namespace

engine::Sequence DOTween::Sequence() {
  auto core = detail::NewCore();
  core->isSequence = true;
  // A sequence's ease bends its whole timeline, so it starts out linear and entries keep their own
  // timing.
  core->ease = Ease::Linear;
  return engine::Sequence(std::move(core));
}

Tween DOTween::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
  return MakeTo<float>(std::move(g), std::move(s), end, duration);
}
Tween DOTween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
  return MakeTo<Vector2>(std::move(g), std::move(s), end, duration);
}
Tween DOTween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
  return MakeTo<Vector3>(std::move(g), std::move(s), end, duration);
}
Tween DOTween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
  return MakeTo<Color>(std::move(g), std::move(s), end, duration);
}

// Has no plugin, so it moves no value; it just lets time pass and fires its callbacks.
Tween DOTween::Delay(float seconds, bool unscaledTime) {
  auto core = detail::NewCore();
  core->duration = std::max(0.f, seconds);
  core->unscaled = unscaledTime;
  core->ease = Ease::Linear;
  return Tween(std::move(core));
}

// Returns the manager's count, or 0 when no manager is running.
int DOTween::Kill(const Lifetime& target, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->Kill(target, complete) : 0;
}

int DOTween::Kill(const std::string& id, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->Kill(id, complete) : 0;
}

void DOTween::KillAll(bool complete) {
  if (TweenManager* m = TweenManager::Current()) m->KillAll(complete);
}

int DOTween::TotalActiveTweens() {
  TweenManager* m = TweenManager::Current();
  return m ? m->ActiveCount() : 0;
}

int DOTween::TotalPlayingTweens() {
  TweenManager* m = TweenManager::Current();
  return m ? m->PlayingCount() : 0;
}

}  // namespace engine
