#pragma once
// Timed routines as C++20 coroutines. A component starts one with StartCoroutine; it runs
// until its first co_await at once, then resumes on later frames when its wait is over.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5f);
//     co_await someTween;            // until the tween is complete or killed
//     co_await OtherRoutine();       // nested: runs until it ends
//   }

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct WaitForSeconds { float seconds; explicit WaitForSeconds(float s) : seconds(s) {} };          // scaled time
struct WaitForSecondsRealtime { float seconds; explicit WaitForSecondsRealtime(float s) : seconds(s) {} };
struct WaitFrames { int frames; explicit WaitFrames(int n) : frames(n) {} };  // null-yield is WaitFrames(1)
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> predicate; explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {} };
struct WaitWhile { std::function<bool()> predicate; explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {} };

// Anything that says when it has finished (scene loads) or stops being active (tweens).
template <class T>
concept DoneAwaitable = requires(const T& t) { { t.IsDone() } -> std::convertible_to<bool>; };
template <class T>
concept ActiveAwaitable = requires(const T& t) { { t.IsActive() } -> std::convertible_to<bool>; };

// What a suspended routine waits for. Filled by the awaiters, read by the scheduler.
struct RoutineWait {
  enum class Kind { None, ScaledTime, RealTime, Frames, EndOfFrame, Condition } kind = Kind::None;
  double until = 0;            // time to reach (scaled or real)
  long long frame = 0;         // frame to reach
  long long startedFrame = 0;  // a wait never ends in the frame it began, except end of frame
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() {}  // user-declared: g++ 12 would otherwise build it from the arguments
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Suspend {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(WaitFrames w);
    Suspend await_transform(WaitForEndOfFrame w);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(WaitWhile w);
    Suspend await_transform(Routine&& child);
    Suspend await_transform(Routine& child) { return await_transform(std::move(child)); }
    template <DoneAwaitable T>
    Suspend await_transform(const T& op) {
      return await_transform(WaitUntil([op] { return static_cast<bool>(op.IsDone()); }));
    }
    // A tween: until it is complete or killed (one kept alive after completing counts too).
    template <ActiveAwaitable T>
      requires(!DoneAwaitable<T>)
    Suspend await_transform(const T& tween) {
      return await_transform(WaitWhile([tween] {
        if constexpr (requires { tween.IsComplete(); }) return tween.IsActive() && !tween.IsComplete();
        else return static_cast<bool>(tween.IsActive());
      }));
    }

    RoutineWait wait;
    std::unique_ptr<Routine> child;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }

  // Scheduler side. `endOfFrame` is true in the end-of-frame pass. Returns Done().
  bool Tick(bool endOfFrame);

 private:
  explicit Routine(Handle h) : h_(h) {}
  bool WaitOver(bool endOfFrame) const;
  void ResumeNow(bool endOfFrame);
  Handle h_{};
};

// Handle of a started routine, for StopCoroutine.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
