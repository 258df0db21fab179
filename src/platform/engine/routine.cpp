/*
 * Drives timed coroutines by polling. Each co_await goes through an await_transform overload,
 * which writes what to wait for into the promise and suspends; Tick later compares that record
 * with the clock and resumes the body once it is met. An awaited Routine is stored as child in the
 * promise, so a chain of nested routines is ticked from the outermost one inwards.
 */
#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
using Kind = RoutineWait::Kind;

RoutineWait Make(Kind kind) {
  RoutineWait w;
  w.kind = kind;
  w.startedFrame = Time::frameCount();
  return w;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing only serves to read the message. The exception stops here, so the routine counts
    // as done and a parent awaiting it carries on as after a normal end.
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    Debug::LogError("routine ended by an unknown error");
  }
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Make(Kind::ScaledTime);
  wait.until = Time::time() + w.seconds;
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Make(Kind::RealTime);
  wait.until = Time::unscaledTime() + w.seconds;
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitFrames w) {
  wait = Make(Kind::Frames);
  // WaitFrames(0) in frame 10 gives 11, the same as WaitFrames(1), so the wait lasts at least one
  // frame.
  wait.frame = Time::frameCount() + (w.frames < 1 ? 1 : w.frames);
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
  wait = Make(Kind::EndOfFrame);
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
  wait = Make(Kind::Condition);
  wait.condition = std::move(w.predicate);
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile w) {
  wait = Make(Kind::Condition);
  wait.condition = [p = std::move(w.predicate)] { return !p(); };
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& c) {
  wait = Make(Kind::None);
  child = std::make_unique<Routine>(std::move(c));
  return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool Routine::WaitOver(bool endOfFrame) const {
  const RoutineWait& w = h_.promise().wait;
  if (w.kind == Kind::None) return true;
  if (w.kind == Kind::EndOfFrame) return endOfFrame;
  // Time, frame and condition waits are left to the ordinary pass.
  if (endOfFrame) return false;
  if (Time::frameCount() <= w.startedFrame) return false;  // never in the frame it began
  switch (w.kind) {
    case Kind::ScaledTime: return Time::time() >= w.until;
    case Kind::RealTime: return Time::unscaledTime() >= w.until;
    case Kind::Frames: return Time::frameCount() >= w.frame;
    case Kind::Condition: return !w.condition || w.condition();
    default: return true;
  }
}

void Routine::ResumeNow(bool endOfFrame) {
  for (;;) {
    auto& p = h_.promise();
    // Cleared before the resume, because the body fills it again at its next co_await; clearing
    // afterwards would lose that new wait.
    p.wait = {};
    h_.resume();
    if (h_.done() || !p.child) return;
    // It just awaited a nested routine: that one runs at once until its first wait.
    if (!p.child->Tick(endOfFrame)) return;
    p.child.reset();
  }
}

bool Routine::Tick(bool endOfFrame) {
  if (Done()) return true;
  auto& p = h_.promise();
  if (p.child) {
    // While a child runs, the parent's own wait is not looked at: the child's end is what resumes
    // it.
    if (!p.child->Tick(endOfFrame)) return false;
    p.child.reset();
    ResumeNow(endOfFrame);
    return Done();
  }
  if (!WaitOver(endOfFrame)) return false;
  ResumeNow(endOfFrame);
  return Done();
}

}  // namespace engine
