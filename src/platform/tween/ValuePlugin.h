#pragma once
// The plugin of a tween from a start value to an end value, through a getter and a setter.
// The shortcuts give it plain accessor types, so it fits inside its tween and calls them
// directly; the facade's tweens give it std::function.

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace engine::detail {

inline float Mix(float a, float change, float k) { return a + change * k; }
inline Vector2 Mix(Vector2 a, Vector2 change, float k) { return a + change * k; }
inline Vector3 Mix(Vector3 a, Vector3 change, float k) { return a + change * k; }
inline Color Mix(Color a, Color c, float k) { return {a.r + c.r * k, a.g + c.g * k, a.b + c.b * k, a.a + c.a * k}; }
inline float Diff(float a, float b) { return a - b; }
inline Vector2 Diff(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Diff(Vector3 a, Vector3 b) { return a - b; }
inline Color Diff(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// An empty std::function is no accessor; anything else always is one.
template <class F>
bool Callable(const F& f) {
  if constexpr (requires { f.target_type(); })
    return static_cast<bool>(f);
  else
    return true;
}

template <class T, class Get = std::function<T()>, class Set = std::function<void(T)>>
struct ValuePlugin final : TweenPlugin {
  ValuePlugin(Get g, Set s, T e) : getter(std::move(g)), setter(std::move(s)), end(e) {}
  Get getter;
  Set setter;
  T end{}, start{}, change{};
  void Capture(bool relative) override {
    start = Callable(getter) ? getter() : T{};
    change = relative ? end : Diff(end, start);
  }
  void Apply(float t, Ease ease, float overshoot, float increments) override {
    if (Callable(setter)) setter(Mix(start, change, increments + Evaluate(ease, t, overshoot)));
  }
};

// One value of a target, read and written through two plain functions (or captureless
// lambdas) of the target.
template <class Obj, class Get>
struct Reader {
  Obj* target;
  Get get;
  auto operator()() const { return get(*target); }
};
template <class Obj, class Set>
struct Writer {
  Obj* target;
  Set set;
  template <class T>
  void operator()(T v) const {
    set(*target, v);
  }
};

}  // namespace engine::detail
